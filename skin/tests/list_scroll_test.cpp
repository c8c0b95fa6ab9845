#include "skin/portable/list_scroll.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ListScroll, FirstRowLimits) {
  struct Case {
    int wanted, count, visible, first;
    const char* shows;
  } cases[] = {
      {5, 10, 18, 0, "a list shorter than the window never scrolls"},
      {-3, 100, 18, 0, "no row before the first"},
      {90, 100, 18, 82, "the last page ends with the last row"},
      {82, 100, 18, 82, "exactly the last page"},
      {40, 100, 18, 40, "inside the list"},
      {1, 0, 18, 0, "an empty list"},
  };
  for (const auto& c : cases) EXPECT_EQ(limitFirstRow(c.wanted, c.count, c.visible), c.first) << c.shows;
}

TEST(ListScroll, ThumbSpansTheVisiblePartOfTheTrack) {
  // A track from 63 of 218 pixels, 18 rows visible.
  EXPECT_FALSE(thumbSpan(0, 18, 0, 63, 218).shown);
  auto whole = thumbSpan(0, 18, 10, 63, 218);
  EXPECT_TRUE(whole.shown);
  EXPECT_EQ(whole.top, 63);
  EXPECT_EQ(whole.bottom, 281);
  auto middle = thumbSpan(50, 18, 100, 63, 218);
  EXPECT_EQ(middle.top, 63 + 50 * 218 / 100);
  EXPECT_EQ(middle.bottom, 63 + 68 * 218 / 100);
  auto past = thumbSpan(120, 18, 100, 63, 218);  // never below the track's end
  EXPECT_EQ(past.top, 281);
  EXPECT_EQ(past.bottom, 281);
}

TEST(ListScroll, DraggingTheThumbInvertsItsPlace) {
  for (int first : {0, 10, 37, 82}) {
    auto span = thumbSpan(first, 18, 100, 63, 218);
    int grab = 4;
    int row = firstRowFromThumb(span.top + grab, grab, 63, 218, 100);
    EXPECT_NEAR(row, first, 1) << first;
  }
  EXPECT_EQ(firstRowFromThumb(10, 0, 63, 0, 100), 0);  // no track: no division
}

TEST(ListScroll, WheelRowsRoundUp) {
  struct Case {
    int delta, rows;
  } cases[] = {{120, -1}, {-120, 1}, {1, -1}, {-1, 1}, {240, -2}, {241, -3}, {0, 0}, {-360, 3}};
  for (const auto& c : cases) EXPECT_EQ(wheelRows(c.delta), c.rows) << c.delta;
}

}  // namespace
}  // namespace orvane
