#include "plugins/codecs/common/portable/file_tag_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvane::codec {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOriginal = "HEADaudio-bytes-hereTAIL";

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void putBytes(std::vector<std::uint8_t>& store, std::string_view text) { store.assign(text.begin(), text.end()); }

// Each row is one format's answer; the writer must carry it out or report it, and leave the file
// whole whenever it does not write.
struct Row {
  const char* what;
  bool fileExists;
  std::optional<ElementChange> change;  // what readAndSet says
  int plan;                             // 0 fails, 1 patches "head" at 0, 2 rewrites
  bool result;
  std::string_view error;
  std::string_view content;
  bool planAsked;
};

TEST(FileTagWriter, CarriesOutOrReportsWhatTheFormatDecided) {
  const Row rows[] = {
      {"a file that does not open", false, ElementChange::kChanged, 2, false, "The file could not be opened", "", false},
      {"not the format's file", true, std::nullopt, 2, false, "not this format", kOriginal, false},
      {"the file already holds the value", true, ElementChange::kUnchanged, 2, true, "", kOriginal, false},
      {"a name the format cannot hold", true, ElementChange::kBadName, 2, false, "bad name", kOriginal, false},
      {"a file the format cannot change safely", true, ElementChange::kChanged, 0, false, "cannot plan", kOriginal, true},
      {"a change within the file's bytes", true, ElementChange::kChanged, 1, true, "", "headaudio-bytes-hereTAIL", true},
      {"a new file from new bytes and the original's", true, ElementChange::kChanged, 2, true, "", "NEWaudio-bytes-hereT2",
       true},
  };
  const fs::path folder = fs::temp_directory_path() / ("orvane_tag_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "song.bin";
    if (row.fileExists) std::ofstream(path, std::ios::binary) << kOriginal;

    bool planAsked = false;
    std::vector<std::uint8_t> tail;
    TagWriteFormat format{
        .readAndSet = [&](ByteSource& source) {
          EXPECT_EQ(source.size(), kOriginal.size());
          return row.change;
        },
        .plan = [&](ByteSource&, TagWritePlan& plan) {
          planAsked = true;
          if (row.plan == 1) {
            putBytes(plan.store, "head");
            plan.patchOffset = 0;
          } else if (row.plan == 2) {
            putBytes(plan.store, "NEW");
            putBytes(tail, "T2");
            plan.pieces = {FilePiece::of(plan.store), FilePiece::range(4, 16), FilePiece::of(tail)};
          }
          return row.plan != 0;
        },
        .notThisFormat = "not this format",
        .badName = "bad name",
        .cannotPlan = "cannot plan",
    };
    std::string error;
    EXPECT_EQ(setElementOfFile(path.string(), format, &error), row.result);
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(planAsked, row.planAsked);
    EXPECT_EQ(fs::exists(path), row.fileExists);
    if (row.fileExists) {
      EXPECT_EQ(contentOf(path), row.content);
    }
    // Nothing is left beside the file: no temporary copy, whatever happened.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), row.fileExists ? 1 : 0);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace orvane::codec
