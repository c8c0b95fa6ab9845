#include "skin/portable/picture_header.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

std::vector<std::uint8_t> bmpHeader(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> b(54, 0);
  b[0] = 'B', b[1] = 'M', b[14] = 40;
  for (int i = 0; i < 4; ++i) {
    b[18 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (8 * i));
    b[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * i));
  }
  return b;
}

// SOI, an APP0 segment to skip, a fill byte, then a baseline frame header.
std::vector<std::uint8_t> jpegHeader(std::uint16_t width, std::uint16_t height, std::uint8_t frame = 0xC0) {
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xFF, frame, 0x00, 0x0B, 0x08,
          static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 0x01, 0x01, 0x11, 0x00};
}

TEST(PictureHeader, ReadsDeclaredSizes) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool known;
    std::int64_t width, height;
    const char* shows;
  } cases[] = {
      {bmpHeader(30, 20), true, 30, 20, "a bottom-up BMP"},
      {bmpHeader(30, -20), true, 30, 20, "a top-down BMP has a negative height"},
      {jpegHeader(64, 48), true, 64, 48, "a baseline JPEG after a skipped segment"},
      {jpegHeader(640, 480, 0xC2), true, 640, 480, "a progressive JPEG"},
      {{0xFF, 0xD8, 0xFF, 0xE0, 0x00}, false, 0, 0, "a JPEG cut inside a segment"},
      {{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, false, 0, 0, "JPEG data before any frame header"},
      {{'B', 'M', 0}, false, 0, 0, "a BMP cut in its header"},
      {{'G', 'I', 'F', '8'}, false, 0, 0, "another format"},
  };
  for (const auto& c : cases) {
    PictureHeader h = readPictureHeader(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(h.known, c.known) << c.shows;
    if (c.known) {
      EXPECT_EQ(h.width, c.width) << c.shows;
      EXPECT_EQ(h.height, c.height) << c.shows;
    }
  }
}

TEST(PictureHeader, GiganticOrUnreadableSizesAreRefused) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    bool acceptable;
    const char* shows;
  } cases[] = {
      {jpegHeader(64, 48), true, "an ordinary backdrop"},
      {jpegHeader(60000, 60000), false, "a frame header claiming 60000 x 60000"},
      {bmpHeader(100000, 10), false, "a BMP claiming 100000 pixels wide"},
      {bmpHeader(10, -2147483647 - 1), false, "the most negative height"},
      {{0xFF, 0xD8, 0xFF}, false, "a JPEG without a frame header"},
      {{'G', 'I', 'F', '8'}, true, "other formats are the loader's business"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pictureSizeAcceptable(c.bytes.data(), c.bytes.size(), 8192), c.acceptable) << c.shows;
  }
}

// A BMP file with a 40-byte info header; the pixel bytes given, or exactly the rows it needs.
struct BmpFields {
  std::int32_t width = 3, height = 2;
  std::uint16_t bits = 24;
  std::uint32_t compression = 0, coloursUsed = 0, bitsOffset = 54;
  std::size_t paletteBytes = 0;
  long long pixelBytes = -1;
  std::uint32_t infoSize = 40;
};

std::vector<std::uint8_t> bmpFile(const BmpFields& f) {
  std::vector<std::uint8_t> b = bmpHeader(f.width, f.height);
  const auto put32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(10, f.bitsOffset);
  put32(14, f.infoSize);
  b[26] = 1;
  b[28] = static_cast<std::uint8_t>(f.bits);
  put32(30, f.compression);
  put32(46, f.coloursUsed);
  b.resize(b.size() + f.paletteBytes, 0);
  const long long rows = f.height < 0 ? -static_cast<long long>(f.height) : f.height;
  const long long stride = (static_cast<long long>(f.width) * f.bits + 31) / 32 * 4;
  b.resize(b.size() + static_cast<std::size_t>(f.pixelBytes >= 0 ? f.pixelBytes : stride * rows), 0);
  return b;
}

TEST(PictureHeader, PlainBmpLayoutOnlyWhenEveryPartIsInside) {
  struct Case {
    BmpFields fields;
    bool plain;
    std::size_t bitsOffset;
    const char* shows;
  } cases[] = {
      {{}, true, 54, "a skin's 24-bit picture, rows padded to four bytes"},
      {{.height = -2}, true, 54, "a top-down picture"},
      {{.bits = 8, .bitsOffset = 54 + 1024, .paletteBytes = 1024}, true, 1078, "8 bits with a full palette"},
      {{.bits = 4, .coloursUsed = 3, .bitsOffset = 66, .paletteBytes = 12}, true, 66, "4 bits with three colours"},
      {{.bitsOffset = 0}, true, 54, "no pixel offset: the rows follow the header"},
      {{.bitsOffset = 60, .paletteBytes = 6}, true, 60, "a gap before the rows"},
      {{.pixelBytes = 23}, false, 0, "the last row cut short"},
      {{.bits = 8, .bitsOffset = 54 + 1024, .paletteBytes = 100, .pixelBytes = 0}, false, 0, "the palette runs past the end"},
      {{.bits = 8, .coloursUsed = 257, .bitsOffset = 54 + 1028, .paletteBytes = 1028}, false, 0, "more colours than 8 bits hold"},
      {{.bits = 8, .bitsOffset = 54}, false, 0, "the rows would overlap the palette"},
      {{.bitsOffset = 0xFFFFFFF0u}, false, 0, "rows beyond the end of the file"},
      {{.compression = 1}, false, 0, "run-length compressed: the loader's business"},
      {{.bits = 12}, false, 0, "no such pixel size"},
      {{.infoSize = 124}, false, 0, "a newer header, with colour masks and spaces"},
      {{.width = 0}, false, 0, "no columns"},
      {{.height = 0}, false, 0, "no rows"},
      {{.width = 9000}, false, 0, "wider than the largest side"},
      {{.height = -2147483647 - 1, .pixelBytes = 0}, false, 0, "the most negative height"},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes = bmpFile(c.fields);
    const PlainBmp layout = plainBmpLayout(bytes.data(), bytes.size(), 8192);
    EXPECT_EQ(layout.plain, c.plain) << c.shows;
    if (c.plain) {
      EXPECT_EQ(layout.infoOffset, 14u) << c.shows;
      EXPECT_EQ(layout.bitsOffset, c.bitsOffset) << c.shows;
    }
  }
  EXPECT_FALSE(plainBmpLayout(nullptr, 0, 8192).plain);
}

}  // namespace
}  // namespace orvane
