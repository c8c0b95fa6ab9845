#include "editor/tags/portable/bar_clicks.h"

#include <algorithm>

#include "foundation/portable/track_record.h"

namespace orvane {

std::uint8_t preferenceFromClick(int offset, int barWidth) {
  if (barWidth <= 0) return 0;
  const int x = std::min(offset + 2, barWidth);
  return static_cast<std::uint8_t>(std::clamp(x * 10 / barWidth - 1, 0, 9));
}

std::int16_t volumeBoostFromClick(int offset, int barWidth) {
  if (offset < kBoostPointerLeft) return kVolumeBoostAuto;
  const int bar = barWidth <= 0 ? 1 : barWidth;
  const int x = std::min(offset - kBoostPointerLeft, bar);
  int value = std::clamp(x * 1000 / bar - 1, 1, 1000);
  // A band around the middle snaps to 0 dB, which is hard to hit by hand.
  if (value >= 451 && value <= 499) value = 500;
  return static_cast<std::int16_t>(value);
}

}  // namespace orvane
