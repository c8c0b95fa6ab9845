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

}  // namespace
}  // namespace orvane
