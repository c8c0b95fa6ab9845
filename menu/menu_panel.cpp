#include "menu/menu_panel.h"

#include <windowsx.h>

#include "menu/message_loop.h"

namespace orvane {
namespace {
constexpr UINT_PTR kPanelTimer = 1;
}  // namespace

ScreenBox menuWorkArea() {
  RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right, area.bottom};
}

UniqueFont makePanelFont() {
  return UniqueFont(::CreateFontA(14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
}

bool MenuPanel::open(HINSTANCE instance, const PanelAnchor& anchor, const ScreenBox& workArea) {
  SkinnedWindowArgs args;
  args.className = spec_.className;
  args.instance = instance;
  args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  args.style = WS_POPUP;
  args.x = anchor.menuLeft + anchor.menuWidth;
  args.y = anchor.rowTop;
  args.width = 300;
  args.height = 200;
  args.movesByBackdrop = false;
  args.tooltipDelay = 500;
  if (!create(args)) return false;
  recaptureMessage_ = ::RegisterWindowMessageA("OrvaneMenuPanelRecapture");
  if (spec_.backdrop != nullptr) loadBackdrop(spec_.backdrop);
  if (spec_.region != nullptr) applySkinRegion(spec_.region);
  if (!build()) {
    destroy();
    return false;
  }
  const SIZE size = canvasSize();
  const ScreenPoint place = panelPlace(anchor, size.cx, size.cy, workArea, spec_.placement);
  moveAndSize(place.x, place.y, size.cx, size.cy);
  redraw();
  show();
  ::SetForegroundWindow(hwnd());
  open_ = true;
  onOpened();
  ::SetTimer(hwnd(), kPanelTimer, spec_.timerMilliseconds, nullptr);
  takeCapture();
  return true;
}

void MenuPanel::runLoop() {
  runMessagesWhile([this] { return open_ && hwnd() != nullptr; }, hwnd());
  close();
  freeContent();
  destroy();
}

void MenuPanel::close() {
  if (!open_) return;
  open_ = false;
  if (hwnd() == nullptr) return;
  hide();
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
  ::KillTimer(hwnd(), kPanelTimer);
}

void MenuPanel::closeWithMenu() {
  closesMenu_ = true;
  close();
}

void MenuPanel::takeCapture() {
  if (open_ && !suspended_ && hwnd() != nullptr && ::GetCapture() != hwnd()) ::SetCapture(hwnd());
}

void MenuPanel::withoutCapture(const std::function<void()>& work) {
  const bool wasSuspended = suspended_;
  suspended_ = true;
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
  if (work) work();
  suspended_ = wasSuspended;
  if (open_ && hwnd() != nullptr) ::SetForegroundWindow(hwnd());
  takeCapture();
}

bool MenuPanel::isPanelWindow(HWND window) const {
  return window != nullptr && (window == hwnd() || ::IsChild(hwnd(), window));
}

LRESULT MenuPanel::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (recaptureMessage_ != 0 && message == recaptureMessage_) {
    takeCapture();
    return 0;
  }
  switch (message) {
    case WM_TIMER:
      if (wParam == kPanelTimer) {
        if (!open_ || suspended_) return 0;
        if (!isPanelWindow(::GetForegroundWindow())) {
          close();
          return 0;
        }
        onTick();
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      if (!open_ || suspended_) break;
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ::ClientToScreen(hwnd(), &point);
      if (!isPanelWindow(::WindowFromPoint(point))) {
        close();
        return 0;
      }
      break;
    }
    case WM_CAPTURECHANGED:
      // The button bar lets the capture go after a click; the panel takes it back once the
      // message that released it is done.
      if (open_ && !suspended_ && reinterpret_cast<HWND>(lParam) != hwnd()) {
        ::PostMessageA(hwnd(), recaptureMessage_, 0, 0);
      }
      break;
    default:
      break;
  }
  return onPanelMessage(message, wParam, lParam);
}

LRESULT MenuPanel::onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return SkinnedWindow::onMessage(message, wParam, lParam);
}

}  // namespace orvane
