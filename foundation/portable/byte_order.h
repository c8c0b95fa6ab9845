#pragma once
// Little- and big-endian numbers read from bytes whose bounds the caller has checked: the file
// formats the suite reads (sound files, tags, pictures) store them either way.

#include <cstdint>

namespace orvane {

inline std::uint16_t loadLe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t loadLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
// Two's complement, as sizes that may be negative and signed settings are stored.
inline std::int32_t loadSignedLe32(const std::uint8_t* p) { return static_cast<std::int32_t>(loadLe32(p)); }
inline std::uint16_t loadBe16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
inline std::uint32_t loadBe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace orvane
