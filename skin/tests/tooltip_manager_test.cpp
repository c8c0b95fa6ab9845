// The tooltip manager under Wine: the real cursor rests on real controls, and the pop-up of the
// tooltip thread is looked at where it shows and what it draws.
#include <gtest/gtest.h>

#include <chrono>

#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using skintest::SkinFolder;

constexpr DWORD kDelay = 500;

TEST(TooltipPlacement, StaysOnTheDesktop) {
  RECT desktop{0, 0, 1600, 1200};
  SIZE size{80, 17};  // text 74 x 13
  struct Case {
    POINT cursor;
    POINT place;
    const char* shows;
  } cases[] = {
      {{500, 400}, {500, 420}, "below the pointer, off the control and the row above"},
      {{500, 1190}, {500, 1163}, "no room below: above the cursor by the text height + 14"},
      {{500, 1170}, {500, 1143}, "the bottom edge is kept below too"},
      {{-20, 400}, {0, 420}, "left edge at least 0"},
      {{1590, 400}, {1520, 420}, "moved left to end at the right edge"},
      {{1590, 1199}, {1520, 1172}, "bottom-right corner"},
  };
  for (const auto& c : cases) {
    POINT p = TooltipManager::placement(c.cursor, size, 13, desktop);
    EXPECT_EQ(p.x, c.place.x) << c.shows;
    EXPECT_EQ(p.y, c.place.y) << c.shows;
  }
  // A pop-up too tall for the room below its place is moved up to end at the bottom.
  POINT p = TooltipManager::placement({500, 150}, {80, 1190}, 13, desktop);
  EXPECT_EQ(p.y, 10);
  // Too tall for the room above as well: at 32 when that fits, else ending at the bottom.
  p = TooltipManager::placement({500, 10}, {80, 1180}, 13, desktop);
  EXPECT_EQ(p.y, 20);
}

class TooltipTest : public ::testing::Test {
 protected:
  void open(int x, int y) {
    skin_.writeBmp("Default", "T\\backdrop.bmp", 200, 100, skintest::solid(RGB(40, 40, 40)));
    skin_.writeBmp("Default", "T\\Btn.bmp", 30, 20, skintest::solid(RGB(200, 0, 0)));
    SkinnedWindowArgs args;
    args.className = "SkinTooltipTest";
    args.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    args.x = x;
    args.y = y;
    args.tooltipDelay = kDelay;
    ASSERT_TRUE(window_.create(args));
    ASSERT_TRUE(window_.loadBackdrop("T\\backdrop.bmp"));
    window_.show();
    ::SetForegroundWindow(window_.hwnd());
  }
  void addButton(int x, int y, const char* tooltip) {
    ButtonArgs args;
    args.x = x;
    args.y = y;
    args.image = "T\\Btn.bmp";
    args.tooltip = tooltip;
    window_.buttons().addButton(args);
  }
  void rest(int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(window_.hwnd(), &p);
    ::SetCursorPos(p.x, p.y);
  }
  bool showing() { return window_.tooltips()->isShowing(); }
  std::string popupText() {
    char text[256] = {};
    ::GetWindowTextA(window_.tooltips()->popup(), text, sizeof(text));
    return text;
  }
  static void wait(std::chrono::milliseconds time) {
    testing::pumpUntil([] { return false; }, time);
  }

  SkinFolder skin_;
  SkinnedWindow window_;
};

TEST_F(TooltipTest, ShowsOnlyAfterTheCursorRestedForTheDelay) {
  open(300, 300);
  addButton(10, 10, "Alpha");
  addButton(100, 10, "Beta");
  rest(150, 80);  // the backdrop
  wait(200ms);
  rest(20, 20);
  wait(150ms);
  EXPECT_FALSE(showing());
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  EXPECT_EQ(popupText(), "Alpha");

  RECT popup{};
  ::GetWindowRect(window_.tooltips()->popup(), &popup);
  POINT cursor{};
  ::GetCursorPos(&cursor);
  EXPECT_EQ(popup.left, cursor.x);
  EXPECT_EQ(popup.top, cursor.y + TooltipManager::kBelowCursor);  // below the pointer
  testing::WindowPicture picture(window_.tooltips()->popup());
  EXPECT_EQ(picture.width(), popup.right - popup.left);
  EXPECT_EQ(picture.pixel(0, 0), RGB(0, 0, 0));  // black outline
  EXPECT_EQ(picture.pixel(1, picture.height() - 2), RGB(255, 255, 204));  // pale yellow
  EXPECT_NE(::GetForegroundWindow(), window_.tooltips()->popup());
  // The pop-up and its timer live on the window's thread: no thread of their own.
  EXPECT_EQ(::GetWindowThreadProcessId(window_.tooltips()->popup(), nullptr), ::GetCurrentThreadId());

  rest(150, 80);  // off the control: hidden at once
  EXPECT_TRUE(testing::pumpUntil([&] { return !showing(); }, 2s));
}

TEST_F(TooltipTest, MovingToAnotherControlRestartsTheWait) {
  open(300, 300);
  addButton(10, 10, "Alpha");
  addButton(100, 10, "Beta");
  rest(150, 80);
  wait(150ms);
  rest(20, 20);
  wait(std::chrono::milliseconds(kDelay * 3 / 5));
  rest(110, 20);  // the wait on Alpha plus this one pass the delay together, but not on one control
  wait(std::chrono::milliseconds(kDelay * 3 / 5));
  EXPECT_FALSE(showing());
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  EXPECT_EQ(popupText(), "Beta");
  rest(20, 20);  // back along one axis only: a button's tip goes as soon as the cursor leaves it
  EXPECT_TRUE(testing::pumpUntil([&] { return !showing(); }, 2s));
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  EXPECT_EQ(popupText(), "Alpha");
}

TEST_F(TooltipTest, NoButtonTipShowsUnderAWindowStandingOverTheButton) {
  open(300, 300);
  addButton(10, 10, "Alpha");
  SkinnedWindow cover;
  SkinnedWindowArgs args;
  args.className = "SkinTooltipCover";
  args.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  args.x = 300;
  args.y = 300;
  args.width = 60;
  args.height = 60;
  ASSERT_TRUE(cover.create(args));
  cover.show();
  rest(150, 80);
  wait(100ms);
  rest(20, 20);
  wait(std::chrono::milliseconds(kDelay * 3));
  EXPECT_FALSE(showing()) << "the cursor rests on the other window";
  cover.destroy();
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  EXPECT_EQ(popupText(), "Alpha");
}

TEST_F(TooltipTest, AnEmptyTextShowsNothing) {
  open(300, 300);
  addButton(10, 10, "");
  rest(150, 80);
  wait(100ms);
  rest(20, 20);
  wait(std::chrono::milliseconds(kDelay * 3));
  EXPECT_FALSE(showing());
}

TEST_F(TooltipTest, NearTheBottomRightCornerItStaysOnScreen) {
  RECT desktop{};
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  open(desktop.right - 200, desktop.bottom - 100);
  addButton(160, 70, "A rather long tooltip text that needs room to the left of the cursor");
  rest(185, 88);
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  RECT popup{};
  ::GetWindowRect(window_.tooltips()->popup(), &popup);
  EXPECT_LE(popup.right, desktop.right);
  EXPECT_LE(popup.bottom, desktop.bottom);
  EXPECT_GE(popup.left, desktop.left);
  EXPECT_GT(popup.right - popup.left, 100);
}

TEST_F(TooltipTest, RectangleToolsHideOnceTheCursorMovedOnBothAxes) {
  open(300, 300);
  RECT area{100, 50, 190, 90};
  int id = window_.tooltips()->addRect(area, "Area");
  rest(150, 20);
  wait(100ms);
  rest(120, 60);
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  EXPECT_EQ(popupText(), "Area");
  rest(120, 70);  // one axis only: stays
  wait(200ms);
  EXPECT_TRUE(showing());
  rest(130, 75);
  EXPECT_TRUE(testing::pumpUntil([&] { return !showing(); }, 2s));
  window_.tooltips()->removeRect(id);
  wait(std::chrono::milliseconds(kDelay * 2));
  EXPECT_FALSE(showing());  // removed: never again
}

TEST_F(TooltipTest, AHiddenOwnerShowsNoRectangleTooltips) {
  open(300, 300);
  window_.tooltips()->addRect({0, 0, 200, 100}, "Area");
  window_.hide();
  rest(50, 50);
  wait(std::chrono::milliseconds(kDelay * 2));
  EXPECT_FALSE(showing());
}

TEST_F(TooltipTest, HideFromTheWindowThread) {
  open(300, 300);
  addButton(10, 10, "Alpha");
  rest(150, 80);
  wait(100ms);
  rest(20, 20);
  ASSERT_TRUE(testing::pumpUntil([&] { return showing(); }, 3s));
  window_.tooltips()->hide();
  EXPECT_TRUE(testing::pumpUntil([&] { return !showing(); }, 1s));
  window_.destroy();  // stops the tooltip thread, which destroys the pop-up
  EXPECT_EQ(window_.tooltips(), nullptr);
}

}  // namespace
}  // namespace orvane
