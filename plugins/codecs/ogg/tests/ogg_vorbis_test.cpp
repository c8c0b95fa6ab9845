// Ogg Vorbis reading checked against oggenc and python3-mutagen; writing checked for page
// CRCs, sequence numbers and unchanged audio packets, also when the comment grows by pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "plugins/codecs/ogg/portable/ogg_page.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::ogg {
namespace {

using namespace orvane::codec::testing;

struct PageWalk {
  bool allCrcsMatch = true;
  bool sequencesContiguous = true;
  std::vector<std::uint8_t> audioBodies;  // page bodies after the header pages, joined
  std::vector<std::uint64_t> audioGranules;
};

PageWalk walkPages(const std::string& path) {
  FileSource source(path);
  OggVorbisFile file;
  PageWalk walk;
  EXPECT_TRUE(readOggVorbis(source, file));
  std::uint32_t expected = 0;
  for (std::uint64_t offset = 0; offset < source.size();) {
    Page page;
    if (!readPageHeader(source, offset, page)) {
      walk.allCrcsMatch = false;
      break;
    }
    std::vector<std::uint8_t> bytes = readPageBytes(source, page);
    walk.allCrcsMatch = walk.allCrcsMatch && pageCrcMatches(bytes);
    walk.sequencesContiguous = walk.sequencesContiguous && page.sequence == expected++;
    if (offset >= file.headerEnd) {
      walk.audioBodies.insert(walk.audioBodies.end(), bytes.begin() + page.headerSize, bytes.end());
      walk.audioGranules.push_back(page.granule);
    }
    offset += page.totalSize();
  }
  return walk;
}

class OggFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveTool("oggenc") || !haveTool("sox")) GTEST_SKIP() << "oggenc or sox missing";
    wav_ = dir_.file("tone.wav");
    ASSERT_TRUE(makeSineWav(wav_, "-b 16 -c 2 -r 44100", 2.0));
  }
  std::string encode(const std::string& name, const std::string& options) {
    std::string path = dir_.file(name);
    EXPECT_TRUE(run("oggenc -Q -q 3 " + options + " -o " + shellQuoted(path) + " " + shellQuoted(wav_)));
    return path;
  }
  TempDir dir_;
  std::string wav_;
};

const char kTags[] =
    "-c ARTIST=piman -c ARTIST=jzig -t Silence -l 'Quod Libet' -d 2004 -N 02/10 -G Ambient -c 'ENCODEDBY=Someone' "
    "-c 'COMMENT=caf\xc3\xa9'";

TEST_F(OggFixture, ReadsWhatTheEncoderWroteAsMutagenDoes) {
  std::string path = encode("t.ogg", kTags);
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readOggVorbisTags(path, info, tags));
  MutagenView m = mutagenRead(path);
  ASSERT_TRUE(m.recognised);
  EXPECT_EQ(std::to_string(info.sampleRate), m.info["sample_rate"]);
  EXPECT_EQ(std::to_string(info.channels), m.info["channels"]);
  EXPECT_NEAR(static_cast<double>(info.lengthMs), std::stod(m.info["length"]) * 1000, 1.0);
  EXPECT_EQ(std::to_string(info.bitrateKbps), std::to_string(std::stoi(m.info["bitrate"]) / 1000));
  EXPECT_EQ(tags.value("ARTIST"), "piman; jzig");
  EXPECT_EQ(m.values("ARTIST"), (std::vector<std::string>{"piman", "jzig"}));
  EXPECT_EQ(tags.value("TITLE"), m.values("TITLE").at(0));
  EXPECT_EQ(tags.value("ALBUM"), m.values("ALBUM").at(0));
  EXPECT_EQ(tags.value("YEAR"), m.values("DATE").at(0));
  EXPECT_EQ(tags.value("GENRE"), m.values("GENRE").at(0));
  EXPECT_EQ(tags.value("TRACK"), "2");
  EXPECT_EQ(tags.value("COMMENT"), "caf\xe9");
  EXPECT_EQ(tags.value("ENCODEDBY"), "Someone");
}

struct WriteCase {
  const char* what;
  const char* name;
  std::size_t valueLength;  // a value of this many letters; 0 removes the element
};

class OggWrite : public OggFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(OggWrite, RepagesHeadersAndKeepsTheAudioPackets) {
  const WriteCase& c = GetParam();
  std::string path = encode("w.ogg", kTags);
  PageWalk before = walkPages(path);
  MutagenView tagsBefore = mutagenRead(path);
  std::string value(c.valueLength, 'q');
  std::string error;
  ASSERT_TRUE(setOggVorbisElement(path, c.name, value, &error)) << error;

  PageWalk after = walkPages(path);
  EXPECT_TRUE(after.allCrcsMatch) << c.what;
  EXPECT_TRUE(after.sequencesContiguous) << c.what;
  EXPECT_EQ(after.audioBodies, before.audioBodies) << c.what;
  EXPECT_EQ(after.audioGranules, before.audioGranules) << c.what;
  if (haveTool("ogginfo")) EXPECT_TRUE(run("ogginfo -q " + shellQuoted(path))) << c.what;
  EXPECT_TRUE(run("oggdec -Q -o /dev/null " + shellQuoted(path))) << c.what;

  MutagenView m = mutagenRead(path);
  std::string field = std::string(c.name) == "YEAR" ? "DATE" : c.name;
  EXPECT_EQ(m.values(field), c.valueLength ? std::vector<std::string>{value} : std::vector<std::string>{});
  m.tags.erase(field);
  tagsBefore.tags.erase(field);
  EXPECT_EQ(m.tags, tagsBefore.tags) << c.what;

  ASSERT_TRUE(setOggVorbisElement(path, "TITLE", "Second Save", &error)) << error;
  PageWalk again = walkPages(path);
  EXPECT_TRUE(again.allCrcsMatch && again.sequencesContiguous);
  EXPECT_EQ(again.audioBodies, before.audioBodies);
  EXPECT_EQ(mutagenRead(path).values("TITLE"), std::vector<std::string>{"Second Save"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OggWrite,
                         ::testing::Values(WriteCase{"short title", "TITLE", 8},
                                           WriteCase{"comment over many pages", "COMMENT", 200000},
                                           WriteCase{"element removed", "GENRE", 0},
                                           WriteCase{"year into DATE", "YEAR", 4},
                                           WriteCase{"new element of its own name", "LABEL", 7}));

TEST_F(OggFixture, ShrinkingABigCommentRenumbersThePagesBack) {
  std::string path = encode("big.ogg", kTags);
  PageWalk original = walkPages(path);
  ASSERT_TRUE(setOggVorbisElement(path, "COMMENT", std::string(150000, 'z'), nullptr));
  ASSERT_TRUE(setOggVorbisElement(path, "COMMENT", "small", nullptr));
  PageWalk after = walkPages(path);
  EXPECT_TRUE(after.allCrcsMatch && after.sequencesContiguous);
  EXPECT_EQ(after.audioBodies, original.audioBodies);
}

TEST_F(OggFixture, WritingBackWhatWasReadChangesNoByte) {
  std::string path = encode("same.ogg", kTags);
  std::vector<std::uint8_t> original = readBytes(path);
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readOggVorbisTags(path, info, tags));
  for (const TagElement& e : tags.items()) ASSERT_TRUE(setOggVorbisElement(path, e.name, e.value, nullptr));
  EXPECT_EQ(readBytes(path), original);
}

TEST_F(OggFixture, DamagedHeadersAreReportedAndLeftAlone) {
  std::string path = encode("cut.ogg", kTags);
  std::vector<std::uint8_t> bytes = readBytes(path);
  bytes.resize(100);  // the comment page never comes
  writeBytes(path, bytes);
  std::string error;
  EXPECT_FALSE(setOggVorbisElement(path, "TITLE", "x", &error));
  EXPECT_EQ(readBytes(path), bytes);
}

TEST(OggPages, PaginateClosesPacketsAndSplitsLongOnes) {
  std::vector<std::vector<std::uint8_t>> packets = {std::vector<std::uint8_t>(70000, 7), std::vector<std::uint8_t>(255, 9)};
  std::uint32_t pages = 0;
  std::vector<std::uint8_t> bytes = paginate(packets, 42, 1, 0, &pages, kEndOfStream);
  EXPECT_EQ(pages, 2u);  // 275 + 2 segments: 255 on the first page, the rest on the second
  MemorySource source(bytes);
  Page first, second;
  ASSERT_TRUE(readPageHeader(source, 0, first));
  ASSERT_TRUE(readPageHeader(source, first.totalSize(), second));
  EXPECT_EQ(first.granule, kNoGranule);  // no packet ends on it
  EXPECT_TRUE(second.flags & kContinued);
  EXPECT_FALSE(first.flags & kEndOfStream);
  EXPECT_TRUE(second.flags & kEndOfStream);
  EXPECT_EQ(second.granule, 0u);
  EXPECT_EQ(second.sequence, 2u);
  EXPECT_EQ(second.lacing.back(), 0);  // a 255-byte packet closes with an empty segment
  EXPECT_TRUE(pageCrcMatches(readPageBytes(source, first)));
  EXPECT_TRUE(pageCrcMatches(readPageBytes(source, second)));
}

TEST(OggBadInput, ReadsNoMoreThanIsThere) {
  std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 255};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"wrong magic", {'O', 'g', 'g', 'X', 0, 2}},
      {"page body beyond the end", page},
      {"header cut", std::vector<std::uint8_t>(page.begin(), page.begin() + 20)},
  };
  for (const Case& c : cases) {
    MemorySource source(c.bytes);
    TechnicalInfo info;
    TagElements tags;
    EXPECT_FALSE(readOggVorbisTags(source, info, tags)) << c.what;
  }
}

TEST(OggOracle, SampleFilesReadAsExpected) {
  std::string dir = conformanceFolder();
  if (dir.empty()) GTEST_SKIP() << "no oracle folder";
  TechnicalInfo info;
  TagElements tags;
  ASSERT_TRUE(readOggVorbisTags(dir + "/mutagen/empty.ogg", info, tags));
  EXPECT_EQ(info.sampleRate, 44100u);
  EXPECT_EQ(info.channels, 2u);
  EXPECT_NEAR(static_cast<double>(info.lengthMs), 3685, 15);
  EXPECT_EQ(info.bitrateKbps, 112u);
  EXPECT_TRUE(tags.empty());

  ASSERT_TRUE(readOggVorbisTags(dir + "/taglib/lowercase-fields.ogg", info, tags));
  EXPECT_EQ(tags.value("TITLE"), "TEST TITLE");
  EXPECT_EQ(tags.value("ARTIST"), "TEST ARTIST");
  EXPECT_FALSE(tags.has("METADATA_BLOCK_PICTURE"));  // binary, not an element to edit

  ASSERT_TRUE(readOggVorbisTags(dir + "/mutagen/multipagecomment.ogg", info, tags));
  std::string big;
  for (int i = 0; i < 10000; ++i) big += "foobar";
  EXPECT_EQ(tags.value("BIG"), big);
  EXPECT_EQ(tags.value("BIGGER").size(), 70000u);
  EXPECT_NEAR(static_cast<double>(info.lengthMs), 3685, 15);

  TempDir temp;
  std::string path = temp.file("multi.ogg");
  writeBytes(path, readBytes(dir + "/mutagen/multipagecomment.ogg"));
  ASSERT_TRUE(setOggVorbisElement(path, "BIG", "", nullptr));
  PageWalk walk = walkPages(path);
  EXPECT_TRUE(walk.allCrcsMatch && walk.sequencesContiguous);
  EXPECT_EQ(mutagenRead(path).values("BIGGER").at(0).size(), 70000u);
}

}  // namespace
}  // namespace orvane::codec::ogg
