// Any bytes as a picture header: reading the declared size or a BMP's layout never reads past the data.
#include <cstddef>
#include <cstdint>

#include "skin/portable/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvane::PictureHeader header = orvane::readPictureHeader(data, size);
  if (header.known && (header.width < 0 || header.height < 0)) __builtin_trap();
  orvane::pictureSizeAcceptable(data, size, 8192);
  // A plain layout's pixel rows start inside the data.
  const orvane::PlainBmp bmp = orvane::plainBmpLayout(data, size, 8192);
  if (bmp.plain && (bmp.bitsOffset > size || bmp.infoOffset + 40 > bmp.bitsOffset)) __builtin_trap();
  return 0;
}
