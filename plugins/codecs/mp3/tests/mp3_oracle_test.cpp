// The reader and writer against files made by lame, id3v2 and mutagen, checked with mutagen.
#include <gtest/gtest.h>

#include <filesystem>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/id3v2.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"
#include "plugins/codecs/mp3/tests/mp3_oracle_compare.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::mp3 {
namespace {

namespace fs = std::filesystem;
using codec::testing::oracleFacts;

class Mp3Fixtures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = codec::testing::fixtureFolder({"mp3"});
    if (folder_.empty()) GTEST_SKIP() << "fixture tools (lame, sox, id3v2, mutagen) are missing";
    files_ = codec::testing::filesIn(folder_, {".mp3"});
    ASSERT_GE(files_.size(), 8u);
    work_ = fs::path(folder_) / "work";
    fs::create_directories(work_);
  }
  Mp3File read(const std::string& path) {
    FileSource source(path);
    return readMp3(source);
  }
  std::vector<unsigned char> audioOf(const std::string& path) {
    auto file = read(path);
    auto bytes = codec::testing::readBytes(path);
    if (!file.layout.firstFrame) return {};
    return {bytes.begin() + static_cast<long>(*file.layout.firstFrame), bytes.begin() + static_cast<long>(file.layout.audioEnd)};
  }

  std::string folder_;
  std::vector<std::string> files_;
  fs::path work_;
};

TEST_F(Mp3Fixtures, ReadsWhatMutagenReads) {
  auto facts = codec::testing::oracleFacts(files_);
  for (const auto& path : files_) {
    SCOPED_TRACE(path);
    auto file = read(path);
    expectSameStream(file, facts[path]);
    expectSameTags(file.tags, facts[path]);
  }
}

TEST_F(Mp3Fixtures, JunkAndApeTagAreNotAudio) {
  // ape_junk.mp3 is cbr128_id3v23.mp3 with a false frame header and junk after the tag and an
  // APE tag before the ID3v1 tag.
  auto plain = read(folder_ + "/cbr128_id3v23.mp3");
  auto junk = read(folder_ + "/ape_junk.mp3");
  EXPECT_EQ(audioOf(folder_ + "/ape_junk.mp3"), audioOf(folder_ + "/cbr128_id3v23.mp3"));
  EXPECT_EQ(junk.info.lengthMs, plain.info.lengthMs);
  EXPECT_EQ(junk.info.bitrateKbps, 128u);
  EXPECT_TRUE(junk.layout.apeOffset.has_value());
  EXPECT_EQ(junk.tags.value("TITLE"), "Lanterns");  // not the APE title
}

TEST_F(Mp3Fixtures, WritingKeepsAudioVersionAndEveryOtherFrame) {
  for (const auto& original : files_) {
    SCOPED_TRACE(original);
    std::string path = (work_ / fs::path(original).filename()).string();
    codec::testing::copyFile(original, path);
    auto before = oracleFacts(path);
    auto audio = audioOf(path);
    ASSERT_FALSE(audio.empty());

    std::string error;
    ASSERT_TRUE(setMp3Element(path, "TITLE", "New Title \x80", &error)) << error;
    // A second save of a longer text (forcing a rewrite in small tags) must not corrupt the first.
    ASSERT_TRUE(setMp3Element(path, "COMMENT", std::string(1500, 'c'), &error)) << error;
    ASSERT_TRUE(setMp3Element(path, "COMMENT", "short", &error)) << error;

    auto after = oracleFacts(path);
    EXPECT_EQ(audioOf(path), audio) << "audio bytes changed";
    std::string version = before.count("id3_version") && before["id3_version"].rfind("2.", 0) == 0 ? before["id3_version"] : "2.3";
    EXPECT_EQ(after["id3_version"], version) << "tag version changed";
    EXPECT_EQ(after["id3:TIT2"], "New Title \x80");
    EXPECT_EQ(after["id3:COMM:"], "short");
    // Nothing the user did not set was added, removed or changed.
    for (auto& [field, value] : before) {
      if (field.rfind("id3:", 0) != 0 || field == "id3:TIT2" || field == "id3:COMM:" ||
          field == "id3:COMM:ID3v1 Comment") {
        continue;
      }
      if (version != "2.3" || before["id3_version"] == version) EXPECT_EQ(after[field], value) << field;
    }
    for (auto& [field, value] : after) {
      if (field.rfind("id3:", 0) != 0 || field == "id3:TIT2" || field == "id3:COMM:" ||
          field == "id3:COMM:ID3v1 Comment") {
        continue;
      }
      bool fromV1 = before["id3_version"].rfind("1.", 0) == 0;
      if (!fromV1) EXPECT_TRUE(before.count(field)) << "added " << field;
    }
    EXPECT_EQ(after["length_ms"], before["length_ms"]);
    auto ours = read(path);
    EXPECT_EQ(ours.tags.value("TITLE"), "New Title \x80");
    // Only the tag file remains: the temporary file was renamed over it.
    EXPECT_FALSE(fs::exists(path + ".ovtmp0"));
  }
}

TEST_F(Mp3Fixtures, PaddingIsUsedInPlace) {
  std::string path = (work_ / "inplace.mp3").string();
  codec::testing::copyFile(folder_ + "/utf8_id3v24.mp3", path);
  auto sizeBefore = fs::file_size(path);
  std::string error;
  ASSERT_TRUE(setMp3Element(path, "ALBUM", "Tiny", &error)) << error;
  EXPECT_EQ(fs::file_size(path), sizeBefore);
  EXPECT_EQ(oracleFacts(path)["id3:TALB"], "Tiny");
  EXPECT_EQ(oracleFacts(path)["id3_version"], "2.4");
}

TEST_F(Mp3Fixtures, FailedWriteLeavesTheFile) {
  std::string path = (work_ / "readonly.mp3").string();
  codec::testing::copyFile(folder_ + "/cbr128_id3v23.mp3", path);
  auto bytes = codec::testing::readBytes(path);
  std::string error;
  EXPECT_FALSE(setMp3Element(path, "APIC", "x", &error));  // no text element of that name
  EXPECT_FALSE(setMp3Element(path + ".missing", "TITLE", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(codec::testing::readBytes(path), bytes);
}

}  // namespace
}  // namespace orvane::codec::mp3
