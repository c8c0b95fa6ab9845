// Any bytes as a picture header: reading the declared size never reads past the data.
#include <cstddef>
#include <cstdint>

#include "skin/portable/picture_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvane::PictureHeader header = orvane::readPictureHeader(data, size);
  if (header.known && (header.width < 0 || header.height < 0)) __builtin_trap();
  orvane::pictureSizeAcceptable(data, size, 8192);
  return 0;
}
