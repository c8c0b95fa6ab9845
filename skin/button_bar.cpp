#include "skin/button_bar.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/popup_menu.h"
#include "skin/tooltip_manager.h"

namespace orvane {

namespace {
POINT clientPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Keeps the filter from being entered again while it handles a message (a menu's own loop, a
// handler that pumps messages).
struct BusyGuard {
  explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyGuard() { flag_ = false; }
  bool& flag_;
};
}  // namespace

ButtonBar::~ButtonBar() {
  stopRepeating();
  removeAll();
}

void ButtonBar::attach(HWND window, HINSTANCE instance, HBITMAP backdrop, TooltipManager* tooltips) {
  window_ = window;
  instance_ = instance != nullptr ? instance : ::GetModuleHandleA(nullptr);
  backdrop_ = backdrop;
  tooltips_ = tooltips;
}

BitmapButton& ButtonBar::addButton(const ButtonArgs& args) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto button = std::make_unique<BitmapButton>(window_, instance_, backdrop_, nextId_++, args, dpi_);
  BitmapButton& added = *button;
  buttons_.push_back(std::move(button));
  if (tooltips_ != nullptr && added.hwnd() != nullptr) tooltips_->addTool(added.hwnd(), added.tooltip());
  if (args.repeats) startRepeating();
  return added;
}

void ButtonBar::reloadImages(HBITMAP backdrop) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  backdrop_ = backdrop;
  for (auto& b : buttons_) b->reloadImages(backdrop);
}

void ButtonBar::setDpi(int dpi, HBITMAP backdrop) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  backdrop_ = backdrop;
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  for (auto& b : buttons_) b->rescale(dpi_, backdrop);
}

void ButtonBar::removeButton(BitmapButton* button) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const auto& b) { return b.get() == button; });
  if (it == buttons_.end()) return;
  if (tooltips_ != nullptr) tooltips_->removeTool(button->hwnd());
  if (pressedButton_ == button) pressedButton_ = nullptr;
  buttons_.erase(it);
}

void ButtonBar::removeAll() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (tooltips_ != nullptr) {
    for (auto& b : buttons_) tooltips_->removeTool(b->hwnd());
  }
  pressedButton_ = nullptr;
  buttons_.clear();
}

void ButtonBar::setLatched(BitmapButton& button) { button.setLatched(true); }
void ButtonBar::clearLatched(BitmapButton& button) { button.setLatched(false); }

BitmapButton* ButtonBar::buttonAt(POINT client) {
  if (window_ == nullptr) return nullptr;
  HWND child = ::ChildWindowFromPointEx(window_, client, CWP_SKIPINVISIBLE);
  if (child == nullptr || child == window_) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& b : buttons_) {
    if (b->hwnd() == child) return b.get();
  }
  return nullptr;
}

bool ButtonBar::isButton(HWND child) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& b : buttons_) {
    if (b->hwnd() == child) return true;
  }
  return false;
}

void ButtonBar::updateStates(POINT client) {
  BitmapButton* under = buttonAt(client);
  bool held = leftPressed_ || rightPressed_;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& b : buttons_) {
    BitmapButton::State state = BitmapButton::kNormal;
    if (b.get() == under) {
      // While held, only the button the press began on shows pressed: releasing over another
      // button must not click it.
      if (!held) state = BitmapButton::kHover;
      else if (b.get() == pressedButton_) state = BitmapButton::kPressed;
    }
    b->setState(state);
  }
}

void ButtonBar::updateStatesFromCursor() {
  POINT cursor{};
  if (window_ == nullptr || !::GetCursorPos(&cursor)) return;
  ::ScreenToClient(window_, &cursor);
  updateStates(cursor);
}

void ButtonBar::press(bool left, POINT client) {
  BitmapButton* button = buttonAt(client);
  (left ? leftPressed_ : rightPressed_) = true;
  pressedButton_ = button;
  updateStates(client);
  if (left && button->menuId() != 0) {
    RECT place{};
    ::GetWindowRect(button->hwnd(), &place);
    showPopupMenu(instance_, button->menuId(), window_, {place.left, place.bottom});
    // The menu's loop took the release.
    leftPressed_ = false;
    pressedButton_ = nullptr;
    updateStatesFromCursor();
    return;
  }
  ::SetCapture(window_);
}

void ButtonBar::release(bool left, POINT client) {
  BitmapButton* under = buttonAt(client);
  bool clicked = under != nullptr && under == pressedButton_ && under->state() == BitmapButton::kPressed;
  (left ? leftPressed_ : rightPressed_) = false;
  if (!leftPressed_ && !rightPressed_) pressedButton_ = nullptr;
  updateStates(client);
  if (!leftPressed_ && !rightPressed_ && ::GetCapture() == window_) ::ReleaseCapture();
  // Last: a handler may close the window or change the buttons.
  if (clicked) {
    if (left) under->click();
    else under->rightClick();
  }
}

bool ButtonBar::filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_TIMER && wParam == kRepeatTimerId && repeating_) {
    if (!busy_) {
      BusyGuard guard(busy_);
      onRepeatTick();
    }
    result = 0;
    return true;
  }
  if (busy_ || window_ == nullptr) return false;
  BusyGuard guard(busy_);
  result = 0;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
      POINT p = clientPoint(lParam);
      if (buttonAt(p) == nullptr) return false;
      press(message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK, p);
      return true;
    }
    case WM_MOUSEMOVE: {
      updateStates(clientPoint(lParam));
      return leftPressed_ || rightPressed_;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      bool left = message == WM_LBUTTONUP;
      if (!(left ? leftPressed_ : rightPressed_)) return false;
      release(left, clientPoint(lParam));
      return true;
    }
    case WM_CAPTURECHANGED:
      if ((leftPressed_ || rightPressed_) && reinterpret_cast<HWND>(lParam) != window_) {
        // Capture taken away (another window, a system menu): the press is void.
        leftPressed_ = rightPressed_ = false;
        pressedButton_ = nullptr;
        updateStatesFromCursor();
      }
      return false;
    case WM_MOUSELEAVE:
      if (!leftPressed_ && !rightPressed_) updateStates({-1, -1});
      return false;
    default:
      return false;
  }
}

bool ButtonBar::drawItem(const DRAWITEMSTRUCT& item) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& b : buttons_) {
    if (b->hwnd() == item.hwndItem) {
      b->draw(item.hDC);
      return true;
    }
  }
  return false;
}

void ButtonBar::onRepeatTick() {
  ++tickCount_;
  // By window: a handler may remove buttons, so each is looked up again before it is clicked.
  std::vector<HWND> pressed;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    for (auto& b : buttons_) {
      if (b->repeats() && b->state() == BitmapButton::kPressed) pressed.push_back(b->hwnd());
    }
  }
  for (HWND window : pressed) {
    BitmapButton* button = nullptr;
    std::function<void()> repeat;
    {
      std::lock_guard<std::recursive_mutex> guard(lock_);
      for (auto& b : buttons_) {
        if (b->hwnd() == window) button = b.get();
      }
      if (button == nullptr) continue;
      repeat = button->onRepeat;
    }
    if (repeat) repeat();
    else button->click();
  }
  if (tickCount_ % kTicksPerStateUpdate == 0) updateStatesFromCursor();
}

void ButtonBar::startRepeating() {
  if (repeating_ || window_ == nullptr) return;
  repeating_ = ::SetTimer(window_, kRepeatTimerId, kRepeatMilliseconds, nullptr) != 0;
}

void ButtonBar::stopRepeating() {
  if (!repeating_) return;
  repeating_ = false;
  if (::IsWindow(window_)) ::KillTimer(window_, kRepeatTimerId);
}

}  // namespace orvane
