#pragma once
// A skin picture drawn through its mask, for pictures over a background that changes under them
// (the Editor's icons and bars, the Menu's icons over its ramp, the amp's lamps and volume bar).
// The mask is white where the background shows and black where the picture shows. Both are kept
// in the screen's format, each selected in a memory DC of its own, so a draw is two blits.
#include <windows.h>
#include <commctrl.h>

#include "foundation/unique_handle.h"
#include "skin/skin_picture.h"

namespace orvane {

class MaskedBitmap {
 public:
  // A skin file with its mask "name-mask.ext" when the skin has one, both stretched from 96 DPI
  // to dpi. False when the picture is missing: it then draws nothing.
  bool load(const char* skinFileName, int dpi = kDesignDpi);
  // With the mask named (nullptr: none, the picture is copied as it is). A mask of another size
  // than the picture would cut it wrongly and is not used.
  bool load(const char* skinFileName, const char* maskFileName, int dpi = kDesignDpi);
  // An image list's picture, drawn over black, with its mask.
  void fromImageList(HIMAGELIST list, int index);
  void reset();

  bool loaded() const { return static_cast<bool>(image_); }
  SIZE size() const { return size_; }
  // Draws at most width pixels of it.
  void draw(HDC dc, int x, int y, int width = kWhole) const;
  void drawCentred(HDC dc, int centreX, int centreY) const;
  static constexpr int kWhole = 1 << 30;

 private:
  void selectIntoDcs();
  UniqueBitmap image_;
  UniqueBitmap mask_;
  // Declared after the pictures, so they are freed first: a picture selected in a DC cannot be.
  UniqueMemoryDc imageDc_;
  UniqueMemoryDc maskDc_;
  SIZE size_{0, 0};
};

}  // namespace orvane
