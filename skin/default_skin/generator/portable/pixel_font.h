#pragma once
// Capital letters, digits and a little punctuation on a 5 x 7 grid, for the labels printed on
// the skin pictures. At scale 1 the glyphs are whole pixels (crisp at small sizes); larger
// scales join the grid points with round strokes so the letters stay smooth.

#include <string_view>

#include "skin/default_skin/generator/portable/canvas.h"

namespace orvane::skingen {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Width in pixels of the text at the scale (advance of 6 grid cells per letter, no trailing gap).
int textWidth(std::string_view text, int scale = 1);
// Draws the text with its top-left corner at (x, y); letters the font lacks are left blank.
void drawText(Canvas& canvas, double x, double y, std::string_view text, Colour colour, int scale = 1,
              double opacity = 1.0);
// Centred horizontally on cx, with its top at y.
void drawTextCentred(Canvas& canvas, double cx, double y, std::string_view text, Colour colour, int scale = 1,
                     double opacity = 1.0);
bool fontHasGlyph(char c);

}  // namespace orvane::skingen
