// A pop-up's place through the real settings store: what each way of closing stores, and a place
// left of or above the screen read back as it was.
#include "skin/popup_place.h"

#include <gtest/gtest.h>

#include "foundation/settings_store.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

constexpr PopupPlaceSettings kNames{"Vrx-Test-X", "Vrx-Test-Y"};

class PopupPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 270, 310, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { ::DestroyWindow(window); }
  void moveTo(int x, int y) { ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }

  testing::CleanSettings settings;
  HWND window = nullptr;
};

TEST_F(PopupPlaceTest, TheSwitchOffKeepsThePlaceEvenOffScreenAndAUserCloseForgetsIt) {
  moveTo(-8, -20);
  storePopupPlace(window, false, kNames);
  Place stored = storedPopupPlace(kNames);
  EXPECT_EQ(stored.x, -8);
  EXPECT_EQ(stored.y, -20);

  moveTo(400, 300);
  storePopupPlace(window, true, kNames);
  stored = storedPopupPlace(kNames);
  EXPECT_EQ(stored.x, 0) << "the next start places it from the pointer";
  EXPECT_EQ(stored.y, -20) << "the top is left as it was";
}

}  // namespace
}  // namespace orvane
