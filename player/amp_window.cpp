#include "player/amp_window.h"

namespace orvane {

AmpWindow::~AmpWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

bool AmpWindow::create(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = &AmpWindow::procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kAmpWindowClass;
  ::RegisterClassA(&wc);
  // The top right corner of the work area, where it stays clear of a program's main window.
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  constexpr int kWidth = 420;
  constexpr int kHeight = 130;
  window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, kAmpWindowClass, kAmpWindowTitle,
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, work.right - kWidth - 8,
                              work.top + 8, kWidth, kHeight, nullptr, nullptr, instance, this);
  if (window_ == nullptr) return false;
  HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const struct {
    int id;
    int y;
    const char* text;
  } lines[] = {{kAmpTrackText, 8, "Not Playing"}, {kAmpStateText, 30, "Stopped"}, {kAmpAboutText, 56, kAmpAboutLine}};
  for (const auto& line : lines) {
    HWND child = ::CreateWindowExA(0, "STATIC", line.text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 10, line.y,
                                   395, line.id == kAmpAboutText ? 36 : 18, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(line.id)), instance, nullptr);
    ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  track_ = "Not Playing";
  state_ = "Stopped";
  return true;
}

void AmpWindow::show() {
  if (window_ == nullptr) return;
  ::ShowWindow(window_, ::IsIconic(window_) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(window_);
}

void AmpWindow::setText(int id, const std::string& text, std::string& shown) {
  if (window_ == nullptr || text == shown) return;
  shown = text;
  ::SetDlgItemTextA(window_, id, text.c_str());
}

void AmpWindow::setTexts(const std::string& track, const std::string& state) {
  setText(kAmpTrackText, track, track_);
  setText(kAmpStateText, state, state_);
}

LRESULT CALLBACK AmpWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<AmpWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->window_ = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<AmpWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT AmpWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_;
  switch (message) {
    case WM_CLOSE:
      ::ShowWindow(window, SW_HIDE);
      return 0;
    case WM_NCDESTROY:
      ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      break;
    default:
      break;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace orvane
