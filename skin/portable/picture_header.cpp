#include "skin/portable/picture_header.h"

#include "foundation/portable/byte_order.h"

namespace orvane {

namespace {

bool isJpeg(const std::uint8_t* data, std::size_t size) { return size >= 3 && data[0] == 0xFF && data[1] == 0xD8; }
bool isBmp(const std::uint8_t* data, std::size_t size) { return size >= 2 && data[0] == 'B' && data[1] == 'M'; }

PictureHeader bmpHeader(const std::uint8_t* data, std::size_t size) {
  PictureHeader header;
  if (size < 18) return header;
  std::uint32_t infoSize = loadLe32(data + 14);
  if (infoSize == 12 && size >= 26) {  // the old core header: 16-bit sides
    header = {true, loadLe16(data + 18), loadLe16(data + 20)};
  } else if (infoSize >= 40 && size >= 26) {
    std::int64_t width = loadSignedLe32(data + 18);
    std::int64_t height = loadSignedLe32(data + 22);
    header = {true, width < 0 ? -width : width, height < 0 ? -height : height};
  }
  return header;
}

bool isFrameMarker(std::uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

PictureHeader jpegHeader(const std::uint8_t* data, std::size_t size) {
  std::size_t i = 2;
  while (i + 1 < size) {
    if (data[i] != 0xFF) return {};
    std::uint8_t marker = data[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return {};  // image data before any frame header
    if (i + 3 >= size) return {};
    std::uint32_t length = loadBe16(data + i + 2);
    if (length < 2) return {};
    if (isFrameMarker(marker)) {
      if (i + 8 >= size) return {};
      return {true, loadBe16(data + i + 7), loadBe16(data + i + 5)};
    }
    i += 2 + length;
  }
  return {};
}

}  // namespace

PictureHeader readPictureHeader(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr) return {};
  if (isBmp(data, size)) return bmpHeader(data, size);
  if (isJpeg(data, size)) return jpegHeader(data, size);
  return {};
}

bool pictureSizeAcceptable(const std::uint8_t* data, std::size_t size, std::int64_t maxSide) {
  if (data == nullptr) return false;
  PictureHeader header = readPictureHeader(data, size);
  if (isJpeg(data, size) && !header.known) return false;
  if (!header.known) return true;
  return header.width <= maxSide && header.height <= maxSide;
}

PlainBmp plainBmpLayout(const std::uint8_t* data, std::size_t size, std::int64_t maxSide) {
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  if (data == nullptr || !isBmp(data, size) || size < kFileHeader + kInfoHeader) return {};
  const std::uint8_t* info = data + kFileHeader;
  if (loadLe32(info) != kInfoHeader) return {};
  const std::int64_t width = loadSignedLe32(info + 4);
  const std::int64_t height = loadSignedLe32(info + 8);
  const std::int64_t rows = height < 0 ? -height : height;
  const std::uint32_t planes = loadLe16(info + 12), bits = loadLe16(info + 14);
  const std::uint32_t compression = loadLe32(info + 16);
  const std::uint32_t coloursUsed = loadLe32(info + 32);
  if (width < 1 || width > maxSide || rows < 1 || rows > maxSide || planes != 1 || compression != 0) return {};
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};
  // A palette only for 8 bits or fewer, of at most 2^bits entries; the system reads that many.
  std::uint64_t paletteEntries = 0;
  if (bits <= 8) {
    const std::uint64_t most = std::uint64_t{1} << bits;
    if (coloursUsed > most) return {};
    paletteEntries = coloursUsed == 0 ? most : coloursUsed;
  }
  const std::uint64_t paletteEnd = kFileHeader + kInfoHeader + paletteEntries * 4;
  const std::uint64_t declaredBits = loadLe32(data + 10);
  const std::uint64_t bitsOffset = declaredBits == 0 ? paletteEnd : declaredBits;
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  if (bitsOffset < paletteEnd || bitsOffset > size || stride * static_cast<std::uint64_t>(rows) > size - bitsOffset)
    return {};
  return {true, kFileHeader, static_cast<std::size_t>(bitsOffset)};
}

}  // namespace orvane
