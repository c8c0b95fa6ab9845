#pragma once
// The pixel size a BMP or JPEG file declares in its header, read before the file goes to the
// system picture loader, which does not survive every damaged or gigantic header.

#include <cstddef>
#include <cstdint>

namespace orvane {

struct PictureHeader {
  bool known = false;  // a BMP or JPEG whose size could be read
  std::int64_t width = 0;
  std::int64_t height = 0;
};

PictureHeader readPictureHeader(const std::uint8_t* data, std::size_t size);

// True unless the header declares a side larger than maxSide (or none at all for a JPEG that
// has no frame header before its data ends). Other formats are left to the loader.
bool pictureSizeAcceptable(const std::uint8_t* data, std::size_t size, std::int64_t maxSide);

// Where an uncompressed BMP keeps its parts, so that it can go to the system as it is: a
// 40-byte info header with no compression, 1, 4, 8, 16, 24 or 32 bits a pixel, sides of 1 to
// maxSide and every row and palette entry inside the data. Any other file (compressed, an older
// or newer header, cut short) is not plain.
struct PlainBmp {
  bool plain = false;
  std::size_t infoOffset = 0;  // the info header, followed by its palette
  std::size_t bitsOffset = 0;  // the first pixel row as stored
};
PlainBmp plainBmpLayout(const std::uint8_t* data, std::size_t size, std::int64_t maxSide);

}  // namespace orvane
