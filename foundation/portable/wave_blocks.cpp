#include "foundation/portable/wave_blocks.h"

#include <algorithm>

namespace orvane {

std::uint32_t waveBlockBytes(std::uint16_t blockAlign, std::uint32_t samplesPerSecond, std::uint32_t milliseconds) {
  const std::uint64_t align = blockAlign == 0 ? 4 : blockAlign;
  // A minute at most keeps the product inside 64 bits for any format.
  const std::uint64_t bytes = align * samplesPerSecond * std::min<std::uint64_t>(milliseconds, 60000) / 1000;
  // Whole frames, so a block never ends inside a sample.
  const std::uint64_t whole = bytes - bytes % align;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(whole, 0x7FFFFFFF - 0x7FFFFFFF % align));
}

std::uint32_t waveVolumeWord(int leftPercent, int rightPercent) {
  const auto scale = [](int percent) {
    const std::int64_t v = std::int64_t{std::max(percent, 0)} * 65535 / 100;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(v, 65535));
  };
  return scale(leftPercent) | (scale(rightPercent) << 16);
}

FreeSlot pickFreeSlot(const bool (&free)[kWaveSlots]) {
  FreeSlot pick;
  pick.allFree = true;
  for (int i = 0; i < kWaveSlots; ++i) {
    if (free[i]) {
      pick.slot = i;
    } else {
      pick.allFree = false;
    }
  }
  return pick;
}

}  // namespace orvane
