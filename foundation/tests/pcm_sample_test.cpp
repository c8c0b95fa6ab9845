#include "foundation/portable/pcm_sample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orvane {
namespace {

TEST(PcmSample, EveryWidthReadsItsExtremesAndMiddleWithTheirSign) {
  struct Case {
    unsigned bits;
    std::vector<std::uint8_t> bytes;
    double value;
  };
  const Case cases[] = {
      {8, {0x00}, -1.0},
      {8, {0x80}, 0.0},
      {8, {0xC0}, 0.5},
      {8, {0xFF}, 127.0 / 128.0},
      {16, {0x00, 0x80}, -1.0},
      {16, {0xFF, 0x7F}, 32767.0 / 32768.0},
      {16, {0x00, 0xC0}, -0.5},
      {16, {0x01, 0x00}, 1.0 / 32768.0},
      {24, {0x00, 0x00, 0x80}, -1.0},
      {24, {0xFF, 0xFF, 0x7F}, 8388607.0 / 8388608.0},
      {24, {0xFF, 0xFF, 0xFF}, -1.0 / 8388608.0},
      {24, {0x00, 0x00, 0x40}, 0.5},
      {32, {0x00, 0x00, 0x00, 0x80}, -1.0},
      {32, {0xFF, 0xFF, 0xFF, 0x7F}, 2147483647.0 / 2147483648.0},
      {32, {0x00, 0x00, 0x00, 0xC0}, -0.5},
      {32, {0x01, 0x00, 0x00, 0x00}, 1.0 / 2147483648.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(readPcmSample(c.bytes.data(), c.bits), c.value) << c.bits << " bits, first byte " << int(c.bytes[0]);
  }
}

TEST(PcmSample, OnlyTheFourIntegerWidthsAreSampleWidths) {
  for (unsigned bits = 0; bits <= 64; ++bits)
    EXPECT_EQ(isPcmSampleWidth(bits), bits == 8 || bits == 16 || bits == 24 || bits == 32) << bits;
}

}  // namespace
}  // namespace orvane
