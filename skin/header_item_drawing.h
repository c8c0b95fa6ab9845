#pragma once
// A themed header's items at rest drawn from one picture of the theme's item, kept for the
// header's height and stretched between the theme's sizing margins, and their text laid out as
// the header lays it out. Under Wine the theme takes over a millisecond to draw each item whatever
// its size, so a header of a dozen columns cost more than a page of rows at every paint.
//
// What is drawn is checked first, so that it is what the header would draw: the theme's own
// drawing of an item of another width, on another ground, must equal the picture stretched to that
// width pixel for pixel (a see-through or unevenly stretched item fails), and the first item with
// text the header draws must equal the same item drawn here (a header that places its text
// otherwise fails). When either fails, every item is left to the header. Items pressed or under
// the cursor, too narrow for the margins, showing an image, a bitmap or a sort arrow, drawn by
// their owner, or whose text comes by callback are left to the header too, as is every item while
// the header holds the mouse.
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include "foundation/unique_handle.h"

namespace orvane {

class HeaderItemDrawing {
 public:
  // The header's NM_CUSTOMDRAW as its parent receives it; what the parent answers.
  LRESULT onCustomDraw(const NMCUSTOMDRAW& draw);

 private:
  enum class Layout { kUnchecked, kSame, kDiffers };

  // The checked picture for the header's theme and this height; false when there is none.
  bool pictureFor(HTHEME theme, HDC like, int height);
  // A picture is kept only once it has passed its check.
  bool usable() const { return dc_ && picture_; }
  // False when the item is left to the header.
  bool drawItem(HWND header, const NMCUSTOMDRAW& draw);
  void paint(HWND header, HTHEME theme, HDC dc, const RECT& item, const wchar_t* text, int format) const;
  bool sameAsTheHeader(HWND header, HTHEME theme, const RECT& item, const wchar_t* text, int format);

  HTHEME theme_ = nullptr;  // the theme the picture was made with; the header owns it
  int height_ = 0;
  Layout layout_ = Layout::kUnchecked;  // for the theme
  bool checking_ = false;               // while the header draws an item for the check
  // Of the paint under way: the cursor on the header (an item under it may show hot), and the
  // header holding the mouse (a column dragged or sized).
  bool cursorOnHeader_ = false;
  POINT cursor_{};
  bool headerHoldsMouse_ = false;
  int width_ = 0;  // of the picture
  MARGINS margins_{};
  UniqueBitmap picture_;
  UniqueMemoryDc dc_;  // after the picture, so it goes first
};

}  // namespace orvane
