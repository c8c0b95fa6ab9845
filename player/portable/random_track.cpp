#include "player/portable/random_track.h"

#include <algorithm>
#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {

int pickRandomTrack(const std::vector<TrackRecord>& records, const std::vector<std::uint32_t>& active,
                    const PlayedPaths& played, const RandomBelow& below) {
  if (records.empty()) return -1;
  for (int draw = 0; draw < kRandomDraws; ++draw) {
    std::size_t index = 0;
    if (active.empty()) {
      index = below(static_cast<std::uint32_t>(std::min<std::size_t>(records.size(), UINT32_MAX)));
    } else {
      index = active[below(static_cast<std::uint32_t>(std::min<std::size_t>(active.size(), UINT32_MAX)))];
    }
    if (index >= records.size()) continue;
    const TrackRecord& r = records[index];
    if (std::memchr(r.path, '\0', kPathChars) == nullptr || r.path[0] == '\0') continue;
    const int p = std::clamp<int>(r.preference, 1, 9);
    if (below(static_cast<std::uint32_t>(10 - p)) != 0) continue;
    if (played.count(upperCased(r.path)) != 0) continue;
    return static_cast<int>(index);
  }
  return -1;
}

}  // namespace orvane
