#include "editor/app/band_picture.h"

#include <algorithm>

#include "skin/skin_picture.h"

namespace orvane {
namespace {

int channel(ColourValue c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

UniqueBitmap makeBandPicture(int width, int height, const char* backdropPath, ColourValue gradientStart,
                             ColourValue gradientEnd, int dpi) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const ScopedWindowDc screen;
  UniqueBitmap band(::CreateCompatibleBitmap(screen.get(), width, height));
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  if (!band || !dc) return {};
  ScopedSelectObject selectBand(dc.get(), band.get());

  UniqueBitmap tile = loadPicture(backdropPath);
  if (tile && dpi != kDesignDpi) tile = screenCopyForDpi(tile.get(), dpi);
  const SIZE tileSize = bitmapSize(tile.get());
  if (tile && tileSize.cx > 0 && tileSize.cy > 0) {
    UniqueMemoryDc tileDc(::CreateCompatibleDC(dc.get()));
    ScopedSelectObject selectTile(tileDc.get(), tile.get());
    for (int y = 0; y < height; y += tileSize.cy) {
      for (int x = 0; x < width; x += tileSize.cx) {
        ::BitBlt(dc.get(), x, y, tileSize.cx, tileSize.cy, tileDc.get(), 0, 0, SRCCOPY);
      }
    }
  } else {
    for (int x = 0; x < width; ++x) {
      const int span = std::max(width - 1, 1);
      auto mix = [&](int shift) {
        return channel(gradientStart, shift) + (channel(gradientEnd, shift) - channel(gradientStart, shift)) * x / span;
      };
      UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, RGB(mix(0), mix(8), mix(16))));
      ScopedSelectObject selectPen(dc.get(), pen.get());
      ::MoveToEx(dc.get(), x, 0, nullptr);
      ::LineTo(dc.get(), x, height);
    }
  }
  return band;
}

void drawShadowText(HDC dc, const std::string& text, RECT area, UINT format, HFONT font, ColourValue shadow,
                    ColourValue face) {
  ScopedSelectObject selectFont(dc, font);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = ::SetTextColor(dc, shadow);
  RECT shadowArea = area;
  ::OffsetRect(&shadowArea, 1, 1);
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &shadowArea, format | DT_SINGLELINE | DT_NOPREFIX);
  ::SetTextColor(dc, face);
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format | DT_SINGLELINE | DT_NOPREFIX);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
}

}  // namespace orvane
