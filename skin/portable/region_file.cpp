#include "skin/portable/region_file.h"

#include "foundation/portable/byte_order.h"

namespace orvane {

bool parseRegionPoints(const std::uint8_t* data, std::size_t size, std::vector<RegionPoint>& points) {
  points.clear();
  std::size_t count = size / kRegionPointBytes;
  if (count > kMaxRegionPoints) return false;
  if (count == 0 || data == nullptr) return true;
  points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = data + i * kRegionPointBytes;
    points.push_back({loadSignedLe32(p), loadSignedLe32(p + 4)});
  }
  return true;
}

}  // namespace orvane
