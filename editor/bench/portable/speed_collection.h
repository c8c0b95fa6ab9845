#pragma once
// The collection both halves of the Editor speed run work on: the same records, byte for byte,
// in the Windows build and natively, so that their figures can stand side by side.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane::bench {

inline constexpr std::size_t kSpeedTracks = 200000;
inline constexpr std::uint32_t kSpeedSeed = 20240611;

// Varied artists, albums and titles, saved in Artist order as a real collection is.
std::vector<TrackRecord> makeSpeedCollection(std::size_t count = kSpeedTracks, std::uint32_t seed = kSpeedSeed);

// Search texts typed one character at a time: one lands on a row far down the list, the other
// matches nothing, so that every keystroke scans the whole collection.
struct SearchTexts {
  std::string late;
  std::string none;
};
SearchTexts speedSearchTexts(const std::vector<TrackRecord>& records);

}  // namespace orvane::bench
