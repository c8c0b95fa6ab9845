#pragma once
// The buttons of one skinned window and their mouse handling. The buttons are rectangles of the
// window, which hands every message to filterMessage and has the bar paint them over the rest of
// its client area; the bar works out which button is under the cursor, captures the mouse while
// one is held and clicks it when released over it. Each button's rectangle is a tool of the
// window's tooltips. With repeating buttons a timer of the window ticks every 50 ms, and each tick
// clicks the pressed repeating buttons again. A window timer never piles up ticks behind a busy
// window thread.

#include <windows.h>

#include <functional>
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
  // Another manager than before (or none) takes no tools over from the last one.
  void attach(HWND window, HINSTANCE instance, HBITMAP backdrop, TooltipManager* tooltips);

  // While one lives, the buttons added wait for their images, and its end loads them all at once
  // on a few threads (under Wine each button's files and composing take about 2 ms); until then
  // a waiting button has no size, no tooltip area, and draws and hits nothing.
  class ImageBatch {
   public:
    explicit ImageBatch(ButtonBar& bar) : bar_(bar) { ++bar_.batching_; }
    ~ImageBatch() {
      if (--bar_.batching_ == 0) bar_.loadWaitingImages();
    }
    ImageBatch(const ImageBatch&) = delete;
    ImageBatch& operator=(const ImageBatch&) = delete;

   private:
    ButtonBar& bar_;
  };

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
  // Stands at a point of the window's client area until the next setDpi.
  void moveButton(BitmapButton& button, POINT client);

  void setLatched(BitmapButton& button);
  void clearLatched(BitmapButton& button);

  bool filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // Draws the buttons that meet dc's clip box, a DC of the window's client area, over what the
  // window drew there.
  void paint(HDC dc);

  // The button under a point of the window's client area, or none; the first added wins.
  BitmapButton* buttonAt(POINT client);
  // Every button, in the order added.
  std::vector<BitmapButton*> all();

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
  struct Entry;
  // The window draws the area again, button or not; the tool follows the button.
  void placeChanged(Entry& entry, const RECT& before);
  // A button with its images: its tooltip area and its first drawing.
  void showNew(Entry& entry);
  void loadWaitingImages();
  // Runs work for every entry's button, spread over up to four threads; each call touches one
  // button alone.
  void forEachAtOnce(const std::vector<Entry*>& entries, const std::function<void(BitmapButton&)>& work);
  // work on every button at once, then each button's place taken up.
  void redoAll(const std::function<void(BitmapButton&)>& work);

  HWND window_ = nullptr;
  HINSTANCE instance_ = nullptr;
  HBITMAP backdrop_ = nullptr;  // the window's; not ours
  int dpi_ = kDesignDpi;
  TooltipManager* tooltips_ = nullptr;

  struct Entry {
    std::unique_ptr<BitmapButton> button;
    int tip = 0;           // its tool in tooltips_; 0: none
    bool waiting = false;  // for its images, until the batch ends
  };
  int batching_ = 0;  // live ImageBatches
  std::recursive_mutex lock_;  // guards buttons_
  std::vector<Entry> buttons_;
  int nextId_ = 1;  // a button's id: who it is, never reused while the bar lives

  bool leftPressed_ = false;
  bool rightPressed_ = false;
  BitmapButton* pressedButton_ = nullptr;  // the button the press began on
  bool busy_ = false;
  unsigned tickCount_ = 0;

  bool repeating_ = false;
};

}  // namespace orvane
