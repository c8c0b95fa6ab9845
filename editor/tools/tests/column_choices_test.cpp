#include "editor/tools/portable/column_choices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane::tools {
namespace {

TEST(ColumnChoices, ShownColumnsInDisplayOrderThenHiddenOnesAndBack) {
  ColumnLayout layout = defaultColumnLayout();
  for (int& id : layout.order) id = -1;
  layout.order[0] = kColumnTrack;
  layout.order[1] = kColumnArtist;
  layout.order[3] = kColumnYear;  // a gap is no column
  layout.order[4] = kColumnArtist;  // a damaged store: shown once
  std::vector<ColumnChoice> choices = columnChoicesFrom(layout);
  ASSERT_EQ(choices.size(), static_cast<std::size_t>(kColumnCount)) << "every column is listed once";
  EXPECT_EQ(choices[0].id, kColumnTrack);
  EXPECT_EQ(choices[1].id, kColumnArtist);
  EXPECT_EQ(choices[2].id, kColumnYear);
  EXPECT_TRUE(choices[2].shown);
  EXPECT_EQ(choices[3].id, kColumnState);
  EXPECT_FALSE(choices[3].shown);

  choices[0].shown = false;
  std::swap(choices[1], choices[2]);
  std::array<int, kColumnCount> stored = storedOrderOf(choices);
  EXPECT_EQ(stored[0], kColumnYear);
  EXPECT_EQ(stored[1], kColumnArtist);
  EXPECT_EQ(stored[2], -1);
  EXPECT_EQ(stored[kColumnCount - 1], -1);
}

TEST(ColumnChoices, TheStoredOrderReadsBackAsTheSameLayout) {
  std::vector<ColumnChoice> choices = columnChoicesFrom(defaultColumnLayout());
  choices[5].shown = false;
  std::swap(choices[1], choices[7]);
  std::array<int, kColumnCount> stored = storedOrderOf(choices);
  std::uint32_t order[kColumnCount], widths[kColumnCount] = {};
  for (int i = 0; i < kColumnCount; ++i) order[i] = static_cast<std::uint32_t>(stored[static_cast<std::size_t>(i)]);
  std::vector<ColumnChoice> again = columnChoicesFrom(columnLayoutFrom(order, widths));
  std::vector<ColumnChoice> expected = choices;
  // Hidden columns come back after the shown ones.
  std::stable_partition(expected.begin(), expected.end(), [](const ColumnChoice& c) { return c.shown; });
  ASSERT_EQ(again.size(), expected.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].id, expected[i].id) << i;
    EXPECT_EQ(again[i].shown, expected[i].shown) << i;
  }
}

}  // namespace
}  // namespace orvane::tools
