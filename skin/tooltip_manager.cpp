#include "skin/tooltip_manager.h"

#include <algorithm>
#include <cstring>

#include "foundation/unique_handle.h"
#include "foundation/window_base.h"

namespace orvane {

namespace {

constexpr const char* kPopupClass = "TTWindow";
constexpr UINT_PTR kPollTimer = 1;
constexpr COLORREF kPaleYellow = 0xCCFFFF;

UniqueFont makeTooltipFont() {
  return UniqueFont(::CreateFontA(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

}  // namespace

// The pop-up: a pale yellow box with a black outline and its text at (2, 2). Its timer drives the
// manager's look at the cursor.
class TooltipManager::Popup : public WindowBase {
 public:
  explicit Popup(TooltipManager& manager) : manager_(manager) {}

  bool make() {
    WNDCLASSEXA windowClass{};
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPopupClass;
    if (!registerClass(windowClass)) return false;
    font_ = makeTooltipFont();
    if (!createWindow(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, 100, 100, 50, 50, nullptr,
                      nullptr, nullptr)) {
      return false;
    }
    return ::SetTimer(hwnd(), kPollTimer, kPollMilliseconds, nullptr) != 0;
  }
  HFONT font() const { return font_.get(); }

 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    if (message == WM_TIMER && wParam == kPollTimer) {
      manager_.poll();
      return 0;
    }
    return WindowBase::handleMessage(message, wParam, lParam);
  }
  void onPaint(HDC dc, const RECT&) override {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    UniqueGdiObject brush(::CreateSolidBrush(kPaleYellow));
    {
      ScopedSelectObject selectBrush(dc, brush.get());
      ScopedSelectObject selectPen(dc, ::GetStockObject(BLACK_PEN));
      ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
    }
    char text[512] = {};
    ::GetWindowTextA(hwnd(), text, sizeof(text));
    ScopedSelectObject selectFont(dc, font_.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::TextOutA(dc, 2, 2, text, static_cast<int>(std::strlen(text)));
  }

 private:
  TooltipManager& manager_;
  UniqueFont font_;
};

TooltipManager::TooltipManager(HWND owner, DWORD delayMilliseconds)
    : owner_(owner), delay_(delayMilliseconds), restStart_(::GetTickCount()), popup_(std::make_unique<Popup>(*this)) {
  if (!popup_->make()) popup_->destroyWindow();
}

// The pop-up goes with its timer (a window's timers end with it).
TooltipManager::~TooltipManager() = default;

HWND TooltipManager::popup() const { return popup_->hwnd(); }

void TooltipManager::addTool(HWND control, const std::string& text) {
  for (auto& t : tools_) {
    if (t.control == control && control != nullptr) {
      t.text = text;
      return;
    }
  }
  tools_.push_back({control, {}, 0, text});
}

int TooltipManager::addRect(const RECT& area, const std::string& text) {
  int id = nextRectId_++;
  tools_.push_back({nullptr, area, id, text});
  return id;
}

int TooltipManager::addArea(const RECT& area, const std::string& text) {
  int id = nextRectId_++;
  tools_.push_back({nullptr, area, id, text, true});
  return id;
}

void TooltipManager::moveRect(int id, const RECT& area) {
  for (Tool& t : tools_) {
    if (t.control == nullptr && t.id == id) t.area = area;
  }
}

void TooltipManager::setText(HWND control, const std::string& text) { addTool(control, text); }

void TooltipManager::removeTool(HWND control) {
  auto it = std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return t.control == control; });
  if (it == tools_.end()) return;
  int index = static_cast<int>(it - tools_.begin());
  tools_.erase(it);
  if (shownTool_ == index) hideRequested_ = true;
  currentTool_ = shownTool_ = -1;
}

void TooltipManager::removeRect(int id) {
  auto it = std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return t.control == nullptr && t.id == id; });
  if (it == tools_.end()) return;
  int index = static_cast<int>(it - tools_.begin());
  tools_.erase(it);
  if (shownTool_ == index) hideRequested_ = true;
  currentTool_ = shownTool_ = -1;
}

void TooltipManager::removeAll() {
  tools_.clear();
  if (shownTool_ >= 0) hideRequested_ = true;
  currentTool_ = shownTool_ = -1;
}

void TooltipManager::hide() {
  if (shownTool_ >= 0) hideRequested_ = true;
  shownTool_ = -1;
  currentTool_ = -1;
  restStart_ = ::GetTickCount();
  hidePopup();
}

bool TooltipManager::rectTextAt(POINT client, std::string& text) const {
  for (const Tool& t : tools_) {
    if (t.control == nullptr && ::PtInRect(&t.area, client)) {
      text = t.text;
      return true;
    }
  }
  return false;
}

bool TooltipManager::isShowing() const {
  HWND shown = popup();
  return shown != nullptr && ::IsWindowVisible(shown);
}

POINT TooltipManager::placement(POINT cursor, SIZE popupSize, int textHeight, const RECT& desktop) {
  // Below the pointer, as system tooltips stand, so the pop-up covers neither the control nor
  // the row above it; above the pointer only where there is no room below.
  POINT place{std::max<LONG>(cursor.x, 0), cursor.y + kBelowCursor};
  if (place.y + popupSize.cy > desktop.bottom) place.y = cursor.y - (textHeight + 14);
  if (place.y < 0) place.y = 32;
  if (place.x + popupSize.cx > desktop.right) place.x = desktop.right - popupSize.cx;
  if (place.y + popupSize.cy > desktop.bottom) place.y = desktop.bottom - popupSize.cy;
  return place;
}

void TooltipManager::hidePopup() {
  if (HWND shown = popup()) ::ShowWindow(shown, SW_HIDE);
}

void TooltipManager::showTool(const std::string& text, POINT cursor) {
  HWND popup = this->popup();
  if (popup == nullptr) return;
  ::SetWindowTextA(popup, text.c_str());
  SIZE extent{0, 0};
  if (ScopedWindowDc dc(popup); dc) {
    UniqueFont font = makeTooltipFont();
    ScopedSelectObject select(dc.get(), font.get());
    ::GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  }
  SIZE size{extent.cx + 6, extent.cy + 4};
  RECT desktop{};
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  POINT place = placement(cursor, size, extent.cy, desktop);
  HWND front = ::GetForegroundWindow();
  ::SetWindowPos(popup, HWND_TOPMOST, place.x, place.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::InvalidateRect(popup, nullptr, TRUE);
  if (front != nullptr && ::GetForegroundWindow() != front) ::SetForegroundWindow(front);
}

void TooltipManager::poll() {
  POINT cursor{};
  if (!::GetCursorPos(&cursor)) return;
  POINT client = cursor;
  ::ScreenToClient(owner_, &client);
  // A hidden or minimised owner has nothing under the cursor, rectangles included.
  bool ownerShown = ::IsWindowVisible(owner_) && !::IsIconic(owner_);
  HWND childUnder = ownerShown ? ::ChildWindowFromPointEx(owner_, client, CWP_SKIPINVISIBLE) : nullptr;
  if (childUnder == owner_) childUnder = nullptr;

  bool hideNow = false;
  bool showNow = false;
  std::string text;
  {
    const DWORD now = ::GetTickCount();
    if (hideRequested_) {
      hideNow = true;
      hideRequested_ = false;
    }
    if (shownTool_ >= 0) {
      bool leave = shownControl_ != nullptr ? childUnder != shownControl_
                   : shownLeavesByArea_     ? !ownerShown || childUnder != nullptr || !::PtInRect(&shownArea_, client)
                                            : (cursor.x != shownAt_.x && cursor.y != shownAt_.y);
      if (leave) {
        hideNow = true;
        shownTool_ = -1;
        restStart_ = now;
      }
    } else {
      int under = -1;
      for (int i = 0; i < static_cast<int>(tools_.size()); ++i) {
        const Tool& t = tools_[i];
        bool hit = t.control != nullptr ? t.control == childUnder
                                        : ownerShown && (!t.leavesByArea || childUnder == nullptr) &&
                                              ::PtInRect(&t.area, client) != FALSE;
        if (hit) {
          under = i;
          break;
        }
      }
      if (under < 0) {
        currentTool_ = -1;
        restStart_ = now;
      } else if (under != currentTool_) {
        currentTool_ = under;
        restStart_ = now;
      } else if (now - restStart_ > delay_) {
        const Tool& t = tools_[under];
        // Nothing stands over the control. The skin's controls pass the mouse to the owner, so
        // on the owner's thread the point finds the owner itself.
        const HWND top = ::WindowFromPoint(cursor);
        bool ready = t.control != nullptr ? ::IsWindowVisible(t.control) && (top == t.control || top == owner_)
                                          : !t.leavesByArea || top == owner_;
        if (ready) {
          shownTool_ = under;
          shownControl_ = t.control;
          shownArea_ = t.area;
          shownLeavesByArea_ = t.leavesByArea;
          shownAt_ = cursor;
          text = t.text;
          // An empty text shows nothing but still counts as shown, so it is not retried every pass.
          showNow = !text.empty();
        }
      }
    }
  }
  if (hideNow) hidePopup();
  if (showNow) showTool(text, cursor);
}

}  // namespace orvane
