#pragma once
// Region files: a bare array of 8-byte points (x then y, signed 32-bit little-endian), the corners
// of one polygon in window pixels. No header; a trailing partial point is ignored.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

struct RegionPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const RegionPoint&, const RegionPoint&) = default;
};

inline constexpr std::size_t kRegionPointBytes = 8;
// A window outline needs a few hundred corners; a file far beyond that is damaged, and building
// a polygon of millions of points would stall the window thread.
inline constexpr std::size_t kMaxRegionPoints = 100000;

// The points of the file's bytes. False (and no points) when the file holds more than
// kMaxRegionPoints points; a file of fewer than 8 bytes gives true with no points.
bool parseRegionPoints(const std::uint8_t* data, std::size_t size, std::vector<RegionPoint>& points);

}  // namespace orvane
