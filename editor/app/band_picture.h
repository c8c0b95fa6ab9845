#pragma once
// The band above the track list: the skin's backdrop tiled over it, or a gradient when the skin
// has none, and the shadowed texts drawn on it.
#include <windows.h>
#include <string>
#include "foundation/unique_handle.h"
#include "skin/portable/colour_file.h"

namespace orvane {

// A picture width x height: backdropPath tiled (the tile scaled from 96 DPI to dpi), or a
// left-to-right gradient when that file is missing or empty.
UniqueBitmap makeBandPicture(int width, int height, const char* backdropPath, ColourValue gradientStart,
                             ColourValue gradientEnd, int dpi);

// The text in the face colour over its shadow one pixel down and right, as the band's labels are.
void drawShadowText(HDC dc, const std::string& text, RECT area, UINT format, HFONT font, ColourValue shadow,
                    ColourValue face);

}  // namespace orvane
