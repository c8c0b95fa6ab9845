#include "skin/masked_bitmap.h"

#include <algorithm>
#include <string>

#include "skin/portable/skin_names.h"
#include "skin/skin_picture.h"

namespace orvane {

void MaskedBitmap::fromImageList(HIMAGELIST list, int index) {
  int width = 0, height = 0;
  if (!list || !ImageList_GetIconSize(list, &width, &height) || width <= 0 || height <= 0) return;
  reset();
  const ScopedWindowDc screen;
  image_.reset(::CreateCompatibleBitmap(screen.get(), width, height));
  mask_.reset(::CreateCompatibleBitmap(screen.get(), width, height));
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  RECT all{0, 0, width, height};
  {
    ScopedSelectObject i(dc.get(), image_.get());
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ImageList_Draw(list, index, dc.get(), 0, 0, ILD_TRANSPARENT);
  }
  {
    ScopedSelectObject m(dc.get(), mask_.get());
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(list, index, dc.get(), 0, 0, ILD_MASK);
  }
  size_ = {width, height};
  selectIntoDcs();
}

bool MaskedBitmap::load(const char* skinFileName, int dpi) {
  return load(skinFileName, maskImageName(skinFileName).c_str(), dpi);
}

bool MaskedBitmap::load(const char* skinFileName, const char* maskFileName, int dpi) {
  reset();
  // The loader gives bitmaps of the screen's format already; only another DPI needs a copy.
  const auto atDpi = [dpi](UniqueBitmap picture) {
    return dpi == kDesignDpi ? std::move(picture) : screenCopyForDpi(picture.get(), dpi);
  };
  image_ = atDpi(loadPicture(skinFilePath(skinFileName).c_str()));
  if (!image_) return false;
  size_ = bitmapSize(image_.get());
  if (maskFileName != nullptr) {
    mask_ = atDpi(loadPicture(skinFilePath(maskFileName).c_str()));
    const SIZE maskSize = bitmapSize(mask_.get());
    if (maskSize.cx != size_.cx || maskSize.cy != size_.cy) mask_.reset();
  }
  if (mask_) {
    // Black out the image where the mask lets the background through, so an OR puts it in place.
    const ScopedWindowDc screen;
    UniqueMemoryDc imageDc(::CreateCompatibleDC(screen.get()));
    UniqueMemoryDc maskDc(::CreateCompatibleDC(screen.get()));
    ScopedSelectObject a(imageDc.get(), image_.get());
    ScopedSelectObject b(maskDc.get(), mask_.get());
    ::BitBlt(imageDc.get(), 0, 0, size_.cx, size_.cy, maskDc.get(), 0, 0, 0x00220326);  // DSna
  }
  selectIntoDcs();
  return true;
}

void MaskedBitmap::reset() {
  imageDc_.reset();
  maskDc_.reset();
  image_.reset();
  mask_.reset();
  size_ = {0, 0};
}

void MaskedBitmap::selectIntoDcs() {
  const ScopedWindowDc screen;
  if (image_) {
    imageDc_.reset(::CreateCompatibleDC(screen.get()));
    ::SelectObject(imageDc_.get(), image_.get());
  }
  if (mask_) {
    maskDc_.reset(::CreateCompatibleDC(screen.get()));
    ::SelectObject(maskDc_.get(), mask_.get());
  }
}

void MaskedBitmap::draw(HDC dc, int x, int y, int width) const {
  if (!imageDc_) return;
  const int w = std::min<int>(width, size_.cx);
  if (w <= 0) return;
  if (maskDc_) {
    ::BitBlt(dc, x, y, w, size_.cy, maskDc_.get(), 0, 0, SRCAND);
    ::BitBlt(dc, x, y, w, size_.cy, imageDc_.get(), 0, 0, SRCPAINT);
  } else {
    ::BitBlt(dc, x, y, w, size_.cy, imageDc_.get(), 0, 0, SRCCOPY);
  }
}

void MaskedBitmap::drawCentred(HDC dc, int centreX, int centreY) const {
  draw(dc, centreX - size_.cx / 2, centreY - size_.cy / 2);
}

}  // namespace orvane
