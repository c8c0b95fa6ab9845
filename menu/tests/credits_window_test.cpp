#include "menu/credits_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "menu/menu_panel.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

// White pixels the window shows inside a rectangle of its client area.
int whiteIn(HWND window, RECT r) {
  const testing::WindowPicture picture(window);
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += picture.pixel(x, y) == RGB(255, 255, 255);
  }
  return n;
}

constexpr RECT kGameOverArea{50, 165, 350, 215};

class CreditsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.playSound = [this](const std::string& path) { played.push_back(path); };
    const ScreenBox work = menuWorkArea();
    workArea = {work.left, work.top, work.right, work.bottom};
    ASSERT_TRUE(window.open(::GetModuleHandleA(nullptr), workArea));
    ::KillTimer(window.hwnd(), 1);  // the test steps the game itself
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  CreditsWindow window{[](int) { return 1; }};
  std::vector<std::string> played;
  RECT workArea{};
};

TEST_F(CreditsWindowTest, OpensCentredWithItsClassAndTitle) {
  char text[64] = {};
  ::GetClassNameA(window.hwnd(), text, sizeof(text));
  EXPECT_STREQ(text, kCreditsClass);
  ::GetWindowTextA(window.hwnd(), text, sizeof(text));
  EXPECT_STREQ(text, kCreditsTitle);
  RECT r{};
  ::GetWindowRect(window.hwnd(), &r);
  EXPECT_EQ(r.left, workArea.right / 2 - 200);
  EXPECT_EQ(r.top, workArea.bottom / 2 - 150);
  EXPECT_EQ(r.right - r.left, 402);
  EXPECT_EQ(r.bottom - r.top, 324);
  ASSERT_EQ(played.size(), 4u) << "the hints page starts with four sounds";
  EXPECT_EQ(played[0], install.path() + "menusounds\\AlienShoot.wav");
}

TEST_F(CreditsWindowTest, TheHintsPageStandsStillWithGameOverBlinking) {
  int shown = 0;
  for (int i = 0; i < 10; ++i) {
    window.step();
    shown += whiteIn(window.hwnd(), kGameOverArea) > 200;
  }
  EXPECT_EQ(shown, 7);
  EXPECT_GT(whiteIn(window.hwnd(), {40, 50, 310, 160}), 100) << "the hint letters are drawn";
}

TEST_F(CreditsWindowTest, AReleasedKeyStartsTheGameAndTheShipMoves) {
  ::SendMessageA(window.hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  window.step();
  EXPECT_TRUE(window.game().gameOver()) << "a press alone does nothing";
  ::SendMessageA(window.hwnd(), WM_KEYUP, VK_RIGHT, 0);
  EXPECT_FALSE(window.game().gameOver());
  EXPECT_EQ(window.game().shownPage(), 1);
  for (int i = 0; i < 10; ++i) window.step();  // past any blink
  EXPECT_EQ(whiteIn(window.hwnd(), kGameOverArea), 0) << "no Game Over while playing";

  ::SendMessageA(window.hwnd(), WM_KEYDOWN, 'X', 0);
  for (int i = 0; i < 5; ++i) window.step();
  ::SendMessageA(window.hwnd(), WM_KEYUP, 'X', 0);
  EXPECT_EQ(window.game().shipX(), 20);
  // The ship stands at its new place on the field.
  const testing::WindowPicture picture(window.hwnd());
  int shipPixels = 0;
  for (int y = 270; y < 282; ++y) {
    for (int x = 40; x < 62; ++x) shipPixels += picture.pixel(x, y) != RGB(0, 0, 0);
  }
  EXPECT_GT(shipPixels, 50);
}

TEST_F(CreditsWindowTest, TheCloseBoxEndsTheGame) {
  ::PostMessageA(window.hwnd(), WM_CLOSE, 0, 0);
  window.run();
  EXPECT_EQ(window.hwnd(), nullptr);
}

}  // namespace
}  // namespace orvane
