#pragma once
// A skinned button: a rectangle of its owner window's client area, at a fixed place over the
// backdrop and sized to its normal image, with hover ("-m") and pressed ("-d") images, each
// composed over the backdrop with its "-mask" picture. It has no window of its own: the owner
// paints it with the rest of its client area, and a change of state draws it straight onto the
// owner. Buttons live in a ButtonBar, which makes them, hit-tests them and feeds them the mouse.
// Its place and pictures are for 96 DPI; at another DPI both are scaled. A hover or pressed image
// is loaded when the button first shows it, composed over the backdrop last given, which the
// button's owner keeps until it gives another.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/unique_handle.h"
#include "skin/skin_picture.h"

namespace orvane {

struct ButtonArgs {
  int x = 0;
  int y = 0;
  const char* image = nullptr;  // skin file name of the normal image, e.g. "PreviouslyPlayed\Close.bmp"
  std::uintptr_t clickValue = 0;
  std::uintptr_t rightClickValue = 0;
  const char* tooltip = nullptr;  // none or "" shows no tooltip
  int menuId = 0;                 // a menu resource: pressing opens its first sub-menu
  bool repeats = false;           // held down, the bar's repeat thread keeps clicking it
  bool latched = false;
};

class BitmapButton {
 public:
  enum State { kNormal = 0, kPressed = 1, kHover = 2 };

  // Handlers are called on the window's thread.
  std::function<void()> onClick;
  std::function<void(std::uintptr_t)> onClickValue;
  std::function<void()> onRightClick;
  std::function<void(std::uintptr_t)> onRightClickValue;
  // Called instead of the click handlers on repeat ticks, when set.
  std::function<void()> onRepeat;

  // Without images until reloadImages: the bar may load many buttons' images at once.
  BitmapButton(HWND owner, int id, const ButtonArgs& args, int dpi = kDesignDpi);
  BitmapButton(const BitmapButton&) = delete;
  BitmapButton& operator=(const BitmapButton&) = delete;

  HWND owner() const { return owner_; }
  // Where it stands in the owner's client area; empty without a normal image.
  RECT rect() const;
  int id() const { return id_; }
  State state() const { return state_; }
  bool latched() const { return latched_; }
  int menuId() const { return menuId_; }
  bool repeats() const { return repeats_; }
  const std::string& tooltip() const { return tooltip_; }
  bool hasRightClick() const { return onRightClick || onRightClickValue; }

  // Redraws only when the state or flag changes, loading the image it then shows.
  void setState(State state);
  void setLatched(bool latched);

  // Copies the image of the state (latched: pressed and normal swapped) to its place in dc, a DC
  // of the owner's client area.
  void draw(HDC dc) const;
  // Draws it onto the owner now, when the owner is shown.
  void redraw() const;

  void click() const;
  void rightClick() const;

  // Loads its images (again) from the skin now active, composed over the backdrop given (the
  // window's new one), and takes the new normal image's size. Touches this button alone, so
  // buttons may load on threads of their own.
  void reloadImages(HBITMAP backdrop);
  // Stands again at its place scaled to dpi, with its images scaled and composed over backdrop.
  void rescale(int dpi, HBITMAP backdrop);
  // Stands at a point of the owner's client area until the next rescale; its images stay as made.
  void moveTo(POINT client) { place_ = client; }

 private:
  State shownState() const;  // latched: pressed and normal swapped
  HBITMAP imageFor(State state) const;
  void loadImages(HBITMAP backdrop);
  void loadImage(State state);  // once per backdrop, also when the file is missing

  HWND owner_ = nullptr;
  std::string image_;  // the normal image's skin file name
  POINT at_{};  // at 96 DPI
  POINT place_{};  // in the owner's client area
  int dpi_ = kDesignDpi;
  int id_ = 0;
  UniqueBitmap images_[3];  // by State
  bool tried_[3] = {};
  HBITMAP backdrop_ = nullptr;  // not ours
  State state_ = kNormal;
  bool latched_ = false;
  bool repeats_ = false;
  int menuId_ = 0;
  std::uintptr_t clickValue_ = 0;
  std::uintptr_t rightClickValue_ = 0;
  std::string tooltip_;
};

}  // namespace orvane
