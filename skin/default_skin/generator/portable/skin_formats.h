#pragma once
// The skin's file formats as the windows read them: 24-bit bottom-up BMP pictures, region files
// (bare arrays of 8-byte points, x then y as signed 32-bit little-endian), and colour files
// (one decimal number per line, three lines per colour).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "skin/default_skin/generator/portable/canvas.h"

namespace orvane::skingen {

// rgb: width * height pixels, top-down, 3 bytes each (R, G, B).
std::vector<std::uint8_t> encodeBmp(const std::vector<std::uint8_t>& rgb, int width, int height);

using Point = std::pair<std::int32_t, std::int32_t>;
std::vector<std::uint8_t> encodeRegion(const std::vector<Point>& points);
std::vector<Point> decodeRegion(const std::vector<std::uint8_t>& bytes);  // a partial last point is ignored

// Corners of a rounded rectangle covering (0, 0)-(width, height), in the order GDI walks them.
std::vector<Point> roundedOutline(int width, int height, int radius);

// Three CR LF lines per colour.
std::string encodeColours(const std::vector<Colour>& colours);

}  // namespace orvane::skingen
