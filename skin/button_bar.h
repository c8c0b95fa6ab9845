#pragma once
// The buttons of one skinned window and their mouse handling. The buttons let the mouse through to
// the window, whose procedure hands every message to filterMessage; the bar works out which button
// is under the cursor, captures the mouse while one is held and clicks it when released over it.
// With repeating buttons a timer of the window ticks every 50 ms, and each tick clicks the pressed
// repeating buttons again. A window timer never piles up ticks behind a busy window thread.

#include <windows.h>

#include <memory>
#include <mutex>
#include <vector>

#include "skin/bitmap_button.h"
#include "skin/window_part.h"

namespace orvane {

class TooltipManager;

class ButtonBar : public WindowPart {
 public:
  ButtonBar() = default;
  ~ButtonBar() override;
  ButtonBar(const ButtonBar&) = delete;
  ButtonBar& operator=(const ButtonBar&) = delete;

  // The window the buttons sit on and the picture they are composed over; tooltips optional.
  void attach(HWND window, HINSTANCE instance, HBITMAP backdrop, TooltipManager* tooltips);

  // The button stays owned by the bar; set its handlers on the reference.
  // Every button's images again from the skin now active, over the window's new backdrop.
  void reloadImages(HBITMAP backdrop);
  // A button's place and images are for 96 DPI and stand scaled to the bar's DPI.
  BitmapButton& addButton(const ButtonArgs& args);
  // The window's DPI now: every button is placed again and its images scaled over the backdrop.
  void setDpi(int dpi, HBITMAP backdrop);
  int dpi() const { return dpi_; }
  void removeButton(BitmapButton* button);
  void removeAll();

  void setLatched(BitmapButton& button);
  void clearLatched(BitmapButton& button);

  bool filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // For WM_DRAWITEM of the window: true when the item is one of the bar's buttons.
  bool drawItem(const DRAWITEMSTRUCT& item);

  // The button under a point of the window's client area, or none.
  BitmapButton* buttonAt(POINT client);
  bool isButton(HWND child);

  // Stops the repeat timer; called before the window goes.
  void stopRepeating();

  static constexpr int kRepeatMilliseconds = 50;
  // Far from the small ids windows give their own timers.
  static constexpr UINT_PTR kRepeatTimerId = 0x4272;
  static constexpr int kTicksPerStateUpdate = 5;

 private:
  void updateStates(POINT client);
  void updateStatesFromCursor();
  void press(bool left, POINT client);
  void release(bool left, POINT client);
  void onRepeatTick();
  void startRepeating();

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  HBITMAP backdrop_ = nullptr;  // the window's; not ours
  int dpi_ = kDesignDpi;
  TooltipManager* tooltips_ = nullptr;

  std::recursive_mutex lock_;  // guards buttons_
  std::vector<std::unique_ptr<BitmapButton>> buttons_;
  // Above the ids the programs give their own controls and below their menu commands, so no
  // skin button shares an id with a control of its window.
  static constexpr int kFirstButtonId = 0x6000;
  int nextId_ = kFirstButtonId;

  bool leftPressed_ = false;
  bool rightPressed_ = false;
  BitmapButton* pressedButton_ = nullptr;  // the button the press began on
  bool busy_ = false;
  unsigned tickCount_ = 0;

  bool repeating_ = false;
};

}  // namespace orvane
