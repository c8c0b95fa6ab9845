#include "skin/skinned_window.h"

#include <windowsx.h>

#include <algorithm>

#include "foundation/process.h"
#include "skin/skin_picture.h"

namespace orvane {

namespace {
constexpr DWORD kLongestSlide = 10000;
}  // namespace

SkinnedWindow::~SkinnedWindow() { destroy(); }

bool SkinnedWindow::create(const SkinnedWindowArgs& args) {
  if (hwnd() != nullptr || args.className == nullptr) return false;
  instance_ = args.instance != nullptr ? args.instance : ::GetModuleHandleA(nullptr);
  movesByBackdrop_ = args.movesByBackdrop;
  WNDCLASSEXA windowClass{};
  windowClass.style = args.classStyle;
  windowClass.hInstance = instance_;
  windowClass.hbrBackground = args.background != nullptr ? args.background
                                                          : static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  windowClass.hCursor = args.cursor != nullptr ? args.cursor : ::LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszMenuName = args.menuName;
  windowClass.hIcon = args.icon;
  windowClass.lpszClassName = args.className;
  if (!registerClass(windowClass)) return false;
  className_ = args.className;
  if (!createWindow(args.exStyle, args.className, args.title != nullptr ? args.title : "", args.style, args.x, args.y,
                    args.width, args.height, args.parent, nullptr, instance_)) {
    ::UnregisterClassA(className_.c_str(), instance_);
    className_.clear();
    return false;
  }
  shown_ = (args.style & WS_VISIBLE) != 0;
  makeCanvas(args.width, args.height);
  if (args.tooltipDelay > 0) tooltips_ = std::make_unique<TooltipManager>(hwnd(), args.tooltipDelay);
  buttons_.attach(hwnd(), instance_, nullptr, tooltips_.get());
  parts_.insert(parts_.begin(), &buttons_);
  return true;
}

void SkinnedWindow::makeCanvas(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (canvasDc_ && canvasOldBitmap_ != nullptr) ::SelectObject(canvasDc_.get(), canvasOldBitmap_);
  canvasDc_.reset();
  {
    ScopedWindowDc screen;
    canvas_.reset(::CreateCompatibleBitmap(screen.get(), width, height));
    canvasDc_.reset(::CreateCompatibleDC(screen.get()));
  }
  canvasSize_ = {0, 0};
  canvasOldBitmap_ = nullptr;
  if (!canvas_ || !canvasDc_) return;
  canvasOldBitmap_ = ::SelectObject(canvasDc_.get(), canvas_.get());
  canvasSize_ = {width, height};
  ::PatBlt(canvasDc_.get(), 0, 0, width, height, BLACKNESS);
}

void SkinnedWindow::show() {
  if (hwnd() == nullptr) return;
  ::ShowWindow(hwnd(), SW_SHOW);
  shown_ = true;
  minimised_ = false;
}

void SkinnedWindow::hide() {
  if (hwnd() == nullptr) return;
  ::ShowWindow(hwnd(), SW_HIDE);
  shown_ = false;
}

void SkinnedWindow::minimise() {
  if (hwnd() == nullptr) return;
  ::ShowWindow(hwnd(), SW_MINIMIZE);
  minimised_ = true;
  maximised_ = false;
}

void SkinnedWindow::maximise() {
  if (hwnd() == nullptr) return;
  ::ShowWindow(hwnd(), SW_MAXIMIZE);
  maximised_ = true;
  minimised_ = false;
  shown_ = true;
}

void SkinnedWindow::moveAndSize(int x, int y, int width, int height) {
  if (hwnd() == nullptr) return;
  RECT place{};
  ::GetWindowRect(hwnd(), &place);
  HWND parent = ::GetParent(hwnd());
  if (parent != nullptr && (::GetWindowLongA(hwnd(), GWL_STYLE) & WS_CHILD) != 0) {
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  }
  if (x == -1) x = place.left;
  if (y == -1) y = place.top;
  if (width == -1) width = place.right - place.left;
  if (height == -1) height = place.bottom - place.top;
  ::MoveWindow(hwnd(), x, y, width, height, TRUE);
  // A window drawn without a backdrop (the program paints it all) keeps a picture of its own size.
  if (!backdrop_ && (width != canvasSize_.cx || height != canvasSize_.cy)) {
    makeCanvas(width, height);
    redraw();
  }
}

void SkinnedWindow::stopThreads() {
  // They look at the window and its buttons, so they end before either goes.
  buttons_.stopRepeating();
  buttons_.attach(hwnd(), instance_, backdrop_.get(), nullptr);
  tooltips_.reset();
}

void SkinnedWindow::destroy() {
  stopThreads();
  buttons_.removeAll();
  parts_.clear();
  if (hwnd() != nullptr) {
    hide();
    destroyWindow();
  }
  if (!className_.empty()) {
    ::UnregisterClassA(className_.c_str(), instance_);
    className_.clear();
  }
  if (canvasDc_ && canvasOldBitmap_ != nullptr) ::SelectObject(canvasDc_.get(), canvasOldBitmap_);
  canvasOldBitmap_ = nullptr;
  canvasDc_.reset();
  canvas_.reset();
  backdrop_.reset();
}

bool SkinnedWindow::loadBackdrop(const char* skinFileName) {
  backdropName_ = skinFileName != nullptr ? skinFileName : "";
  UniqueBitmap picture = loadPicture(skinFilePath(skinFileName).c_str());
  if (!picture) return false;
  SIZE size = bitmapSize(picture.get());
  backdrop_ = std::move(picture);
  makeCanvas(size.cx, size.cy);
  moveAndSize(-1, -1, size.cx, size.cy);
  buttons_.attach(hwnd(), instance_, backdrop_.get(), tooltips_.get());
  redraw();
  return true;
}

bool SkinnedWindow::applySkinRegion(const char* skinFileName) {
  regionName_ = skinFileName != nullptr ? skinFileName : "";
  return applyRegion(hwnd(), skinFilePath(skinFileName).c_str());
}

void SkinnedWindow::reloadSkin() {
  // Copies: loading records the names again.
  const std::string backdrop = backdropName_, region = regionName_;
  if (!backdrop.empty()) loadBackdrop(backdrop.c_str());
  if (!region.empty()) applySkinRegion(region.c_str());
  buttons_.reloadImages(backdrop_.get());
  onSkinReloaded();
  redraw();
}

std::vector<ColourValue> SkinnedWindow::readSkinColours(const char* skinFileName,
                                                        const std::vector<ColourValue>& defaults) {
  bool found = false;
  std::vector<ColourValue> colours = readColours(skinFilePath(skinFileName).c_str(), defaults.size(),
                                                 defaults.empty() ? 0 : defaults.front(), &found);
  return found ? colours : defaults;
}

void SkinnedWindow::addPart(WindowPart* part) {
  if (part != nullptr && std::find(parts_.begin(), parts_.end(), part) == parts_.end()) parts_.push_back(part);
}

void SkinnedWindow::removePart(WindowPart* part) { parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end()); }

void SkinnedWindow::redraw(const RECT* area) {
  if (canvasDc_) {
    HDC dc = canvasDc_.get();
    if (backdrop_) {
      UniqueMemoryDc source(::CreateCompatibleDC(dc));
      ScopedSelectObject select(source.get(), backdrop_.get());
      ::BitBlt(dc, 0, 0, canvasSize_.cx, canvasSize_.cy, source.get(), 0, 0, SRCCOPY);
    } else {
      ::PatBlt(dc, 0, 0, canvasSize_.cx, canvasSize_.cy, BLACKNESS);
    }
    for (WindowPart* part : parts_) part->draw(dc);
    drawContent(dc);
  }
  if (hwnd() != nullptr) ::InvalidateRect(hwnd(), area, FALSE);
}

void SkinnedWindow::onPaint(HDC dc, const RECT& area) {
  if (!canvasDc_) return;
  ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvasDc_.get(), area.left,
           area.top, SRCCOPY);
  buttons_.paint(dc);
}

void SkinnedWindow::slideTo(int targetTop, const std::function<int(DWORD elapsed)>& topAfter,
                            DWORD stepMilliseconds) {
  if (hwnd() == nullptr || !topAfter) return;
  RECT place{};
  ::GetWindowRect(hwnd(), &place);
  int start = place.top;
  bool upwards = targetTop < start;
  DWORD began = ::GetTickCount();
  int top = start;
  while (top != targetTop && hwnd() != nullptr) {
    ::Sleep(stepMilliseconds);
    DWORD elapsed = ::GetTickCount() - began;
    top = topAfter(elapsed);
    // A curve that never arrives must not hold the window thread for ever.
    if ((upwards ? top <= targetTop : top >= targetTop) || elapsed > kLongestSlide) top = targetTop;
    ::SetWindowPos(hwnd(), nullptr, place.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpMessages();
  }
}

void SkinnedWindow::beginMove() {
  if (hwnd() == nullptr) return;
  ::GetCursorPos(&moveCursor_);
  RECT place{};
  ::GetWindowRect(hwnd(), &place);
  moveOrigin_ = {place.left, place.top};
  moving_ = true;
  ::SetCapture(hwnd());
}

void SkinnedWindow::endMove() {
  if (!moving_) return;
  moving_ = false;
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
}

LRESULT SkinnedWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    // Closed by the system or the program's own DestroyWindow: the threads end with the window.
    stopThreads();
    shown_ = false;
  }
  if (message == WM_MOUSEMOVE && !trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
    trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
  } else if (message == WM_MOUSELEAVE) {
    trackingLeave_ = false;
  }
  if (!moving_) {
    // A copy: a part's handler may add or remove parts.
    std::vector<WindowPart*> parts = parts_;
    for (WindowPart* part : parts) {
      LRESULT result = 0;
      if (std::find(parts_.begin(), parts_.end(), part) == parts_.end()) continue;
      if (part->filterMessage(hwnd(), message, wParam, lParam, result)) return result;
      if (hwnd() == nullptr) return 0;
    }
  }
  return onMessage(message, wParam, lParam);
}

LRESULT SkinnedWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_LBUTTONDOWN:
      if (movesByBackdrop_) {
        beginMove();
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (moving_) {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        ::SetWindowPos(hwnd(), nullptr, moveOrigin_.x + cursor.x - moveCursor_.x, moveOrigin_.y + cursor.y - moveCursor_.y,
                       0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      if (moving_) {
        endMove();
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      moving_ = false;
      break;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) minimised_ = true;
      else if (wParam == SIZE_MAXIMIZED) maximised_ = true, minimised_ = false;
      else if (wParam == SIZE_RESTORED) maximised_ = minimised_ = false;
      break;
    default:
      break;
  }
  return WindowBase::handleMessage(message, wParam, lParam);
}

}  // namespace orvane
