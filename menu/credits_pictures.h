#pragma once
// The credits game's pictures, drawn by the program itself from small pixel patterns: the ship
// (also the life icon), the two labels, the alien of row 0, of rows 1 and 2, and the two frames
// of rows 3 and 4.

#include <windows.h>

#include "foundation/unique_handle.h"

namespace orvane {

struct CreditsPictures {
  UniqueBitmap ship;
  UniqueBitmap scoreLabel;
  UniqueBitmap livesLabel;
  UniqueBitmap topAlien;
  UniqueBitmap middleAlien;
  UniqueBitmap lowAlien[2];

  // Made compatible with dc; false when any picture could not be made.
  bool make(HDC dc);
};

}  // namespace orvane
