#include "editor/app/portable/editor_layout.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DpiScale, RoundsToTheNearestPixelBothWays) {
  struct Case { int length, dpi, scaled; } cases[] = {
      {64, 96, 64},   {64, 144, 96}, {2, 144, 3},    {1, 120, 1},   {5, 120, 6},  // 6.25
      {30, 192, 60},  {-4, 144, -6}, {10, 0, 10},     {10, -5, 10},  // no DPI known: 96
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scaleToDpi(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
    if (c.dpi > 0) {
      EXPECT_NEAR(unscaleFromDpi(c.scaled, c.dpi), c.length, 1) << c.scaled << " back from " << c.dpi;
    }
  }
  // A 96-DPI coordinate scaled and mapped back is itself again.
  for (int x = 0; x < 300; ++x) EXPECT_EQ(unscaleFromDpi(scaleToDpi(x, 144), 144), x);
}

TEST(EditorLayoutTest, At96DpiThePartsStandWhereTheyAlwaysHave) {
  const EditorLayout l = editorLayout(800, 600, 96);
  EXPECT_EQ(l.bandHeight, 64);
  EXPECT_EQ(l.searchBox.x, 52);
  EXPECT_EQ(l.searchBox.y, 39);
  EXPECT_EQ(l.list.x, 2);
  EXPECT_EQ(l.list.y, 64);
  EXPECT_EQ(l.list.width, 796);
  EXPECT_EQ(l.list.bottom(), 600 - 60 - 8);
  EXPECT_EQ(l.separator.y, l.list.bottom() + 2);
  EXPECT_EQ(l.separator.width, 800);
  EXPECT_EQ(l.queueList.y, l.list.bottom() + 6);
  EXPECT_EQ(l.queueList.bottom(), 598);
  EXPECT_EQ(l.lockButton.x, 770);
  EXPECT_EQ(l.lockButton.y, 10);
}

TEST(EditorLayoutTest, EveryPartScalesWithTheDpiAndNoneOverlapsAnother) {
  for (int dpi : {96, 120, 144, 192}) {
    const EditorLayout base = editorLayout(1000, 700, 96);
    const EditorLayout l = editorLayout(1000 * dpi / 96, 700 * dpi / 96, dpi);
    SCOPED_TRACE(dpi);
    EXPECT_EQ(l.bandHeight, scaleToDpi(base.bandHeight, dpi));
    EXPECT_EQ(l.searchBox.width, scaleToDpi(base.searchBox.width, dpi));
    EXPECT_EQ(l.queueList.height, scaleToDpi(base.queueList.height, dpi));
    EXPECT_GE(l.list.y, l.bandHeight) << "the list starts below the band";
    EXPECT_LT(l.list.bottom(), l.separator.y);
    EXPECT_LE(l.separator.bottom(), l.queueList.y);
    EXPECT_LE(l.queueList.bottom(), 700 * dpi / 96);
    EXPECT_LE(l.searchBox.y + scaleToDpi(22, dpi), l.bandHeight) << "the search box's edit stays in the band";
  }
}

TEST(EditorLayoutTest, ATinyWindowKeepsAListBelowTheBand) {
  for (int dpi : {96, 144}) {
    const EditorLayout l = editorLayout(5, 10, dpi);
    EXPECT_GE(l.list.height, scaleToDpi(20, dpi));
    EXPECT_GE(l.list.width, scaleToDpi(10, dpi));
  }
}

}  // namespace
}  // namespace orvane
