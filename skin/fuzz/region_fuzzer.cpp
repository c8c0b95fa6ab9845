// Any bytes as a region file: parsing must neither crash nor read past the data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/portable/region_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<orvane::RegionPoint> points;
  if (orvane::parseRegionPoints(data, size, points) && points.size() != size / orvane::kRegionPointBytes) {
    __builtin_trap();
  }
  return 0;
}
