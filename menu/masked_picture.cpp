#include "menu/masked_picture.h"

#include <algorithm>
#include <string>

#include "skin/portable/skin_names.h"
#include "skin/skin_picture.h"

namespace orvane {

bool MaskedPicture::load(const char* image, const char* mask) {
  reset();
  image_ = loadPicture(skinFilePath(image).c_str());
  if (!image_) return false;
  size_ = bitmapSize(image_.get());
  if (mask != nullptr) {
    mask_ = loadPicture(skinFilePath(mask).c_str());
    const SIZE maskSize = bitmapSize(mask_.get());
    // A mask of another size would cut the picture wrongly: without it the picture is whole.
    if (maskSize.cx != size_.cx || maskSize.cy != size_.cy) mask_.reset();
  }
  return true;
}

bool MaskedPicture::load(const char* image) { return load(image, maskImageName(image).c_str()); }

void MaskedPicture::reset() {
  image_.reset();
  mask_.reset();
  size_ = {0, 0};
}

void MaskedPicture::draw(HDC dc, int x, int y, int width) const {
  if (!image_) return;
  const int w = width < 0 ? size_.cx : std::min<int>(width, size_.cx);
  if (w <= 0) return;
  UniqueMemoryDc source(::CreateCompatibleDC(dc));
  if (mask_) {
    {
      ScopedSelectObject select(source.get(), mask_.get());
      ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCAND);
    }
    ScopedSelectObject select(source.get(), image_.get());
    ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCPAINT);
  } else {
    ScopedSelectObject select(source.get(), image_.get());
    ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCCOPY);
  }
}

void MaskedPicture::drawCentred(HDC dc, int centreX, int centreY) const {
  draw(dc, centreX - size_.cx / 2, centreY - size_.cy / 2);
}

}  // namespace orvane
