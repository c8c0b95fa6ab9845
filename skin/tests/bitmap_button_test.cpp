// Bitmap buttons and the button bar under Wine: real windows driven with mouse messages, their
// drawing read back from the screen and through WM_PRINTCLIENT.
#include <gtest/gtest.h>

#include <thread>

#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

using skintest::SkinFolder;

constexpr COLORREF kBackdrop = RGB(50, 60, 70);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kTestMenu = 101;  // skin_test_menu.rc

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }

// A pixel of a window's client area as the screen shows it now.
COLORREF onScreen(HWND window, int x, int y) {
  const ScopedWindowDc dc(window);
  return ::GetPixel(dc.get(), x, y);
}

class ButtonWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skin_.writeBmp("Default", "T\\backdrop.bmp", 200, 100, skintest::solid(kBackdrop));
    // The normal image is a red square on the left with a mask that lets the backdrop show on the right.
    skin_.writeBmp("Default", "T\\Btn.bmp", 20, 10, [](int x, int) { return x < 10 ? kRed : RGB(0, 0, 0); });
    skin_.writeBmp("Default", "T\\Btn-mask.bmp", 20, 10,
                   [](int x, int) { return x < 10 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
    skin_.writeBmp("Default", "T\\Btn-m.bmp", 20, 10, skintest::solid(kGreen));
    skin_.writeBmp("Default", "T\\Btn-d.bmp", 20, 10, skintest::solid(kBlue));
    SkinnedWindowArgs args;
    args.className = "SkinButtonTest";
    args.exStyle = WS_EX_TOOLWINDOW;
    args.x = 100;
    args.y = 100;
    ASSERT_TRUE(window_.create(args));
    ASSERT_TRUE(window_.loadBackdrop("T\\backdrop.bmp"));
    window_.show();
  }

  // Row y of a button's picture at column x: on the screen, which a change of state draws at
  // once, and the same in what the window paints.
  COLORREF shown(const BitmapButton& button, int x, int y = 5) {
    const RECT r = button.rect();
    const COLORREF screen = onScreen(window_.hwnd(), r.left + x, r.top + y);
    EXPECT_EQ(testing::WindowPicture(window_.hwnd()).pixel(r.left + x, r.top + y), screen)
        << "the window paints it as it was drawn";
    return screen;
  }
  void paintNow() { ::UpdateWindow(window_.hwnd()); }
  // The window again, now with tooltips.
  void reopenWithTooltips(const char* className) {
    window_.destroy();
    SkinnedWindowArgs args;
    args.className = className;
    args.exStyle = WS_EX_TOOLWINDOW;
    args.tooltipDelay = 300;
    ASSERT_TRUE(window_.create(args));
  }
  bool nothingToPaint() { return !::GetUpdateRect(window_.hwnd(), nullptr, FALSE); }

  BitmapButton& addButton(int x, int y, bool repeats = false, int menuId = 0) {
    ButtonArgs args;
    args.x = x;
    args.y = y;
    args.image = "T\\Btn.bmp";
    args.clickValue = 42;
    args.rightClickValue = 7;
    args.repeats = repeats;
    args.menuId = menuId;
    return window_.buttons().addButton(args);
  }

  void send(UINT message, LPARAM where, WPARAM keys = 0) { ::SendMessageA(window_.hwnd(), message, keys, where); }
  void click(LPARAM down, LPARAM up) {
    send(WM_LBUTTONDOWN, down, MK_LBUTTON);
    send(WM_MOUSEMOVE, up, MK_LBUTTON);
    send(WM_LBUTTONUP, up);
  }
  POINT screenOf(int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(window_.hwnd(), &p);
    return p;
  }

  SkinFolder skin_;
  SkinnedWindow window_;
};

TEST_F(ButtonWindowTest, ClickOnlyWhenReleasedOverThePressedButton) {
  BitmapButton& a = addButton(10, 10);
  BitmapButton& b = addButton(50, 10);
  int aClicks = 0, bClicks = 0;
  std::uintptr_t value = 0;
  a.onClick = [&] { ++aClicks; };
  a.onClickValue = [&](std::uintptr_t v) { value = v; };
  b.onClick = [&] { ++bClicks; };
  struct Case {
    LPARAM down, up;
    int aClicks, bClicks;
    const char* shows;
  } cases[] = {
      {at(15, 15), at(16, 14), 1, 0, "pressed and released on the same button"},
      {at(10, 10), at(29, 19), 1, 0, "from its first pixel to its last"},
      {at(15, 15), at(30, 15), 0, 0, "released just past its right edge"},
      {at(15, 15), at(15, 20), 0, 0, "released just below it"},
      {at(9, 15), at(15, 15), 0, 0, "pressed just left of it"},
      {at(15, 15), at(150, 80), 0, 0, "released outside on the backdrop"},
      {at(15, 15), at(55, 15), 0, 0, "released over another button"},
      {at(150, 80), at(15, 15), 0, 0, "pressed on the backdrop, released on a button"},
  };
  for (const auto& c : cases) {
    aClicks = bClicks = 0;
    value = 0;
    click(c.down, c.up);
    EXPECT_EQ(aClicks, c.aClicks) << c.shows;
    EXPECT_EQ(bClicks, c.bClicks) << c.shows;
    EXPECT_EQ(value, c.aClicks == 1 ? 42u : 0u) << c.shows;
    EXPECT_NE(::GetCapture(), window_.hwnd()) << c.shows;
  }
}

TEST_F(ButtonWindowTest, RightClickUsesItsOwnHandlersWhenItHasThem) {
  BitmapButton& withRight = addButton(10, 10);
  BitmapButton& plain = addButton(50, 10);
  int clicks = 0, rightClicks = 0, plainClicks = 0;
  std::uintptr_t rightValue = 0;
  withRight.onClick = [&] { ++clicks; };
  withRight.onRightClick = [&] { ++rightClicks; };
  withRight.onRightClickValue = [&](std::uintptr_t v) { rightValue = v; };
  plain.onClick = [&] { ++plainClicks; };
  send(WM_RBUTTONDOWN, at(12, 12), MK_RBUTTON);
  send(WM_RBUTTONUP, at(12, 12));
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(rightValue, 7u);
  EXPECT_EQ(clicks, 0);
  send(WM_RBUTTONDOWN, at(52, 12), MK_RBUTTON);
  send(WM_RBUTTONUP, at(52, 12));
  EXPECT_EQ(plainClicks, 1);  // no right-click handler: the click handlers answer
}

TEST_F(ButtonWindowTest, DrawsTheImageOfItsStateComposedOverTheBackdrop) {
  BitmapButton& button = addButton(10, 10);
  paintNow();
  auto shown = [&](int x) { return this->shown(button, x); };
  EXPECT_EQ(shown(2), kRed);
  EXPECT_EQ(shown(15), kBackdrop);  // the mask lets the backdrop through
  send(WM_MOUSEMOVE, at(12, 12));
  EXPECT_EQ(button.state(), BitmapButton::kHover);
  EXPECT_EQ(shown(2), kGreen);
  send(WM_MOUSEMOVE, at(150, 80));
  EXPECT_EQ(button.state(), BitmapButton::kNormal);

  window_.buttons().setLatched(button);
  EXPECT_EQ(shown(2), kBlue);  // latched: the pressed image while normal
  send(WM_MOUSEMOVE, at(12, 12));
  EXPECT_EQ(shown(2), kBlue);  // and while hovered
  send(WM_LBUTTONDOWN, at(12, 12), MK_LBUTTON);
  EXPECT_EQ(button.state(), BitmapButton::kPressed);
  EXPECT_EQ(shown(2), kRed);  // and the normal image while pressed
  send(WM_LBUTTONUP, at(12, 12));
  window_.buttons().clearLatched(button);
  send(WM_MOUSEMOVE, at(150, 80));
  EXPECT_EQ(shown(2), kRed);

  // Held: pressed while over it, normal once off it, with the mouse captured throughout.
  send(WM_LBUTTONDOWN, at(12, 12), MK_LBUTTON);
  EXPECT_EQ(::GetCapture(), window_.hwnd());
  EXPECT_EQ(shown(2), kBlue);
  send(WM_MOUSEMOVE, at(150, 80), MK_LBUTTON);
  EXPECT_EQ(shown(2), kRed);
  EXPECT_EQ(::GetCapture(), window_.hwnd());
  send(WM_MOUSEMOVE, at(12, 12), MK_LBUTTON);
  EXPECT_EQ(shown(2), kBlue);
  send(WM_LBUTTONUP, at(150, 80));
  EXPECT_EQ(shown(2), kRed);
  EXPECT_NE(::GetCapture(), window_.hwnd());
}

TEST_F(ButtonWindowTest, AChangeOfStateDrawsThatButtonAloneAndLeavesNothingToPaint) {
  BitmapButton& a = addButton(10, 10);
  BitmapButton& b = addButton(50, 10);
  paintNow();
  constexpr COLORREF kMark = RGB(1, 2, 3);
  {
    // A mark on the screen over b and over the backdrop beside a: whatever draws there again wipes it.
    const ScopedWindowDc dc(window_.hwnd());
    const UniqueGdiObject brush(::CreateSolidBrush(kMark));
    const RECT marks[] = {b.rect(), RECT{10, 30, 30, 40}};
    for (const RECT& r : marks) ::FillRect(dc.get(), &r, static_cast<HBRUSH>(brush.get()));
  }
  const RECT aPlace = a.rect(), bPlace = b.rect();
  send(WM_MOUSEMOVE, at(12, 12));
  EXPECT_EQ(onScreen(window_.hwnd(), aPlace.left + 2, aPlace.top + 5), kGreen);
  EXPECT_TRUE(nothingToPaint()) << "drawn at once, nothing waits for a paint";
  EXPECT_EQ(onScreen(window_.hwnd(), bPlace.left + 2, bPlace.top + 5), kMark) << "b is left alone";
  send(WM_MOUSEMOVE, at(52, 12));
  EXPECT_EQ(onScreen(window_.hwnd(), aPlace.left + 2, aPlace.top + 5), kRed);
  EXPECT_EQ(onScreen(window_.hwnd(), bPlace.left + 2, bPlace.top + 5), kGreen);
  EXPECT_EQ(onScreen(window_.hwnd(), bPlace.right - 1, bPlace.bottom - 1), kGreen) << "b drawn whole";
  EXPECT_EQ(onScreen(window_.hwnd(), 20, 35), kMark) << "the backdrop beside the buttons is left alone";
  EXPECT_TRUE(nothingToPaint());
}

TEST_F(ButtonWindowTest, EachButtonIsATooltipAreaThatFollowsItAndGoesWithIt) {
  reopenWithTooltips("SkinButtonTipsTest");
  ASSERT_TRUE(window_.loadBackdrop("T\\backdrop.bmp"));
  window_.show();
  ButtonArgs first{.x = 10, .y = 10, .image = "T\\Btn.bmp", .tooltip = "First"};
  ButtonArgs second{.x = 50, .y = 10, .image = "T\\Btn.bmp", .tooltip = "Second"};
  BitmapButton& a = window_.buttons().addButton(first);
  BitmapButton& b = window_.buttons().addButton(second);
  const auto tipAt = [&](int x, int y) {
    std::string text = "(none)";
    window_.tooltips()->rectTextAt({x, y}, text);
    return text;
  };
  EXPECT_EQ(tipAt(10, 10), "First");
  EXPECT_EQ(tipAt(29, 19), "First");
  EXPECT_EQ(tipAt(30, 19), "(none)");
  EXPECT_EQ(tipAt(55, 15), "Second");

  window_.buttons().setDpi(144, window_.backdrop());
  EXPECT_EQ(a.rect().left, 15);
  EXPECT_EQ(a.rect().right, 45) << "its image scaled";
  EXPECT_EQ(tipAt(40, 20), "First") << "the tool scaled with it";
  EXPECT_EQ(window_.buttons().buttonAt({40, 20}), &a);
  window_.buttons().moveButton(b, {120, 60});
  EXPECT_EQ(tipAt(80, 20), "(none)");
  EXPECT_EQ(tipAt(125, 65), "Second");
  EXPECT_EQ(window_.buttons().buttonAt({125, 65}), &b);

  // Many added at once load their images together when the batch ends, each as if added alone.
  std::vector<BitmapButton*> batched;
  {
    const ButtonBar::ImageBatch batch(window_.buttons());
    for (int i = 0; i < 5; ++i) {  // at 144 DPI: 30 by 15 from (15 + 33 i, 45)
      ButtonArgs args{.x = 10 + 22 * i, .y = 30, .image = "T\\Btn.bmp", .tooltip = "Batched"};
      batched.push_back(&window_.buttons().addButton(args));
      EXPECT_EQ(batched.back()->rect().right, batched.back()->rect().left) << "no size while it waits";
    }
    EXPECT_EQ(tipAt(17, 47), "(none)");
  }
  paintNow();
  const testing::WindowPicture picture(window_.hwnd());
  for (const BitmapButton* button : batched) {
    const RECT r = button->rect();
    EXPECT_EQ(r.right - r.left, 30) << r.left;
    EXPECT_EQ(tipAt(r.left + 2, r.top + 2), "Batched");
    EXPECT_EQ(picture.pixel(r.left + 2, r.top + 2), kRed) << r.left;
    EXPECT_EQ(picture.pixel(r.left + 20, r.top + 2), kBackdrop) << r.left;
  }

  paintNow();
  window_.buttons().removeButton(&b);
  EXPECT_EQ(tipAt(125, 65), "(none)");
  EXPECT_EQ(window_.buttons().buttonAt({125, 65}), nullptr);
  paintNow();
  EXPECT_EQ(onScreen(window_.hwnd(), 125, 65), kBackdrop) << "the backdrop shows where it stood";
}

// Hover and pressed images are made when first shown: over the backdrop of that moment.
TEST_F(ButtonWindowTest, AnImageFirstShownAfterASkinReloadStandsOverTheNewBackdrop) {
  skin_.writeBmp("Default", "T\\Btn-m.bmp", 20, 10, [](int x, int) { return x < 10 ? kGreen : RGB(0, 0, 0); });
  skin_.writeBmp("Default", "T\\Btn-m-mask.bmp", 20, 10,
                 [](int x, int) { return x < 10 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
  BitmapButton& button = addButton(10, 10);
  auto shown = [&](int x) { return this->shown(button, x); };
  constexpr COLORREF kNewBackdrop = RGB(200, 180, 20);
  skin_.writeBmp("Default", "T\\backdrop.bmp", 200, 100, skintest::solid(kNewBackdrop));
  window_.reloadSkin();
  paintNow();
  EXPECT_EQ(shown(15), kNewBackdrop);
  send(WM_MOUSEMOVE, at(12, 12));
  ASSERT_EQ(button.state(), BitmapButton::kHover);
  EXPECT_EQ(shown(2), kGreen);
  EXPECT_EQ(shown(15), kNewBackdrop);
}

bool gMenuSeen = false;
bool gCapturedByWindow = false;
HWND gWindow = nullptr;
void CALLBACK closeMenu(HWND, UINT, UINT_PTR, DWORD) {
  HWND menu = ::FindWindowA("#32768", nullptr);
  if (menu != nullptr && ::IsWindowVisible(menu)) {
    gMenuSeen = true;
    gCapturedByWindow = ::GetCapture() == gWindow;
  }
  ::EndMenu();
}

TEST_F(ButtonWindowTest, MenuButtonOpensItsMenuInsteadOfCapturing) {
  BitmapButton& button = addButton(10, 10, false, kTestMenu);
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  gMenuSeen = gCapturedByWindow = false;
  gWindow = window_.hwnd();
  UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &closeMenu);
  send(WM_LBUTTONDOWN, at(12, 12), MK_LBUTTON);  // returns when the menu closes
  ::KillTimer(nullptr, timer);
  EXPECT_TRUE(gMenuSeen);
  EXPECT_FALSE(gCapturedByWindow);
  EXPECT_NE(::GetCapture(), window_.hwnd());
  EXPECT_NE(button.state(), BitmapButton::kPressed);
  send(WM_LBUTTONUP, at(12, 12));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonWindowTest, RepeatThreadKeepsClickingAHeldArrow) {
  BitmapButton& arrow = addButton(10, 40, /*repeats=*/true);
  BitmapButton& plain = addButton(50, 40);
  int repeats = 0, clicks = 0, plainClicks = 0;
  arrow.onRepeat = [&] { ++repeats; };
  arrow.onClick = [&] { ++clicks; };
  plain.onClick = [&] { ++plainClicks; };
  POINT cursor = screenOf(15, 45);
  ::SetCursorPos(cursor.x, cursor.y);
  send(WM_LBUTTONDOWN, at(15, 45), MK_LBUTTON);
  // Past the fifth tick the states come from the cursor, which still rests on the arrow.
  EXPECT_TRUE(testing::pumpUntil([&] { return repeats >= 8; }, std::chrono::seconds(5))) << repeats;
  EXPECT_EQ(clicks, 0);
  send(WM_LBUTTONUP, at(15, 45));
  EXPECT_EQ(clicks, 1);
  int after = repeats;
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(repeats, after);  // released: no more ticks

  cursor = screenOf(55, 45);
  ::SetCursorPos(cursor.x, cursor.y);
  send(WM_LBUTTONDOWN, at(55, 45), MK_LBUTTON);
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(plainClicks, 0);  // a button that does not repeat clicks only on release
  send(WM_LBUTTONUP, at(55, 45));
  EXPECT_EQ(plainClicks, 1);
  window_.destroy();  // joins the repeat thread
  EXPECT_EQ(window_.hwnd(), nullptr);
}

TEST_F(ButtonWindowTest, DraggingTheBackdropMovesTheWindow) {
  RECT before{};
  ::GetWindowRect(window_.hwnd(), &before);
  POINT start = screenOf(150, 80);
  ::SetCursorPos(start.x, start.y);
  send(WM_LBUTTONDOWN, at(150, 80), MK_LBUTTON);
  EXPECT_TRUE(window_.isMoving());
  ::SetCursorPos(start.x + 30, start.y + 20);
  send(WM_MOUSEMOVE, at(180, 100), MK_LBUTTON);
  send(WM_LBUTTONUP, at(150, 80));
  EXPECT_FALSE(window_.isMoving());
  RECT after{};
  ::GetWindowRect(window_.hwnd(), &after);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  EXPECT_NE(::GetCapture(), window_.hwnd());
}

TEST_F(ButtonWindowTest, ThreadsEndWhenTheWindowIsDestroyedDirectly) {
  reopenWithTooltips("SkinButtonThreadsTest");
  addButton(10, 10, /*repeats=*/true);
  ASSERT_NE(window_.tooltips(), nullptr);
  ::DestroyWindow(window_.hwnd());  // as DefWindowProc does on WM_CLOSE
  EXPECT_EQ(window_.hwnd(), nullptr);
  EXPECT_EQ(window_.tooltips(), nullptr);  // its thread has ended and destroyed the pop-up
  EXPECT_EQ(::FindWindowA("TTWindow", nullptr), nullptr);
}

TEST_F(ButtonWindowTest, SlidesToItsTargetTop) {
  window_.moveAndSize(100, 500, -1, -1);
  int calls = 0;
  window_.slideTo(400, [&](DWORD elapsed) {
    ++calls;
    return 500 - 25 * static_cast<int>(elapsed / 25 + 1);
  });
  RECT place{};
  ::GetWindowRect(window_.hwnd(), &place);
  EXPECT_EQ(place.top, 400);  // arrives exactly, not past it
  EXPECT_EQ(place.left, 100);
  EXPECT_GE(calls, 1);
  EXPECT_LE(calls, 4);
}

}  // namespace
}  // namespace orvane
