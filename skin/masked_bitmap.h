#pragma once
// A skin picture with its mask picture ("name-mask.bmp"), kept in the screen's format and drawn
// so that the mask's white lets the background show.
#include <windows.h>
#include <commctrl.h>

#include "foundation/unique_handle.h"
#include "skin/skin_picture.h"

namespace orvane {

class MaskedBitmap {
 public:
  // The picture and its mask stretched from 96 DPI to dpi.
  void load(const char* skinFileName, int dpi = kDesignDpi);
  // An image list's picture, drawn over black, with its mask.
  void fromImageList(HIMAGELIST list, int index);
  bool loaded() const { return static_cast<bool>(image_); }
  SIZE size() const { return size_; }
  // Draws at most width pixels of it.
  void draw(HDC dc, int x, int y, int width = kWhole) const;
  static constexpr int kWhole = 1 << 30;
 private:
  void selectIntoDcs();
  UniqueBitmap image_;
  UniqueBitmap mask_;
  // Each picture stays selected in a DC of its own: selecting for every draw is slow.
  UniqueMemoryDc imageDc_;
  UniqueMemoryDc maskDc_;
  SIZE size_{0, 0};
};

}  // namespace orvane
