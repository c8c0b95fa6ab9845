// The "Level Meter" visual output: a small window with the peak level of each channel of the
// sound being played, falling back slowly; while no wave data comes it shows a turning hand and
// the time of day, so a silently played track still moves the picture.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/portable/pcm_sample.h"
#include "foundation/portable/visual_output_plugin.h"
#include "foundation/unique_handle.h"
#include "foundation/window_base.h"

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

void fillRect(HDC dc, const RECT& area, COLORREF colour) {
  if (area.right <= area.left) return;
  const orvane::UniqueGdiObject brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
}

void fillBar(HDC dc, int top, double level) {
  const int left = 24, right = kWidth - 8;
  fillRect(dc, RECT{left, top, right, top + 14}, RGB(24, 40, 24));
  const int lit = left + static_cast<int>((right - left) * std::clamp(level, 0.0, 1.0));
  const int yellowFrom = left + (right - left) * 3 / 4;
  fillRect(dc, RECT{left, top, std::min(lit, yellowFrom), top + 14}, RGB(40, 220, 60));
  fillRect(dc, RECT{yellowFrom, top, lit, top + 14}, RGB(240, 210, 40));
}

void drawClock(HDC dc) {
  const int cx = 30, cy = kHeight / 2, r = 22;
  {
    const orvane::UniqueGdiObject pen(::CreatePen(PS_SOLID, 2, RGB(40, 220, 60)));
    const orvane::ScopedSelectObject penSelected(dc, pen.get());
    const orvane::ScopedSelectObject brushSelected(dc, ::GetStockObject(NULL_BRUSH));
    ::Ellipse(dc, cx - r, cy - r, cx + r, cy + r);
    const double turn = (::GetTickCount() % 1000) / 1000.0 * 2 * 3.14159265358979;
    ::MoveToEx(dc, cx, cy, nullptr);
    ::LineTo(dc, cx + static_cast<int>(std::sin(turn) * (r - 4)), cy - static_cast<int>(std::cos(turn) * (r - 4)));
  }
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  char text[16];
  std::snprintf(text, sizeof(text), "%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
  RECT area{64, 0, kWidth, kHeight};
  ::DrawTextA(dc, text, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
}

// The meter's window. The levels come from the player's thread, the one the window lives on.
class LevelMeterWindow final : public orvane::WindowBase {
 public:
  ~LevelMeterWindow() override { destroyWindow(); }

  bool open() {
    WNDCLASSEXA windowClass{};
    windowClass.hInstance = thisLibrary;
    windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (!registerClass(windowClass)) return false;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, kWidth, kHeight};
    ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    if (!createWindow(WS_EX_TOOLWINDOW, kClassName, kTitle, style, 40, 40, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, thisLibrary)) {
      return false;
    }
    ::SetTimer(hwnd(), kTimerId, kTickMs, nullptr);
    return true;
  }

  void takePeaks(const double (&peak)[2]) {
    for (int c = 0; c < 2; ++c) levels_[c] = std::max(levels_[c], peak[c]);
    lastData_ = ::GetTickCount();
    haveData_ = true;
  }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_TIMER:
        for (double& l : levels_) l = std::max(0.0, l - kFallPerTick);
        haveData_ = haveData_ && ::GetTickCount() - lastData_ < kQuietMs;
        ::InvalidateRect(hwnd(), nullptr, FALSE);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_CLOSE:
        // The player owns the window's life; closing only puts it away until it is shown again.
        ::ShowWindow(hwnd(), SW_HIDE);
        return 0;
      default:
        return WindowBase::handleMessage(message, wParam, lParam);
    }
  }

  // Drawn whole into a picture first, so the 40 ms redraws do not flicker.
  void onPaint(HDC screen, const RECT&) override {
    const orvane::UniqueMemoryDc dc(::CreateCompatibleDC(screen));
    const orvane::UniqueBitmap picture(::CreateCompatibleBitmap(screen, kWidth, kHeight));
    if (!dc || !picture) return;
    const orvane::ScopedSelectObject pictureSelected(dc.get(), picture.get());
    const orvane::ScopedSelectObject fontSelected(dc.get(), ::GetStockObject(DEFAULT_GUI_FONT));
    RECT all{0, 0, kWidth, kHeight};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::SetBkMode(dc.get(), TRANSPARENT);
    ::SetTextColor(dc.get(), RGB(40, 220, 60));
    if (haveData_) {
      RECT l{6, 12, 22, 26}, r{6, 38, 22, 52};
      ::DrawTextA(dc.get(), "L", 1, &l, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      ::DrawTextA(dc.get(), "R", 1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      fillBar(dc.get(), 12, levels_[0]);
      fillBar(dc.get(), 38, levels_[1]);
    } else {
      drawClock(dc.get());
    }
    ::BitBlt(screen, 0, 0, kWidth, kHeight, dc.get(), 0, 0, SRCCOPY);
  }

 private:
  double levels_[2] = {};
  DWORD lastData_ = 0;
  bool haveData_ = false;
};

std::unique_ptr<LevelMeterWindow> meter;

}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL OpenVisualOutput(void) {
  if (meter != nullptr) return 1;
  try {
    auto opened = std::make_unique<LevelMeterWindow>();
    if (!opened->open()) return 0;
    meter = std::move(opened);
    return 1;
  } catch (...) {
    return 0;  // nothing leaves the plug-in's boundary
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowVisualOutput(int32_t shown) {
  if (meter != nullptr) ::ShowWindow(meter->hwnd(), shown != 0 ? SW_SHOWNOACTIVATE : SW_HIDE);
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL VisualOutputWaveData(const void* data, uint32_t bytes,
                                                               const CodecWaveFormat* format) {
  if (data == nullptr || format == nullptr || format->channels == 0) return;
  const unsigned bits = format->bitsPerSample;
  if (!orvane::isPcmSampleWidth(bits)) return;
  const unsigned frameBytes = format->channels * (bits / 8);
  const auto* p = static_cast<const std::uint8_t*>(data);
  double peak[2] = {};
  for (uint32_t at = 0; at + frameBytes <= bytes; at += frameBytes) {
    for (unsigned c = 0; c < format->channels; ++c) {
      const double v = std::fabs(orvane::readPcmSample(p + at + c * (bits / 8), bits));
      double& side = peak[c == 0 || format->channels == 1 ? 0 : 1];
      side = std::max(side, v);
    }
  }
  if (format->channels == 1) peak[1] = peak[0];
  if (meter != nullptr) meter->takePeaks(peak);
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL CloseVisualOutput(void) { meter.reset(); }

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
