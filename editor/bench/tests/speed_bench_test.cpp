#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "editor/bench/portable/speed_collection.h"
#include "editor/bench/portable/speed_table.h"
#include "editor/collection/portable/track_sort.h"
#include "foundation/portable/text.h"

namespace orvane::bench {
namespace {

// Both halves of the run build the collection on their own; their figures compare only if the
// records are the same bytes everywhere.
TEST(SpeedCollection, SameBytesForSameSeedAndVariedSortedNames) {
  const std::vector<TrackRecord> a = makeSpeedCollection(5000, 7);
  const std::vector<TrackRecord> b = makeSpeedCollection(5000, 7);
  ASSERT_EQ(a.size(), 5000u);
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(TrackRecord)), 0);
  EXPECT_NE(std::memcmp(a.data(), makeSpeedCollection(5000, 8).data(), a.size() * sizeof(TrackRecord)), 0);

  std::set<std::string> artists, albums, titles, paths;
  for (std::size_t i = 0; i < a.size(); ++i) {
    artists.emplace(fieldText(a[i].artist));
    albums.emplace(fieldText(a[i].album));
    titles.emplace(fieldText(a[i].title));
    paths.emplace(fieldText(a[i].path));
    if (i > 0) {
      EXPECT_LE(compareNoCase(fieldText(a[i - 1].artist), fieldText(a[i].artist)), 0) << i;
    }
  }
  EXPECT_GT(artists.size(), 100u);
  EXPECT_GT(albums.size(), 1000u);
  EXPECT_GT(titles.size(), 1000u);
  EXPECT_EQ(paths.size(), a.size());  // the Editor tells tracks apart by path
}

TEST(SpeedCollection, LateSearchTextIsAnArtistFarDownAndTheOtherMatchesNothing) {
  const std::vector<TrackRecord> records = makeSpeedCollection(5000, 7);
  const SearchTexts texts = speedSearchTexts(records);
  EXPECT_EQ(texts.late, std::string(fieldText(records[records.size() - records.size() / 50 - 1].artist)));
  for (const TrackRecord& r : records) {
    for (const char* field : {r.artist, r.title, r.album}) {
      EXPECT_EQ(std::strstr(field, "zq"), nullptr);
    }
  }
  EXPECT_TRUE(speedSearchTexts({}).late.empty());
}

TEST(SpeedTable, MedianOfOddEvenAndNone) {
  EXPECT_DOUBLE_EQ(median({5, 1, 3}), 3);
  EXPECT_DOUBLE_EQ(median({4, 1, 3, 2}), 2.5);
  EXPECT_DOUBLE_EQ(median({}), 0);
}

TEST(SpeedTable, FigureLinesReadBackAndOtherLinesAreIgnored) {
  const std::string text = figureLine({"sort_artist", 12.5}) + "Editor under Wine\r\n" + "figure paint_page 3.25\r\n" +
                           "figure\n" + "figure  4\n" + "figure search_none\n" + "figure bad 1.5ms\n" +
                           "figure neg -2\n" + "rows_per_page 58\n" + "figure last 7";
  const std::vector<SpeedFigure> figures = parseFigures(text);
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].key, "sort_artist");
  EXPECT_DOUBLE_EQ(figures[0].ms, 12.5);
  EXPECT_EQ(figures[1].key, "paint_page");
  EXPECT_DOUBLE_EQ(figures[1].ms, 3.25);
  EXPECT_EQ(figures[2].key, "last");
}

TEST(SpeedTable, RowsPairWineWithNativeFiguresAndFloorsAndMarkTargetsMissed) {
  const std::string table = speedTable({{"start_inprocess", 500}, {"start_program", 2000}, {"start_trivial", 190},
                                        {"sort_album", 40}, {"deselect_all", 5}, {"search_late_painted", 11.5}},
                                       {{"start", 250}, {"sort_album", 20}});
  const auto line = [&](const char* action) {
    const std::size_t at = table.find(action);
    return at == std::string::npos ? std::string() : table.substr(at, table.find('\n', at) - at);
  };
  EXPECT_NE(line("(in-process)").find("2.0x"), std::string::npos) << table;
  EXPECT_EQ(line("(in-process)").find("OVER"), std::string::npos) << table;
  EXPECT_NE(line("(Editor.exe)").find("600 OVER"), std::string::npos) << table;
  // The floor measured in the same run stands beside the figure it bounds.
  EXPECT_NE(line("(Editor.exe)").find(" 190.0 "), std::string::npos) << table;
  EXPECT_NE(line("sort: Album").find("2.0x"), std::string::npos) << table;
  // The far-match keystroke meets its target; its floor, the scan, was not measured.
  EXPECT_EQ(line("match far down").find("OVER"), std::string::npos) << table;
  EXPECT_NE(line("match far down").find(" - "), std::string::npos) << table;
  // A part has no native figure and no target of its own.
  EXPECT_NE(line("clearing a one-row").find(" - "), std::string::npos) << table;
  EXPECT_EQ(line("clearing a one-row").find("OVER"), std::string::npos) << table;
  // Actions without a Windows figure are left out.
  EXPECT_EQ(table.find("sort: Artist"), std::string::npos) << table;
  EXPECT_EQ(table.find("empty collection"), std::string::npos) << table;
}

}  // namespace
}  // namespace orvane::bench
