#include "skin/portable/popup_placement.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvane {
namespace {

constexpr Box kWorkArea{0, 0, 1280, 984};
constexpr int kWidth = 270, kHeight = 310;
constexpr Box kNone{};

TEST(PopupBesideOpener, StandsBesideTheOpenerOrItsControlAndNeverPastTheWorkArea) {
  struct Case {
    const char* what;
    int pointerX, pointerY;
    Box opener, control;
    int storedX, storedY;
    Place expected;
  };
  const Case cases[] = {
      {"room right of a small opener", 300, 200, {0, 0, 600, 500}, {20, 150, 120, 250}, 0, 0, {600, 45}},
      {"no room right, so left of it, top inside", 900, 100, {700, 0, 1280, 500}, kNone, 0, 0, {430, 0}},
      {"maximised opener: below the control", 40, 100, kWorkArea, {0, 60, 1280, 140}, 0, 0, {0, 140}},
      {"maximised opener, control at the bottom: above it", 1270, 940, kWorkArea, {0, 900, 1280, 984}, 0, 0,
       {1010, 590}},
      {"no room anywhere: centred on the pointer", 640, 500, kWorkArea, kWorkArea, 0, 0, {505, 345}},
      {"no opener at the top-left corner: inside, not at -8", 5, 5, kNone, kNone, 0, 0, {0, 0}},
      {"a stored place wins", 5, 5, {0, 0, 600, 500}, kNone, 300, 200, {300, 200}},
      {"a stored place off screen comes back inside", 5, 5, kNone, kNone, 2000, -50, {1010, 0}},
  };
  for (const Case& c : cases) {
    const Place place =
        popupBesideOpener(c.pointerX, c.pointerY, kWidth, kHeight, kWorkArea, c.opener, c.control, c.storedX, c.storedY);
    EXPECT_EQ(place.x, c.expected.x) << c.what;
    EXPECT_EQ(place.y, c.expected.y) << c.what;
    EXPECT_GE(place.x, kWorkArea.left) << c.what;
    EXPECT_LE(place.y + kHeight, kWorkArea.bottom) << c.what;
  }
}

TEST(PopupBesideOpener, NeverCoversTheControlItWasOpenedFrom) {
  // Every pointer position over a full-width panel near the top of a maximised window.
  const Box panel{0, 40, 1280, 150};
  for (int x = 0; x < 1280; x += 37) {
    for (int y = panel.top; y < panel.bottom; y += 11) {
      const Place p = popupBesideOpener(x, y, kWidth, kHeight, kWorkArea, kWorkArea, panel, 0, 0);
      const bool overlaps = p.x < panel.right && p.x + kWidth > panel.left && p.y < panel.bottom && p.y + kHeight > panel.top;
      EXPECT_FALSE(overlaps) << x << "," << y;
    }
  }
}

TEST(PlaceToStore, AUserCloseForgetsThePlaceAndTheSwitchOffKeepsIt) {
  struct Case {
    const char* what;
    bool closedByUser;
    Box frame;
    int x;
    std::optional<int> y;
  };
  const Case cases[] = {
      {"a user close stores only a left edge of 0", true, {300, 200, 570, 510}, 0, std::nullopt},
      {"the switch-off stores the left and top", false, {300, 200, 570, 510}, 300, 200},
      {"a place partly off screen is stored as it is", false, {-8, -20, 262, 290}, -8, -20},
  };
  for (const Case& c : cases) {
    const PlaceToStore stored = placeToStore(c.closedByUser, c.frame);
    EXPECT_EQ(stored.x, c.x) << c.what;
    EXPECT_EQ(stored.y, c.y) << c.what;
  }
}

}  // namespace
}  // namespace orvane
