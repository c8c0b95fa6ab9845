// The outside sample corpus: MPEG and ID3 files from two public tag libraries' test suites,
// with what those libraries' own tests assert. The files are not part of this tree; without
// them the test skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::mp3 {
namespace {

namespace fs = std::filesystem;

struct Expected {
  const char* file;
  bool stream;  // MPEG frames are found
  long lengthMs = -1;  // -1: not checked
  long kbps = -1;
  long rate = -1;
  long channels = -1;
  std::map<std::string, std::string> tags = {};
  std::vector<std::string> absent = {};
  // Where we read differently from the libraries on purpose: what they say, and why.
  const char* deviation = nullptr;
};

// Lengths follow the frame-count convention (frames x samples per frame / rate, rounded),
// as TagLib's tests do; mutagen also takes off the encoder delay, so its lengths are shorter.
const Expected kCorpus[] = {
    {"mutagen/silence-44-s.mp3", true, 3735, 32, 44100, 2,
     {{"TITLE", "Silence"}, {"ARTIST", "piman/jzig"}, {"ALBUM", "Quod Libet Test Data"}, {"TRACK", "2"}, {"YEAR", "2004"}, {"GENRE", "Silence"}},
     {}, "mutagen: 3.77 s, counting the 128-byte ID3v1 tag as audio; we stop the audio before it"},
    {"mutagen/silence-44-s-v1.mp3", true, 3735, 32, 44100, 2,
     {{"TITLE", "Silence"}, {"ARTIST", "piman"}, {"ALBUM", "Quod Libet Test Data"}, {"TRACK", "2"}, {"YEAR", "2004"}, {"GENRE", "Darkwave"}},
     {}, "mutagen: 3.77 s, counting the ID3v1 tag as audio"},
    {"mutagen/silence-44-s-mpeg2.mp3", true, 3768, 18, 24000, 2, {}, {},
     "mutagen: 3.68475 s and 17783 b/s, after taking off the LAME encoder delay and padding"},
    {"mutagen/silence-44-s-mpeg25.mp3", true, 3840, 9, 12000, 2, {}, {},
     "mutagen: 3.68475 s and 8900 b/s, after taking off the LAME encoder delay and padding"},
    {"mutagen/xing.mp3", true, 2052, 32, 44100, 2, {}, {"TITLE", "ARTIST"}},
    {"mutagen/vbri.mp3", true, 222198, 233, 44100, 2,
     {{"TITLE", "I Can Walk On Water I Can Fly"}, {"ARTIST", "Basshunter"}, {"ALBUM", "I Can Walk On Water I Can Fly"},
      {"TRACK", "1"}, {"YEAR", "2007"}, {"GENRE", "Dance"}, {"COMMENT", "Ripped by THSLIVE"}}},
    {"mutagen/bad-xing.mp3", true, 0, 48, 44100, 2,
     {{"TITLE", "09-28-2001"}, {"ARTIST", "Ito Kazunori"}, {"ALBUM", "Patlabor CD Box Deluxe Disc 3"}, {"TRACK", "12"},
      {"YEAR", "1992"}, {"GENRE", "Anime"}}},
    {"mutagen/lame397v9short.mp3", true, 72, 61, 24000, -1, {}, {},
     "mutagen: length 0 and 40000 b/s, after taking off the encoder delay, which exceeds this broken file's frames"},
    {"mutagen/id3v22-test.mp3", true, -1, -1, -1, -1, {{"TRACK", "3"}, {"ARTIST", "Anais Mitchell"}}},
    {"mutagen/id3v1v2-combined.mp3", true, -1, -1, -1, -1, {{"ARTIST", "Anais Mitchell"}, {"ALBUM", "Hymns for the Exiled"}}},
    {"mutagen/id3v23_unsynch.id3", true, -1, -1, -1, -1, {{"ARTIST", "Nina Simone"}, {"TITLE", "My babe just cares for me"}}},
    {"taglib/unsynch24.id3", false, -1, -1, -1, -1, {{"TITLE", "Hi"}}},
    {"mutagen/id3v24_extended_header.id3", false, -1, -1, -1, -1,
     {{"TITLE", "One Second of Silence"}, {"ARTIST", "Snild Dolkow"}, {"YEAR", "2023"}, {"COMMENT", "This is a comment!"}}},
    {"taglib/extended-header.mp3", false, -1, -1, -1, -1,
     {{"TITLE", "Druids"}, {"ARTIST", "Excelsis"}, {"ALBUM", "Vo Chrieger U Drache"}, {"YEAR", "2013"},
      {"GENRE", "Folk/Power Metal"}, {"TRACK", "3"}, {"TDOR", "2013"}}},
    {"mutagen/issue_21.id3", true, -1, -1, -1, -1, {{"TITLE", "Punk To Funk"}, {"ALBUM", "Better Living Through Chemistr"}}},
    {"mutagen/bad-TYER-frame.mp3", true, 944, 320, 44100, -1,
     {{"ARTIST", "From 1.01 To 1.02"}, {"ALBUM", "Splitted by Mp3Splt v. 2.1"}}, {"YEAR"}},
    {"mutagen/audacious-trailing-id32-id31.mp3", true, -1, -1, -1, -1,
     {{"TITLE", "Silence"}, {"ARTIST", "piman"}, {"ALBUM", "Quod Libet Test Data"}, {"COMMENT", "safsdf"}, {"TRACK", "2"},
      {"YEAR", "2004"}, {"GENRE", "Silence"}}},
    {"mutagen/emptyfile.mp3", false},
    {"mutagen/too-short.mp3", true, -1, -1, -1, -1, {{"ARTIST", "Hieroglyph"}}, {},
     "mutagen: not valid MPEG; we take its one frame that ends exactly at the end of the file"},
    {"taglib/lame_cbr.mp3", true, 1887164, 64, 44100, 1,
     {{"replaygain_track_gain", "-1.020000 dB"}, {"replaygain_track_peak", "0.920032"}}, {"TITLE"}},
    {"taglib/lame_vbr.mp3", true, 1887164, 70, 44100, 1},
    {"taglib/rare_frames.mp3", true, 222198, 233, 44100, 2, {{"COMMENT", "A COMMENT"}, {"GENRE", "Pop"}}},
    {"taglib/bladeenc.mp3", true, 3553, 64, 44100, 1},
    {"taglib/invalid-frames1.mp3", true, 392, 160, 44100, 2},
    {"taglib/garbage.mp3", true, 1887164, 64, 44100, 1, {{"TITLE", "Title A"}}},
    {"taglib/duplicate_id3v2.mp3", true, -1, -1, 44100, -1, {{"ARTIST", "ArtistXXXX"}, {"TITLE", "TitleXXXX"}}},
    {"taglib/itunes10.mp3", true, -1, -1, -1, -1,
     {{"ALBUM", "Album"}, {"ARTIST", "Artist"}, {"COMMENT", "Comments"}, {"YEAR", "2011"}, {"GENRE", "Heavy Metal"},
      {"TITLE", "iTunes10MP3"}, {"TRACK", "1"}, {"TPA", "1/2"}, {"TBP", "180"}, {"TCM", "Composer"}, {"TT1", "Grouping"}}},
    {"taglib/005411.id3", false, -1, -1, -1, -1, {{"TITLE", "Sunshine Superman"}, {"ARTIST", "Donovan"}, {"YEAR", "1966"}, {"GENRE", "Folk"}}},
    {"taglib/excessive_alloc.mp3", false, -1, -1, -1, -1, {{"TITLE", "Bush"}}},
};

constexpr long kLengthToleranceMs = 15;

class Conformance : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = codec::testing::conformanceFolder();
    if (folder_.empty()) GTEST_SKIP() << "the sample corpus is not present";
  }
  std::string folder_;
};

TEST_F(Conformance, ReadsTheCorpusAsItsLibrariesExpect) {
  int asExpected = 0, deviations = 0;
  for (const auto& e : kCorpus) {
    std::string path = folder_ + "/" + e.file;
    if (!fs::exists(path)) continue;
    SCOPED_TRACE(e.file);
    FileSource source(path);
    Mp3File file = readMp3(source);
    int failuresBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    EXPECT_EQ(file.info.recognised, e.stream);
    if (e.lengthMs >= 0) EXPECT_NEAR(static_cast<long>(file.info.lengthMs), e.lengthMs, kLengthToleranceMs);
    if (e.kbps >= 0) EXPECT_EQ(static_cast<long>(file.info.bitrateKbps), e.kbps);
    if (e.rate >= 0) EXPECT_EQ(static_cast<long>(file.info.sampleRate), e.rate);
    if (e.channels >= 0) EXPECT_EQ(static_cast<long>(file.info.channels), e.channels);
    for (const auto& [name, value] : e.tags) EXPECT_EQ(file.tags.value(name), value) << name;
    for (const auto& name : e.absent) EXPECT_FALSE(file.tags.has(name)) << name;
    // Only what the file holds was read.
    EXPECT_LE(source.bytesRead(), source.size() + 64 * 1024);
    bool ok = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failuresBefore;
    if (ok && e.deviation == nullptr) ++asExpected;
    if (e.deviation != nullptr) {
      ++deviations;
      std::printf("  differs on purpose: %s: %s\n", e.file, e.deviation);
    }
  }
  std::printf("  %d files read as their libraries' tests expect, %d differ on purpose\n", asExpected, deviations);
}

TEST_F(Conformance, WritingATitleKeepsTheAudioOfEveryFile) {
  fs::path work = fs::temp_directory_path() / ("orvane_conformance_" + std::to_string(getpid()));
  fs::create_directories(work);
  for (const auto& e : kCorpus) {
    std::string original = folder_ + "/" + e.file;
    if (!fs::exists(original) || fs::file_size(original) == 0) continue;
    SCOPED_TRACE(e.file);
    std::string path = (work / fs::path(e.file).filename()).string();
    codec::testing::copyFile(original, path);
    Mp3File before;
    {
      FileSource source(path);
      before = readMp3(source);
    }
    auto bytes = codec::testing::readBytes(path);
    std::string error;
    ASSERT_TRUE(setMp3Element(path, "TITLE", "Written", &error)) << error;
    ASSERT_TRUE(setMp3Element(path, "ARTIST", std::string(600, 'a'), &error)) << error;
    FileSource source(path);
    Mp3File after = readMp3(source);
    EXPECT_EQ(after.tags.value("TITLE"), "Written");
    EXPECT_EQ(after.id3 ? after.id3->major : 0, before.id3 ? before.id3->major : 3);
    for (const auto& item : before.tags.items()) {
      if (item.name == "TITLE" || item.name == "ARTIST") continue;
      EXPECT_EQ(after.tags.value(item.name), item.value) << item.name;
    }
    if (before.layout.firstFrame && after.layout.firstFrame) {
      auto now = codec::testing::readBytes(path);
      std::vector<unsigned char> oldAudio(bytes.begin() + static_cast<long>(*before.layout.firstFrame),
                                          bytes.begin() + static_cast<long>(before.layout.audioEnd));
      std::vector<unsigned char> newAudio(now.begin() + static_cast<long>(*after.layout.firstFrame),
                                          now.begin() + static_cast<long>(after.layout.audioEnd));
      EXPECT_EQ(oldAudio, newAudio);
      EXPECT_EQ(after.info.lengthMs, before.info.lengthMs);
    }
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace orvane::codec::mp3
