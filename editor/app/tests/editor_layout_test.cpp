#include "editor/app/portable/editor_layout.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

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
