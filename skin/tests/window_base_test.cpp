// The window base under Wine: the object behind a window or dialog gets its messages, one paint
// routine answers WM_PAINT and WM_PRINTCLIENT, and a window without backdrop draws its own picture.
#include <gtest/gtest.h>

#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

constexpr UINT kAsk = WM_APP + 5;

class TestDialog : public WindowBase {
 public:
  bool initialised = false;
  bool destroyed = false;

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_INITDIALOG) {
      initialised = hwnd() != nullptr;
      return TRUE;
    }
    if (message == kAsk) return 1234;
    return WindowBase::handleMessage(message, wParam, lParam);
  }
  void onDestroyed() override { destroyed = true; }
};

TEST(WindowBase, DialogMessagesReachTheObject) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.createDialog(nullptr, MAKEINTRESOURCEA(103), nullptr));
  EXPECT_TRUE(dialog.initialised);
  EXPECT_EQ(::SendMessageA(dialog.hwnd(), kAsk, 0, 0), 1234);  // the answer travels back through DWLP_MSGRESULT
  EXPECT_EQ(::SendMessageA(dialog.hwnd(), WM_APP + 6, 0, 0), 0);  // unhandled: the dialog manager's default
  dialog.destroyWindow();
  EXPECT_TRUE(dialog.destroyed);
  EXPECT_EQ(dialog.hwnd(), nullptr);
}

// A window that paints itself entirely, as the Menu does: no backdrop, content drawn in code.
class PaintedWindow : public SkinnedWindow {
 public:
  COLORREF colour = RGB(10, 200, 30);
  int draws = 0;

 protected:
  void drawContent(HDC canvas) override {
    ++draws;
    UniqueGdiObject brush(::CreateSolidBrush(colour));
    RECT area{0, 0, canvasSize().cx, canvasSize().cy};
    ::FillRect(canvas, &area, static_cast<HBRUSH>(brush.get()));
  }
};

TEST(WindowBase, PaintAndPrintClientShowTheOffScreenPicture) {
  PaintedWindow window;
  SkinnedWindowArgs args;
  args.className = "SkinPaintedTest";
  args.exStyle = WS_EX_TOOLWINDOW;
  args.width = 60;
  args.height = 40;
  ASSERT_TRUE(window.create(args));
  window.redraw();
  EXPECT_EQ(testing::WindowPicture(window.hwnd()).pixel(30, 20), RGB(10, 200, 30));
  window.moveAndSize(-1, -1, 150, 90);  // the picture grows with the window
  EXPECT_EQ(window.canvasSize().cx, 150);
  window.colour = RGB(200, 10, 10);
  window.redraw();
  testing::WindowPicture picture(window.hwnd());
  EXPECT_EQ(picture.width(), 150);
  EXPECT_EQ(picture.pixel(140, 80), RGB(200, 10, 10));

  // A real paint goes through the same routine: the screen shows the picture.
  window.show();
  ::UpdateWindow(window.hwnd());
  HDC screen = ::GetDC(window.hwnd());
  EXPECT_EQ(::GetPixel(screen, 140, 80), RGB(200, 10, 10));
  ::ReleaseDC(window.hwnd(), screen);
  window.destroy();
  EXPECT_EQ(window.hwnd(), nullptr);
}

}  // namespace
}  // namespace orvane
