#pragma once
// One sample of integer PCM as the suite's wave data carries it: little-endian, 8 bits unsigned,
// 16, 24 or 32 bits signed. The player's sound shaping, its loudness meter and the visual-output
// plug-ins all read samples this way.

#include <cstdint>

#include "foundation/portable/byte_order.h"

namespace orvane {

inline bool isPcmSampleWidth(unsigned bits) { return bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// The sample at p in -1 .. 1 (1 itself is never reached); bits is one of isPcmSampleWidth's,
// and any other width is read as 32.
inline double readPcmSample(const std::uint8_t* p, unsigned bits) {
  switch (bits) {
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0;
    case 16:
      return static_cast<std::int16_t>(loadLe16(p)) / 32768.0;
    case 24:
      // Placed in the top three bytes, so that the sign comes with it.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                       static_cast<std::uint32_t>(p[2]) << 24) /
             2147483648.0;
    default:
      return static_cast<std::int32_t>(loadLe32(p)) / 2147483648.0;
  }
}

}  // namespace orvane
