// FLAC reading checked against the reference encoder and python3-mutagen; writing checked
// for what it changes (only the comment) and what it must keep (audio, other fields).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "plugins/codecs/flac/portable/flac_tags.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::flac {
namespace {

using namespace orvane::codec::testing;

std::string joined(const std::vector<std::string>& values) {
  std::string text;
  for (const auto& v : values) text += (text.empty() ? "" : "; ") + v;
  return text;
}

class FlacFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveTool("flac") || !haveTool("sox")) GTEST_SKIP() << "flac or sox missing";
    wav_ = dir_.file("tone.wav");
    ASSERT_TRUE(makeSineWav(wav_, "-b 16 -c 2 -r 44100", 1.5));
  }
  // Encodes the tone with flac's own tag writer.
  std::string encode(const std::string& name, const std::string& options) {
    std::string path = dir_.file(name);
    EXPECT_TRUE(run("flac -s -f " + options + " -o " + shellQuoted(path) + " " + shellQuoted(wav_)));
    return path;
  }
  std::vector<std::uint8_t> audioBytes(const std::string& path) {
    FileSource source(path);
    FlacFile file;
    EXPECT_TRUE(readFlac(source, file));
    EXPECT_TRUE(file.metadataComplete);
    std::vector<std::uint8_t> all = readBytes(path);
    return std::vector<std::uint8_t>(all.begin() + static_cast<std::ptrdiff_t>(file.audioOffset), all.end());
  }
  TempDir dir_;
  std::string wav_;
};

const char kTagOptions[] =
    "-T ARTIST=piman -T ARTIST=jzig -T TITLE=Silence -T ALBUM='Quod Libet' -T DATE=2004-05-06 "
    "-T TRACKNUMBER=02/10 -T GENRE=Ambient -T ENCODEDBY=Someone -T 'COMMENT=caf\xc3\xa9 au lait'";

TEST_F(FlacFixture, ReadsWhatTheEncoderWroteAsMutagenDoes) {
  std::string path = encode("tagged.flac", kTagOptions);
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readFlacTags(path, info, tags));
  MutagenView m = mutagenRead(path);
  ASSERT_TRUE(m.recognised);
  EXPECT_EQ(std::to_string(info.sampleRate), m.info["sample_rate"]);
  EXPECT_EQ(std::to_string(info.channels), m.info["channels"]);
  EXPECT_EQ(std::to_string(info.bitsPerSample), m.info["bits_per_sample"]);
  EXPECT_NEAR(static_cast<double>(info.lengthMs), std::stod(m.info["length"]) * 1000, 1.0);
  EXPECT_NEAR(static_cast<double>(info.bitrateKbps), std::stod(m.info["bitrate"]) / 1000, 2.0);
  EXPECT_EQ(info.fileSize, std::filesystem::file_size(path));

  EXPECT_EQ(tags.value("ARTIST"), joined(m.values("ARTIST")));
  EXPECT_EQ(tags.value("ARTIST"), "piman; jzig");
  EXPECT_EQ(tags.value("TITLE"), m.values("TITLE").at(0));
  EXPECT_EQ(tags.value("ALBUM"), m.values("ALBUM").at(0));
  EXPECT_EQ(tags.value("YEAR"), m.values("DATE").at(0));
  EXPECT_EQ(tags.value("GENRE"), m.values("GENRE").at(0));
  EXPECT_EQ(tags.value("TRACK"), "2");  // the number alone; mutagen gives "02/10"
  EXPECT_EQ(tags.value("COMMENT"), "caf\xe9 au lait");  // UTF-8 to Windows-1252
  EXPECT_EQ(tags.value("ENCODEDBY"), m.values("ENCODEDBY").at(0));
  // Common elements first, in the suite's order.
  ASSERT_GE(tags.items().size(), 8u);
  EXPECT_EQ(tags.items()[0].name, "ARTIST");
  EXPECT_EQ(tags.items()[6].name, "COMMENT");
  EXPECT_EQ(tags.items()[7].name, "ENCODEDBY");
}

struct WriteCase {
  const char* what;
  const char* encodeOptions;
  const char* name;
  const char* value;
  bool expectSameSize;  // fitted into padding
};

class FlacWrite : public FlacFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FlacWrite, ChangesOnlyTheElementAndKeepsTheAudio) {
  const WriteCase& c = GetParam();
  std::string path = encode("w.flac", std::string(kTagOptions) + " " + c.encodeOptions);
  std::vector<std::uint8_t> audio = audioBytes(path);
  MutagenView before = mutagenRead(path);
  auto sizeBefore = std::filesystem::file_size(path);

  std::string error;
  ASSERT_TRUE(setFlacElement(path, c.name, c.value, &error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path) == sizeBefore, c.expectSameSize) << c.what;
  EXPECT_EQ(audioBytes(path), audio) << c.what;
  EXPECT_TRUE(run("flac -s -t " + shellQuoted(path))) << c.what;

  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readFlacTags(path, info, tags));
  EXPECT_EQ(tags.value(c.name), c.value);
  // Every other field as it was: nothing added, nothing lost.
  MutagenView after = mutagenRead(path);
  std::string field = std::string(c.name) == "YEAR" ? "DATE" : c.name;
  before.tags.erase(field);
  after.tags.erase(field);
  EXPECT_EQ(after.tags, before.tags) << c.what;
  // A second save on top of the first.
  ASSERT_TRUE(setFlacElement(path, "TITLE", "Second Save", &error)) << error;
  EXPECT_EQ(audioBytes(path), audio);
  EXPECT_EQ(mutagenRead(path).values("TITLE"), std::vector<std::string>{"Second Save"});
  EXPECT_TRUE(run("flac -s -t " + shellQuoted(path)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlacWrite,
    ::testing::Values(WriteCase{"title within padding", "--padding=4096", "TITLE", "Lanterns", true},
                      WriteCase{"long comment with no padding", "--no-padding", "COMMENT", "x-long-comment-text", false},
                      WriteCase{"padding too small", "--padding=8", "ALBUM", "A much longer album title than before", false},
                      WriteCase{"year into DATE", "--padding=512", "YEAR", "1999", true},
                      WriteCase{"element removed", "--padding=512", "GENRE", "", true},
                      WriteCase{"new element of its own name", "--padding=512", "LABEL", "Kelmora", true}));

TEST_F(FlacFixture, WritingBackWhatWasReadChangesNoByte) {
  // The Editor's tag-edit mode writes every element it read back on OK.
  std::string path = encode("same.flac", kTagOptions);
  std::vector<std::uint8_t> original = readBytes(path);
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readFlacTags(path, info, tags));
  for (const TagElement& element : tags.items()) ASSERT_TRUE(setFlacElement(path, element.name, element.value, nullptr));
  EXPECT_EQ(readBytes(path), original);
}

TEST_F(FlacFixture, TrackKeepsItsTotalWhenTheNumberChanges) {
  std::string path = encode("track.flac", kTagOptions);
  ASSERT_TRUE(setFlacElement(path, "TRACK", "3", nullptr));
  EXPECT_EQ(mutagenRead(path).values("TRACKNUMBER"), std::vector<std::string>{"3/10"});
}

TEST_F(FlacFixture, FileWithoutCommentBlockGetsOne) {
  std::string path = encode("bare.flac", "--padding=1024");
  ASSERT_TRUE(run("metaflac --remove --block-type=VORBIS_COMMENT " + shellQuoted(path)));
  std::vector<std::uint8_t> audio = audioBytes(path);
  ASSERT_TRUE(setFlacElement(path, "ARTIST", "Tallow Bay", nullptr));
  EXPECT_EQ(mutagenRead(path).values("ARTIST"), std::vector<std::string>{"Tallow Bay"});
  EXPECT_EQ(mutagenRead(path).tags.size(), 1u);
  EXPECT_EQ(audioBytes(path), audio);
  EXPECT_TRUE(run("flac -s -t " + shellQuoted(path)));
}

TEST_F(FlacFixture, DamagedMetadataIsReportedAndLeftAlone) {
  std::string path = encode("damaged.flac", kTagOptions);
  std::vector<std::uint8_t> bytes = readBytes(path);
  bytes.resize(200);  // cut inside the metadata: the last block never comes
  writeBytes(path, bytes);
  std::string error;
  EXPECT_FALSE(setFlacElement(path, "TITLE", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_FALSE(setFlacElement(dir_.file("missing.flac"), "TITLE", "x", &error));
  EXPECT_FALSE(setFlacElement(path, "BAD=NAME", "x", &error));
}

// Malformed inputs yield what can be read and no more.
struct BadInput {
  const char* what;
  std::vector<std::uint8_t> bytes;
  bool recognised;
};

std::vector<std::uint8_t> streamInfoFile(std::uint32_t length, bool last) {
  std::vector<std::uint8_t> b = {'f', 'L', 'a', 'C', static_cast<std::uint8_t>(last ? 0x80 : 0),
                                 static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length)};
  std::vector<std::uint8_t> info(34, 0);
  info[10] = 0x0A, info[11] = 0xC4, info[12] = 0x42, info[13] = 0xF0;  // 44100 Hz, 2 ch, 16 bit
  b.insert(b.end(), info.begin(), info.end());
  return b;
}

TEST(FlacBadInput, ReadsNoMoreThanIsThere) {
  std::vector<std::uint8_t> hugeComment = streamInfoFile(34, false);
  hugeComment.insert(hugeComment.end(), {0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  std::vector<std::uint8_t> manyFields = streamInfoFile(34, false);
  manyFields.insert(manyFields.end(), {0x84, 0, 0, 12, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0});
  std::vector<std::uint8_t> cut = streamInfoFile(34, true);
  cut.resize(20);
  const BadInput cases[] = {
      {"empty", {}, false},
      {"magic alone", {'f', 'L', 'a', 'C'}, false},
      {"wrong magic", {'f', 'L', 'a', 'X', 0x80, 0, 0, 34}, false},
      {"streaminfo too short", streamInfoFile(16, true), false},
      {"streaminfo cut", cut, false},
      {"streaminfo alone", streamInfoFile(34, true), true},
      {"comment claims 16 MB", hugeComment, true},
      {"comment claims 4 billion fields", manyFields, true},
  };
  for (const BadInput& c : cases) {
    MemorySource source(c.bytes);
    TechnicalInfo info;
    TagElements tags;
    EXPECT_EQ(readFlacTags(source, info, tags), c.recognised) << c.what;
    EXPECT_TRUE(tags.empty()) << c.what;
  }
}

TEST(FlacBadInput, EndlessEmptyBlocksEndTheWalk) {
  std::vector<std::uint8_t> bytes = streamInfoFile(34, false);
  for (int i = 0; i < 100000; ++i) bytes.insert(bytes.end(), {kApplication, 0, 0, 0});
  MemorySource source(bytes);
  FlacFile file;
  ASSERT_TRUE(readFlac(source, file));
  EXPECT_EQ(file.blocks.size(), kMaxBlocks);
  EXPECT_FALSE(file.metadataComplete);
  CommentWritePlan plan;
  EXPECT_FALSE(planCommentWrite(source, file, file.comment, plan));
}

// The sample files of two public tag libraries, when the shared folder is there.
TEST(FlacOracle, SampleFilesReadAsExpected) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  struct Expected {
    const char* file;
    bool recognised;
    std::uint32_t sampleRate, channels, lengthMs;
    const char* artist;
    const char* title;
  };
  const Expected cases[] = {
      {"mutagen/silence-44-s.flac", true, 44100, 2, 3685, "piman; jzig", "Silence"},
      {"taglib/sinewave.flac", true, 44100, 2, 3550, "", ""},
      {"mutagen/no-tags.flac", true, 44100, 2, 3685, "", ""},
      {"taglib/multiple-vc.flac", true, 0, 0, 0, "Artist 1", nullptr},  // the first block wins
      {"mutagen/52-too-short-block-size.flac", true, 44100, 2, 0, "Tunng", "Mother's Daughter"},
      {"mutagen/106-invalid-streaminfo.flac", false, 0, 0, 0, "", ""},
  };
  for (const Expected& e : cases) {
    TechnicalInfo info;
    TagElements tags;
    EXPECT_EQ(readFlacTags(dir + "/" + e.file, info, tags), e.recognised) << e.file;
    if (e.sampleRate) EXPECT_EQ(info.sampleRate, e.sampleRate) << e.file;
    if (e.channels) EXPECT_EQ(info.channels, e.channels) << e.file;
    if (e.lengthMs) EXPECT_NEAR(static_cast<double>(info.lengthMs), e.lengthMs, 15) << e.file;
    EXPECT_EQ(tags.value("ARTIST"), e.artist) << e.file;
    if (e.title) EXPECT_EQ(tags.value("TITLE"), e.title) << e.file;
  }
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readFlacTags(dir + "/taglib/sinewave.flac", info, tags));
  EXPECT_EQ(info.bitrateKbps, 145u);
  EXPECT_EQ(info.lengthMs, 3550u);
  FileSource source(dir + "/taglib/sinewave.flac");
  FlacFile file;
  ASSERT_TRUE(readFlac(source, file));
  EXPECT_EQ(file.streamInfo.totalSamples, 156556u);
  EXPECT_EQ(file.streamInfo.bitsPerSample, 16);
  static const std::uint8_t kMd5[16] = {0xcf, 0xe3, 0xd9, 0xda, 0xba, 0xde, 0xab, 0x2c,
                                        0xbf, 0x2c, 0xa2, 0x35, 0x27, 0x4b, 0x7f, 0x76};
  EXPECT_EQ(std::memcmp(file.streamInfo.md5, kMd5, 16), 0);
  FileSource silence(dir + "/mutagen/silence-44-s.flac");
  ASSERT_TRUE(readFlac(silence, file));
  EXPECT_EQ(file.blocks.back().type, kPadding);
  EXPECT_EQ(file.blocks.back().length, 3060u);
}

TEST(FlacOracle, SecondCommentBlockIsKeptAndTheFirstWritten) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  TempDir temp;
  std::string path = temp.file("multi.flac");
  writeBytes(path, readBytes(dir + "/taglib/multiple-vc.flac"));
  ASSERT_TRUE(setFlacElement(path, "ARTIST", "Artist 3", nullptr));
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readFlacTags(path, info, tags));
  EXPECT_EQ(tags.value("ARTIST"), "Artist 3");
  FileSource source(path);
  FlacFile file;
  ASSERT_TRUE(readFlac(source, file));
  int comments = 0;
  for (const MetadataBlock& block : file.blocks) comments += block.type == kVorbisComment;
  EXPECT_EQ(comments, 2);
  EXPECT_TRUE(run("flac -s -t " + shellQuoted(path)));
}

TEST(FlacOracle, TooShortBlockIsRewrittenWhole) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  TempDir temp;
  std::string path = temp.file("short.flac");
  writeBytes(path, readBytes(dir + "/mutagen/52-too-short-block-size.flac"));
  ASSERT_TRUE(setFlacElement(path, "ARTIST", "", nullptr));
  std::vector<std::uint8_t> head = readBytes(path);
  head.resize(1024);
  EXPECT_EQ(std::string(head.begin(), head.end()).find("Tunng"), std::string::npos);
  MutagenView m = mutagenRead(path);
  EXPECT_TRUE(m.values("ARTIST").empty());
  EXPECT_EQ(m.values("TITLE"), std::vector<std::string>{"Mother's Daughter"});
}

}  // namespace
}  // namespace orvane::codec::flac
