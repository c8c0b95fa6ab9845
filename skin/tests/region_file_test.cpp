#include "skin/portable/region_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

std::vector<std::uint8_t> pointBytes(const std::vector<RegionPoint>& points) {
  std::vector<std::uint8_t> bytes;
  for (const auto& p : points) {
    for (std::int32_t v : {p.x, p.y}) {
      auto u = static_cast<std::uint32_t>(v);
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
  }
  return bytes;
}

TEST(RegionFile, ReadsLittleEndianSignedPointsInOrder) {
  std::vector<RegionPoint> corners = {{0, 0}, {399, -5}, {-2147483647 - 1, 2147483647}, {12, 300}};
  auto bytes = pointBytes(corners);
  std::vector<RegionPoint> points;
  ASSERT_TRUE(parseRegionPoints(bytes.data(), bytes.size(), points));
  EXPECT_EQ(points, corners);
}

TEST(RegionFile, SizesThatAreNotWholePoints) {
  auto bytes = pointBytes({{1, 2}, {3, 4}, {5, 6}});
  struct Case {
    std::size_t size;
    std::size_t points;
    const char* shows;
  } cases[] = {
      {0, 0, "an empty file is an empty polygon"},
      {7, 0, "less than one point"},
      {8, 1, "exactly one point"},
      {15, 1, "the partial second point is ignored"},
      {23, 2, "a file of odd size keeps its whole points"},
      {24, 3, "three whole points"},
  };
  for (const auto& c : cases) {
    std::vector<RegionPoint> points{{9, 9}};
    EXPECT_TRUE(parseRegionPoints(bytes.data(), c.size, points)) << c.shows;
    EXPECT_EQ(points.size(), c.points) << c.shows;
  }
}

TEST(RegionFile, RefusesMorePointsThanAnOutlineCanHave) {
  std::vector<std::uint8_t> bytes((kMaxRegionPoints + 1) * kRegionPointBytes, 0);
  std::vector<RegionPoint> points{{1, 1}};
  EXPECT_FALSE(parseRegionPoints(bytes.data(), bytes.size(), points));
  EXPECT_TRUE(points.empty());
  EXPECT_TRUE(parseRegionPoints(bytes.data(), kMaxRegionPoints * kRegionPointBytes, points));
  EXPECT_EQ(points.size(), kMaxRegionPoints);
}

}  // namespace
}  // namespace orvane
