#include "editor/tools/portable/column_choices.h"

#include <gtest/gtest.h>

namespace orvane::tools {
namespace {

TEST(ColumnChoices, ShownColumnsInDisplayOrderThenHiddenOnesAndBack) {
  // A damaged list: a repeat and an id out of range are shown once and not at all.
  std::vector<ColumnChoice> choices =
      columnChoicesFrom({kColumnTrack, kColumnArtist, -1, kColumnYear, kColumnArtist, kColumnCount});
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

TEST(ColumnChoices, NothingShownGivesAnEmptyStoredOrder) {
  std::vector<ColumnChoice> choices = columnChoicesFrom({});
  ASSERT_EQ(choices.size(), static_cast<std::size_t>(kColumnCount));
  for (const ColumnChoice& c : choices) EXPECT_FALSE(c.shown);
  EXPECT_EQ(storedOrderOf(choices)[0], -1);
}

}  // namespace
}  // namespace orvane::tools
