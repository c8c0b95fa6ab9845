#pragma once
// A themed header's items at rest drawn from one picture of the theme's item, kept for the
// header's height and stretched between the theme's sizing margins, and their text laid out as
// the header lays it out. Under Wine the theme takes over a millisecond to draw each item whatever
// its size, so a header of a dozen columns cost more than a page of rows at every paint.
//
// The picture is used only once it has been checked: the theme's own drawing of an item of
// another width, on another ground, must equal the picture stretched to that width, pixel for
// pixel (a see-through or unevenly stretched item fails, and every item is then left to the
// header). Items pressed or under the cursor, too narrow for the margins, showing an image, a
// bitmap or a sort arrow, drawn by their owner, or whose text comes by callback are left to the
// header too, as is every item while the header holds the mouse.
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
  // The checked picture for the header's theme and this height; false when there is none.
  bool pictureFor(HTHEME theme, HDC like, int height);
  // False when the item is left to the header.
  bool drawItem(HWND header, const NMCUSTOMDRAW& draw);

  HTHEME theme_ = nullptr;  // the theme the picture was made with; the header owns it
  int height_ = 0;
  bool usable_ = false;
  int width_ = 0;  // of the picture
  MARGINS margins_{};
  UniqueBitmap picture_;
  UniqueMemoryDc dc_;  // after the picture, so it goes first
};

}  // namespace orvane
