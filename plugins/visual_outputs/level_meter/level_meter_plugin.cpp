// The "Level Meter" visual output: a small window with the peak level of each channel of the
// sound being played, falling back slowly; while no wave data comes it shows a turning hand and
// the time of day, so a silently played track still moves the picture.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/portable/visual_output_plugin.h"

namespace {

constexpr char kClassName[] = "OrvaneLevelMeter";
constexpr char kTitle[] = "Orvane Level Meter";
constexpr int kWidth = 200;
constexpr int kHeight = 64;
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTickMs = 40;
constexpr DWORD kQuietMs = 500;  // no wave data for this long: the clock picture
constexpr double kFallPerTick = 0.06;

HINSTANCE thisLibrary = nullptr;
HWND window = nullptr;
double levels[2] = {};
DWORD lastData = 0;
bool haveData = false;

double sampleAt(const unsigned char* p, unsigned bits) {
  switch (bits) {
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0;
    case 16: return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                                 static_cast<std::uint32_t>(p[2]) << 24);
      return v / 2147483648.0;
    }
    case 32: {
      std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                                 static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
      return v / 2147483648.0;
    }
    default: return 0;
  }
}

void fillBar(HDC dc, int top, double level) {
  const int left = 24, right = kWidth - 8;
  RECT back{left, top, right, top + 14};
  HBRUSH dark = ::CreateSolidBrush(RGB(24, 40, 24));
  ::FillRect(dc, &back, dark);
  ::DeleteObject(dark);
  const int lit = left + static_cast<int>((right - left) * std::clamp(level, 0.0, 1.0));
  const int yellowFrom = left + (right - left) * 3 / 4;
  RECT green{left, top, std::min(lit, yellowFrom), top + 14};
  RECT yellow{yellowFrom, top, lit, top + 14};
  HBRUSH g = ::CreateSolidBrush(RGB(40, 220, 60));
  HBRUSH y = ::CreateSolidBrush(RGB(240, 210, 40));
  if (green.right > green.left) ::FillRect(dc, &green, g);
  if (yellow.right > yellow.left) ::FillRect(dc, &yellow, y);
  ::DeleteObject(g);
  ::DeleteObject(y);
}

void drawClock(HDC dc) {
  const int cx = 30, cy = kHeight / 2, r = 22;
  HPEN pen = ::CreatePen(PS_SOLID, 2, RGB(40, 220, 60));
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
  const double turn = (::GetTickCount() % 1000) / 1000.0 * 2 * 3.14159265358979;
  ::MoveToEx(dc, cx, cy, nullptr);
  ::LineTo(dc, cx + static_cast<int>(std::sin(turn) * (r - 4)), cy - static_cast<int>(std::cos(turn) * (r - 4)));
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof(text), "%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
  RECT area{64, 0, kWidth, kHeight};
  ::DrawTextA(dc, text, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
}

void draw(HDC screen) {
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ oldPicture = ::SelectObject(dc, picture);
  RECT all{0, 0, kWidth, kHeight};
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, RGB(40, 220, 60));
  HGDIOBJ oldFont = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
  if (haveData) {
    RECT l{6, 12, 22, 26}, r{6, 38, 22, 52};
    ::DrawTextA(dc, "L", 1, &l, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    ::DrawTextA(dc, "R", 1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    fillBar(dc, 12, levels[0]);
    fillBar(dc, 38, levels[1]);
  } else {
    drawClock(dc);
  }
  ::BitBlt(screen, 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY);
  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldPicture);
  ::DeleteObject(picture);
  ::DeleteDC(dc);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      for (double& l : levels) l = std::max(0.0, l - kFallPerTick);
      haveData = haveData && ::GetTickCount() - lastData < kQuietMs;
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      draw(::BeginPaint(hwnd, &ps));
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      draw(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      // The player owns the window's life; closing only puts it away until it is shown again.
      ::ShowWindow(hwnd, SW_HIDE);
      return 0;
    default:
      return ::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL OpenVisualOutput(void) {
  if (window != nullptr) return 1;
  WNDCLASSA wc{};
  wc.lpfnWndProc = windowProc;
  wc.hInstance = thisLibrary;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  ::RegisterClassA(&wc);  // already registered on a second opening
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT frame{0, 0, kWidth, kHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
  window = ::CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, kTitle, style, 40, 40, frame.right - frame.left,
                             frame.bottom - frame.top, nullptr, nullptr, thisLibrary, nullptr);
  if (window == nullptr) return 0;
  levels[0] = levels[1] = 0;
  haveData = false;
  ::SetTimer(window, kTimerId, kTickMs, nullptr);
  return 1;
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowVisualOutput(int32_t shown) {
  if (window != nullptr) ::ShowWindow(window, shown != 0 ? SW_SHOWNOACTIVATE : SW_HIDE);
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL VisualOutputWaveData(const void* data, uint32_t bytes,
                                                               const CodecWaveFormat* format) {
  if (data == nullptr || format == nullptr || format->channels == 0) return;
  const unsigned bits = format->bitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return;
  const unsigned frameBytes = format->channels * (bits / 8);
  const auto* p = static_cast<const unsigned char*>(data);
  double peak[2] = {};
  for (uint32_t at = 0; at + frameBytes <= bytes; at += frameBytes) {
    for (unsigned c = 0; c < format->channels; ++c) {
      const double v = std::fabs(sampleAt(p + at + c * (bits / 8), bits));
      double& side = peak[c == 0 || format->channels == 1 ? 0 : 1];
      side = std::max(side, v);
    }
  }
  if (format->channels == 1) peak[1] = peak[0];
  for (int c = 0; c < 2; ++c) levels[c] = std::max(levels[c], peak[c]);
  lastData = ::GetTickCount();
  haveData = true;
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL CloseVisualOutput(void) {
  if (window == nullptr) return;
  ::DestroyWindow(window);
  window = nullptr;
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowAboutOptionsPage(void) {
  ::MessageBoxA(nullptr,
                "Orvane Level Meter\r\n\r\nShows the peak level of each channel of the track being played. "
                "While a track gives no sound to measure, a turning hand and the time of day are shown.\r\n\r\nKelmora",
                "About Orvane Level Meter", MB_OK | MB_ICONINFORMATION);
}

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) thisLibrary = instance;
  return TRUE;
}
