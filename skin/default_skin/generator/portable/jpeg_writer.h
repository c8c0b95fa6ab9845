#pragma once
// A baseline JPEG encoder (JFIF, 8-bit YCbCr without subsampling, the standard Huffman tables)
// for the skin backdrops, which the system picture loader must read. No subsampling keeps the
// thin coloured lines and small labels of the backdrops sharp.

#include <cstdint>
#include <vector>

namespace orvane::skingen {

// rgb: width * height pixels, top-down, 3 bytes each. quality 1..100 as in the common scale.
std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality);

}  // namespace orvane::skingen
