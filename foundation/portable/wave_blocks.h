#pragma once
// The arithmetic of wave-out streams (the Menu's sound player and the "Wave Out" plug-in): the
// size of a block, the device volume word, and which of the five rotating slots is free.

#include <cstdint>

namespace orvane {

inline constexpr int kWaveSlots = 5;
inline constexpr std::uint32_t kWaveBlockMilliseconds = 600;

// Bytes of that many milliseconds in whole frames: block alignment (4 when it is 0) x sample
// rate x milliseconds / 1000.
std::uint32_t waveBlockBytes(std::uint16_t blockAlign, std::uint32_t samplesPerSecond,
                             std::uint32_t milliseconds = kWaveBlockMilliseconds);

// Left and right in percent, each x 65535 / 100 and held to 0 .. 65535; left in the low half.
std::uint32_t waveVolumeWord(int leftPercent, int rightPercent);

// The free slots' pick: the last free one, and whether all are free.
struct FreeSlot {
  int slot = -1;  // -1 when none is free
  bool allFree = false;
};
FreeSlot pickFreeSlot(const bool (&free)[kWaveSlots]);

}  // namespace orvane
