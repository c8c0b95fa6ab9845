#include "skin/portable/dpi_scale.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(DpiScale, RoundsToTheNearestPixelBothWays) {
  struct Case { int length, dpi, scaled; } cases[] = {
      {64, 96, 64},   {64, 144, 96}, {2, 144, 3},    {1, 120, 1},   {5, 120, 6},  // 6.25
      {30, 192, 60},  {-4, 144, -6}, {10, 0, 10},     {10, -5, 10},  // no DPI known: 96
  };
  for (const auto& c : cases) {
    EXPECT_EQ(scaleToDpi(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
    if (c.dpi > 0) {
      EXPECT_NEAR(unscaleFromDpi(c.scaled, c.dpi), c.length, 1) << c.scaled << " back from " << c.dpi;
    }
  }
  // A 96-DPI coordinate scaled and mapped back is itself again.
  for (int x = 0; x < 300; ++x) EXPECT_EQ(unscaleFromDpi(scaleToDpi(x, 144), 144), x);
}

}  // namespace
}  // namespace orvane
