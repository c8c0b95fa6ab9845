#include "player/amp_window.h"

namespace orvane {

AmpWindow::~AmpWindow() { destroyWindow(); }

bool AmpWindow::create(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kAmpWindowClass;
  if (!registerClass(windowClass)) return false;
  // The top right corner of the work area, where it stays clear of a program's main window.
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  constexpr int kWidth = 420;
  constexpr int kHeight = 130;
  if (!createWindow(WS_EX_TOOLWINDOW, kAmpWindowClass, kAmpWindowTitle,
                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, work.right - kWidth - 8, work.top + 8,
                    kWidth, kHeight, nullptr, nullptr, instance)) {
    return false;
  }
  HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const struct {
    int id;
    int y;
    const char* text;
  } lines[] = {{kAmpTrackText, 8, "Not Playing"}, {kAmpStateText, 30, "Stopped"}, {kAmpAboutText, 56, kAmpAboutLine}};
  for (const auto& line : lines) {
    HWND child = ::CreateWindowExA(0, "STATIC", line.text, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 10, line.y,
                                   395, line.id == kAmpAboutText ? 36 : 18, hwnd(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(line.id)), instance, nullptr);
    ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  track_ = "Not Playing";
  state_ = "Stopped";
  return true;
}

void AmpWindow::show() {
  if (hwnd() == nullptr) return;
  ::ShowWindow(hwnd(), ::IsIconic(hwnd()) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(hwnd());
}

void AmpWindow::setText(int id, const std::string& text, std::string& shown) {
  if (hwnd() == nullptr || text == shown) return;
  shown = text;
  ::SetDlgItemTextA(hwnd(), id, text.c_str());
}

void AmpWindow::setTexts(const std::string& track, const std::string& state) {
  setText(kAmpTrackText, track, track_);
  setText(kAmpStateText, state, state_);
}

LRESULT AmpWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ::ShowWindow(hwnd(), SW_HIDE);
    return 0;
  }
  if (message == kAmpLookoutLooking) return lookoutLooking && lookoutLooking() ? 1 : 0;
  return WindowBase::handleMessage(message, wParam, lParam);
}

// The texts are static controls that paint themselves; the window shows the dialog face around them.
void AmpWindow::onPaint(HDC dc, const RECT& area) { ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE)); }

}  // namespace orvane
