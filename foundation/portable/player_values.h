#pragma once
// Byte layouts of the shared values that carry more than one number.

#include <cstddef>
#include <cstdint>

#include "foundation/portable/track_record.h"

namespace orvane {

#pragma pack(push, 1)
// "OvTrackTime": 12 bytes.
struct TrackTime {
  std::uint32_t lengthMs;   // playing time of the current track, 0 when unknown
  std::uint32_t elapsedMs;  // elapsed playing time
  std::uint32_t state;      // the player's state, a PlayerState value
};

// "OvAMPLiveUpdate": 264 bytes, written by the record-play command, consumed by the Editor.
struct AmpLiveUpdate {
  char path[kPathChars];
  std::uint8_t playCountRaised;
  std::uint8_t reserved;
  std::int16_t volumeBoost;  // kVolumeBoostAuto = unchanged
};
#pragma pack(pop)

enum PlayerState : std::uint32_t { kPlayerStopped = 0, kPlayerPlaying = 1, kPlayerPaused = 2 };

static_assert(sizeof(TrackTime) == 12);
static_assert(sizeof(AmpLiveUpdate) == 264);
static_assert(offsetof(AmpLiveUpdate, playCountRaised) == 260);
static_assert(offsetof(AmpLiveUpdate, volumeBoost) == 262);

inline constexpr std::uint32_t kEqPositionsSize = 88;  // 22 signed 32-bit words

}  // namespace orvane
