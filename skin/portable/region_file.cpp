#include "skin/portable/region_file.h"

namespace orvane {

namespace {
std::int32_t readLittleEndian32(const std::uint8_t* p) {
  std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                    (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  return static_cast<std::int32_t>(v);
}
}  // namespace

bool parseRegionPoints(const std::uint8_t* data, std::size_t size, std::vector<RegionPoint>& points) {
  points.clear();
  std::size_t count = size / kRegionPointBytes;
  if (count > kMaxRegionPoints) return false;
  if (count == 0 || data == nullptr) return true;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = data + i * kRegionPointBytes;
    points.push_back({readLittleEndian32(p), readLittleEndian32(p + 4)});
  }
  return true;
}

}  // namespace orvane
