#include "editor/tags/portable/bar_clicks.h"

#include <gtest/gtest.h>

#include "foundation/portable/track_record.h"

namespace orvane {
namespace {

TEST(InPlaceEditing, PreferenceFromTheClickOffset) {
  struct Case { int offset; int width; int preference; } cases[] = {
      {-2, 80, 0},  {0, 80, 0},   {6, 80, 0},    // x = 8: 8 * 10 / 80 - 1 = 0
      {14, 80, 1},  {38, 80, 4},  {78, 80, 9},  // the far end is five stars
      {500, 80, 9},                              // capped at the bitmap's width
      {10, 0, 0},                                // no bitmap
  };
  for (const auto& c : cases) EXPECT_EQ(preferenceFromClick(c.offset, c.width), c.preference) << c.offset;
}

TEST(InPlaceEditing, VolumeBoostBandsAndSnap) {
  struct Case { int offset; int bar; int boost; } cases[] = {
      {0, 100, kVolumeBoostAuto}, {13, 100, kVolumeBoostAuto},  // left of the bar: Auto
      {14, 100, 1},               // x = 0 gives -1, clamped to 1
      {14 + 46, 100, 500},        // 459 lies in the snap band
      {14 + 49, 100, 500},        // 489
      {14 + 50, 100, 500},        // 499 is still the band
      {14 + 45, 100, 449},        // just below the band
      {14 + 51, 100, 509},        // just above
      {14 + 100, 100, 999},       // the far end
      {14 + 400, 100, 999},       // capped at the bar
      {20, 0, 999},               // a bar of width 0 counts as 1: x is capped at 1
  };
  for (const auto& c : cases) EXPECT_EQ(volumeBoostFromClick(c.offset, c.bar), c.boost) << c.offset;
  // Half-way along any bar lands on 0 dB.
  for (int bar : {60, 86, 100, 117}) EXPECT_EQ(volumeBoostFromClick(14 + bar / 2 - 1, bar), 500) << bar;
}

}  // namespace
}  // namespace orvane
