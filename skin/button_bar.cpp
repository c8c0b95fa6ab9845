#include "skin/button_bar.h"

#include <windowsx.h>

#include <algorithm>
#include <atomic>

#include "foundation/portable/parts_at_once.h"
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
  if (tooltips != tooltips_) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    for (Entry& e : buttons_) e.tip = 0;  // the last manager's
  }
  tooltips_ = tooltips;
}

BitmapButton& ButtonBar::addButton(const ButtonArgs& args) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  buttons_.push_back({std::make_unique<BitmapButton>(window_, nextId_++, args, dpi_)});
  Entry& entry = buttons_.back();
  BitmapButton& added = *entry.button;
  if (batching_ > 0) {
    entry.waiting = true;
  } else {
    added.reloadImages(backdrop_);
    showNew(entry);
  }
  if (args.repeats) startRepeating();
  return added;
}

void ButtonBar::showNew(Entry& entry) {
  const RECT place = entry.button->rect();
  if (tooltips_ != nullptr) entry.tip = tooltips_->addArea(place, entry.button->tooltip());
  if (window_ != nullptr) ::InvalidateRect(window_, &place, TRUE);
}

void ButtonBar::loadWaitingImages() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::vector<Entry*> waiting;
  for (Entry& e : buttons_) {
    if (e.waiting) waiting.push_back(&e);
  }
  const HBITMAP backdrop = backdrop_;
  forEachAtOnce(waiting, [backdrop](BitmapButton& b) { b.reloadImages(backdrop); });
  for (Entry* e : waiting) {
    e->waiting = false;
    showNew(*e);
  }
}

void ButtonBar::forEachAtOnce(const std::vector<Entry*>& entries, const std::function<void(BitmapButton&)>& work) {
  std::atomic<std::size_t> next{0};
  runPartsAtOnce(std::min(entries.size(), partsAtOnce(4)), [&](std::size_t) {
    for (std::size_t i = next++; i < entries.size(); i = next++) work(*entries[i]->button);
  });
}

void ButtonBar::placeChanged(Entry& entry, const RECT& before) {
  const RECT after = entry.button->rect();
  if (tooltips_ != nullptr && entry.tip != 0) tooltips_->moveRect(entry.tip, after);
  if (window_ == nullptr) return;
  // Erased too: a window may paint its client area on WM_ERASEBKGND.
  ::InvalidateRect(window_, &before, TRUE);
  ::InvalidateRect(window_, &after, TRUE);
}

void ButtonBar::redoAll(const std::function<void(BitmapButton&)>& work) {
  std::vector<Entry*> all;
  std::vector<RECT> before;
  for (Entry& e : buttons_) {
    all.push_back(&e);
    before.push_back(e.button->rect());
  }
  forEachAtOnce(all, work);
  for (std::size_t i = 0; i < all.size(); ++i) placeChanged(*all[i], before[i]);
}

void ButtonBar::reloadImages(HBITMAP backdrop) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  backdrop_ = backdrop;
  redoAll([backdrop](BitmapButton& b) { b.reloadImages(backdrop); });
}

void ButtonBar::setDpi(int dpi, HBITMAP backdrop) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  backdrop_ = backdrop;
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  const int scaled = dpi_;
  redoAll([scaled, backdrop](BitmapButton& b) { b.rescale(scaled, backdrop); });
}

void ButtonBar::moveButton(BitmapButton& button, POINT client) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (Entry& e : buttons_) {
    if (e.button.get() != &button) continue;
    const RECT before = button.rect();
    if (before.left == client.x && before.top == client.y) return;
    button.moveTo(client);
    placeChanged(e, before);
    return;
  }
}

void ButtonBar::removeButton(BitmapButton* button) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const Entry& e) { return e.button.get() == button; });
  if (it == buttons_.end()) return;
  if (tooltips_ != nullptr && it->tip != 0) tooltips_->removeRect(it->tip);
  if (pressedButton_ == button) pressedButton_ = nullptr;
  const RECT place = button->rect();
  buttons_.erase(it);
  // What stood beneath shows again.
  if (window_ != nullptr) ::InvalidateRect(window_, &place, TRUE);
}

void ButtonBar::removeAll() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (Entry& e : buttons_) {
    if (tooltips_ != nullptr && e.tip != 0) tooltips_->removeRect(e.tip);
    if (::IsWindow(window_)) {
      const RECT place = e.button->rect();
      ::InvalidateRect(window_, &place, TRUE);
    }
  }
  pressedButton_ = nullptr;
  buttons_.clear();
}

void ButtonBar::setLatched(BitmapButton& button) { button.setLatched(true); }
void ButtonBar::clearLatched(BitmapButton& button) { button.setLatched(false); }

BitmapButton* ButtonBar::buttonAt(POINT client) {
  if (window_ == nullptr) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (Entry& e : buttons_) {
    const RECT place = e.button->rect();
    if (::PtInRect(&place, client)) return e.button.get();
  }
  return nullptr;
}

std::vector<BitmapButton*> ButtonBar::all() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  std::vector<BitmapButton*> found;
  for (Entry& e : buttons_) found.push_back(e.button.get());
  return found;
}

void ButtonBar::paint(HDC dc) {
  RECT clip{};
  const bool clipped = ::GetClipBox(dc, &clip) != ERROR;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Last added first, so where two overlap the first added stands on top, as buttonAt finds it.
  for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
    const RECT place = it->button->rect();
    RECT both{};
    if (!clipped || ::IntersectRect(&both, &place, &clip)) it->button->draw(dc);
  }
}

void ButtonBar::updateStates(POINT client) {
  BitmapButton* under = buttonAt(client);
  bool held = leftPressed_ || rightPressed_;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (Entry& e : buttons_) {
    BitmapButton* b = e.button.get();
    BitmapButton::State state = BitmapButton::kNormal;
    if (b == under) {
      // While held, only the button the press began on shows pressed: releasing over another
      // button must not click it.
      if (!held) state = BitmapButton::kHover;
      else if (b == pressedButton_) state = BitmapButton::kPressed;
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
    const RECT place = button->rect();
    POINT corner{place.left, place.bottom};
    ::ClientToScreen(window_, &corner);
    showPopupMenu(instance_, button->menuId(), window_, corner);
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

void ButtonBar::onRepeatTick() {
  ++tickCount_;
  // By id: a handler may remove buttons, so each is looked up again before it is clicked.
  std::vector<int> pressed;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    for (Entry& e : buttons_) {
      if (e.button->repeats() && e.button->state() == BitmapButton::kPressed) pressed.push_back(e.button->id());
    }
  }
  for (int id : pressed) {
    BitmapButton* button = nullptr;
    std::function<void()> repeat;
    {
      std::lock_guard<std::recursive_mutex> guard(lock_);
      for (Entry& e : buttons_) {
        if (e.button->id() == id) button = e.button.get();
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
