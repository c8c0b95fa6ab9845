#include "plugins/codecs/common/portable/file_rewrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace orvane::codec {
namespace {

namespace fs = std::filesystem;

class FileRewrite : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("orvane_rewrite_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "song.mp3").string();
    write(path_, "HEADaudio-bytes-hereTAIL");
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void write(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), text.size());
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::size_t filesInFolder() const { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); }

  fs::path folder_;
  std::string path_;
};

std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST_F(FileRewrite, NewHeadKeepsTheMiddleAndLeavesNoTemporaryFile) {
  const FilePiece pieces[] = {FilePiece::of(bytesOf("NEWHEAD!")), FilePiece::range(4, 16), FilePiece::of(bytesOf("T2"))};
  std::string error;
  ASSERT_TRUE(rewriteFile(path_, pieces, &error)) << error;
  EXPECT_EQ(read(path_), "NEWHEAD!audio-bytes-hereT2");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(FileRewrite, RangeOutsideTheFileFailsAndKeepsTheOriginal) {
  const FilePiece pieces[] = {FilePiece::of(bytesOf("X")), FilePiece::range(4, 1000)};
  std::string error;
  EXPECT_FALSE(rewriteFile(path_, pieces, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(read(path_), "HEADaudio-bytes-hereTAIL");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(FileRewrite, MissingFileFails) {
  const FilePiece pieces[] = {FilePiece::of(bytesOf("X"))};
  EXPECT_FALSE(rewriteFile(path_ + ".none", pieces, nullptr));
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(FileRewrite, PatchStaysInsideTheFile) {
  std::string error;
  EXPECT_TRUE(patchFile(path_, 0, bytesOf("head"), &error)) << error;
  EXPECT_EQ(read(path_), "headaudio-bytes-hereTAIL");
  EXPECT_FALSE(patchFile(path_, 22, bytesOf("LONG"), &error));  // would grow the file
  EXPECT_EQ(read(path_), "headaudio-bytes-hereTAIL");
}

TEST_F(FileRewrite, PatchesGoInTogetherOrNotAtAll) {
  struct Case {
    const char* name;
    std::vector<FilePatch> patches;
    bool written;
    std::string after;
  };
  const Case cases[] = {
      {"both inside", {{0, bytesOf("head")}, {20, bytesOf("tail")}}, true, "headaudio-bytes-heretail"},
      {"the second past the end", {{0, bytesOf("head")}, {22, bytesOf("LONG")}}, false, "HEADaudio-bytes-hereTAIL"},
      {"the first past the end", {{21, bytesOf("LONG")}, {0, bytesOf("head")}}, false, "HEADaudio-bytes-hereTAIL"},
      {"none", {}, true, "HEADaudio-bytes-hereTAIL"},
  };
  for (const Case& c : cases) {
    write(path_, "HEADaudio-bytes-hereTAIL");
    std::string error;
    EXPECT_EQ(patchFile(path_, c.patches, &error), c.written) << c.name;
    EXPECT_EQ(error.empty(), c.written) << c.name;
    EXPECT_EQ(read(path_), c.after) << c.name;
  }
}

}  // namespace
}  // namespace orvane::codec
