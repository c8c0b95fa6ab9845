#pragma once
// A skin picture drawn through its mask at paint time, for pictures whose background changes
// under them (the menu's icons over the ramp, the amp's lamps and volume bar). The mask is white
// where the background shows and black where the picture shows; the picture is black where the
// background shows. Without a mask the picture is copied as it is.

#include <windows.h>

#include "foundation/unique_handle.h"

namespace orvane {

class MaskedPicture {
 public:
  // Skin file names; a missing picture leaves it out (draw does nothing).
  bool load(const char* image, const char* mask);
  // The mask is the image's name with "-mask" put before the extension.
  bool load(const char* image);
  void reset();

  bool empty() const { return !image_; }
  SIZE size() const { return size_; }
  // width -1: the whole picture; otherwise only its left width pixels.
  void draw(HDC dc, int x, int y, int width = -1) const;
  void drawCentred(HDC dc, int centreX, int centreY) const;

 private:
  UniqueBitmap image_;
  UniqueBitmap mask_;
  SIZE size_{0, 0};
};

}  // namespace orvane
