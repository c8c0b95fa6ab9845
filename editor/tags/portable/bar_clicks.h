#pragma once
// The click rules of the preference and volume-boost bars, shared by the track list's cells and
// the properties dialog: the offset is the click's distance from the bar's (cell's) left edge.
#include <cstdint>

namespace orvane {

std::uint8_t preferenceFromClick(int offset, int barWidth);
std::int16_t volumeBoostFromClick(int offset, int barWidth);
inline constexpr int kBoostBarLeft = 13;
inline constexpr int kBoostPointerLeft = 14;

}  // namespace orvane
