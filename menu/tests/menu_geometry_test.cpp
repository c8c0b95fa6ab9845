#include "menu/portable/menu_geometry.h"

#include <gtest/gtest.h>

#include "menu/portable/amp_controls.h"

namespace orvane {
namespace {

constexpr ScreenBox kWork{0, 0, 1024, 738};

TEST(MenuPlace, FollowsThePointerAndStaysOnTheWorkArea) {
  struct Case {
    ScreenPoint pointer;
    int widest;
    ScreenPoint expected;
    const char* shows;
  } cases[] = {
      {{100, 100}, 150, {100, 100}, "room everywhere: at the pointer"},
      {{800, 100}, 150, {734, 100}, "right edge 1070 passes 1004: left = 1024 - 150 - 140"},
      {{784, 100}, 100, {784, 100}, "right edge exactly 20 from the work area's edge stays"},
      {{790, 100}, 100, {784, 100}, "closer moves it: 1024 - 100 - 140"},
      {{100, 600}, 150, {100, 478}, "bottom passes: top = 738 - 260"},
      {{-40, 5}, 150, {0, 5}, "left edge held to the work area"},
      {{2000, 2000}, 1000, {0, 478}, "a name wider than the screen: the left edge is held to 0"},
  };
  for (const Case& c : cases) {
    const ScreenPoint p = menuPlace(c.pointer, c.widest, kWork);
    EXPECT_EQ(p.x, c.expected.x) << c.shows;
    EXPECT_EQ(p.y, c.expected.y) << c.shows;
  }
  // A work area whose top is lower than the menu is tall: the top stays no more than 8 above it.
  const ScreenPoint p = menuPlace({10, 10}, 100, ScreenBox{0, 100, 800, 300});
  EXPECT_EQ(p.y, 92);
}

TEST(MenuHoverRow, RowsOfThirtyTwoFromTheStripeOn) {
  struct Case {
    int x, y, expected;
    const char* shows;
  } cases[] = {
      {29, 50, -1, "over the stripe"},
      {30, 50, 1, "first column past the stripe"},
      {100, 0, -1, "the top line"},
      {100, 1, 0, "first row"},
      {100, 31, 0, "31 * 8 / 254 is still row 0"},
      {100, 32, 1, "row 1"},
      {100, 253, 7, "last pixel of row 7"},
      {100, 254, -1, "below the eighth row there is no item"},
      {100, 259, -1, "last line"},
      {100, 260, -1, "below the window"},
      {269, 50, 1, "last column"},
      {270, 50, -1, "past the width"},
  };
  for (const Case& c : cases) EXPECT_EQ(menuHoverRow(c.x, c.y, 270, kMenuHeight), c.expected) << c.shows;
}

TEST(MenuRamp, WrapsNegativeLevelsAsBytes) {
  EXPECT_EQ(menuRampGrey(0, 270), 245);    // -11
  EXPECT_EQ(menuRampGrey(270, 270), 174);  // -82
  EXPECT_EQ(menuRampGrey(135, 270), 210);  // -35 - 11 = -46 -> 210
  EXPECT_EQ(menuRampGrey(5, 0), 0);
}

TEST(PanelPlace, BesideTheMenuOrToItsLeft) {
  const PanelAnchor anchor{100, 34, 270};  // row 1 of a menu at top 0
  struct Case {
    PanelAnchor anchor;
    PanelPlacement numbers;
    int width, height;
    ScreenPoint expected;
    const char* shows;
  } cases[] = {
      {anchor, {5, 5, 10}, 350, 240, {365, 27}, "right of the menu, overlapping 5, 7 above the row"},
      {anchor, {8, 5, 10}, 350, 240, {362, 27}, "the Multiplayer panel overlaps 8"},
      {{600, 34, 270}, {5, 5, 10}, 350, 240, {260, 27}, "no room right: left of the menu + k"},
      {{600, 34, 270}, {6, 6, 12}, 350, 240, {262, 27}, "the equalizer's k is 12"},
      {{200, 34, 270}, {5, 5, 10}, 700, 240, {329, 27}, "no room either side: against the right edge + m"},
      {{100, 600, 270}, {5, 5, 10}, 350, 240, {365, 498}, "bottom passes: moved up to end at the bottom"},
  };
  for (const Case& c : cases) {
    const ScreenPoint p = panelPlace(c.anchor, c.width, c.height, kWork, c.numbers);
    EXPECT_EQ(p.x, c.expected.x) << c.shows;
    EXPECT_EQ(p.y, c.expected.y) << c.shows;
  }
}

TEST(AmpControls, VolumeEndsAndBalanceSnap) {
  struct Case {
    int x, volume;
  } volumes[] = {{100, 0}, {139, 0}, {175, 50}, {211, 100}, {400, 100}, {140, 1}};
  for (const Case& c : volumes) EXPECT_EQ(ampVolumeFromX(c.x), c.volume) << c.x;
  struct Balance {
    int x, balance;
    const char* shows;
  } balances[] = {
      {200, 0, "far left"},        {260, 0, "left end"},           {285, 45, "45 is not strictly inside: kept"},
      {286, 50, "47 snaps"},
      {290, 50, "54 snaps"},       {291, 56, "56 is kept"},        {284, 43, "43 is kept"},
      {315, 100, "right end"},     {400, 100, "far right"},
  };
  for (const Balance& b : balances) EXPECT_EQ(ampBalanceFromX(b.x), b.balance) << b.shows;
  EXPECT_EQ(ampVolumeBarWidth(-5), 0) << "a stray value from another program";
  EXPECT_EQ(ampVolumeBarWidth(1000), 72);
  EXPECT_EQ(ampBalanceKnobCentre(50), 287);
}

}  // namespace
}  // namespace orvane
