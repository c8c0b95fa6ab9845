#pragma once
// The Amp panel's volume bar and balance knob: pointer positions to "OvVolume" and "OvBalance"
// and back to pixels. Values from other programs are held to 0..100 before drawing.

#include <algorithm>

namespace orvane {

inline constexpr int kAmpVolumeLeft = 139;
inline constexpr int kAmpVolumeWidth = 72;
inline constexpr int kAmpBalanceLeft = 260;
inline constexpr int kAmpBalanceWidth = 55;

inline bool inAmpVolumeArea(int x, int y) { return y >= 48 && y <= 61 && x >= 140 && x <= 210; }
inline bool inAmpBalanceArea(int x, int y) { return y >= 46 && y <= 60 && x >= 258 && x <= 317; }

inline int ampVolumeFromX(int x) {
  return std::clamp(x - kAmpVolumeLeft, 0, kAmpVolumeWidth) * 100 / kAmpVolumeWidth;
}

// Within a few pixels of the middle the knob snaps to 50.
inline int ampBalanceFromX(int x) {
  const int c = std::clamp(x - kAmpBalanceLeft, 0, kAmpBalanceWidth) * 100 / kAmpBalanceWidth;
  return c > 45 && c < 55 ? 50 : c;
}

inline int ampVolumeBarWidth(int volume) { return std::clamp(volume, 0, 100) * kAmpVolumeWidth / 100; }
inline int ampBalanceKnobCentre(int balance) {
  return std::clamp(balance, 0, 100) * kAmpBalanceWidth / 100 + kAmpBalanceLeft;
}

}  // namespace orvane
