#include "suite/portable/random_pick.h"

#include <cstring>
#include <memory>
#include <random>

#include "suite/portable/queue_block.h"
#include "foundation/portable/text.h"

namespace orvane {

RandomBelow defaultRandomBelow() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(*engine);
  };
}

bool acceptByPreference(std::uint8_t preference, const RandomBelow& random) {
  const std::uint32_t p = preference < 1 ? 1 : preference > 9 ? 9 : preference;
  return random(10 - p) == 0;
}

std::uint32_t MemoryCandidates::trackCount() {
  return static_cast<std::uint32_t>(collection_.size() / kTrackRecordSize);
}

std::uint32_t MemoryCandidates::activeCount() { return static_cast<std::uint32_t>(activeList_.size() / 4); }

bool MemoryCandidates::activeIndex(std::uint32_t position, std::uint32_t& index) {
  if (position >= activeCount()) return false;
  std::memcpy(&index, activeList_.data() + std::size_t{position} * 4, 4);
  return true;
}

bool MemoryCandidates::track(std::uint32_t index, TrackRecord& out) {
  if (index >= trackCount()) return false;
  std::memcpy(&out, collection_.data() + std::size_t{index} * kTrackRecordSize, kTrackRecordSize);
  return true;
}

PlayedPaths::PlayedPaths(const std::vector<TrackRecord>& records) {
  for (const TrackRecord& record : records) add(recordPath(record));
}

void PlayedPaths::add(std::string_view path) {
  if (!path.empty()) upper_.insert(upperCased(path));
}

bool PlayedPaths::contains(std::string_view path) const { return upper_.count(upperCased(path)) != 0; }

bool pickRandomTrack(CandidateSource& candidates, const PlayedPaths& played, const RandomBelow& random,
                     TrackRecord& out) {
  const std::uint32_t tracks = candidates.trackCount();
  if (tracks == 0) return false;
  const std::uint32_t active = candidates.activeCount();
  for (int draw = 0; draw < kRandomPickDraws; ++draw) {
    std::uint32_t index = 0;
    if (active != 0) {
      // An index past the collection (a stale list) is a failed draw.
      if (!candidates.activeIndex(random(active), index) || index >= tracks) continue;
    } else {
      index = random(tracks);
    }
    TrackRecord candidate;
    if (!candidates.track(index, candidate)) continue;
    const std::string_view path = recordPath(candidate);
    if (path.empty() || played.contains(path)) continue;
    if (!acceptByPreference(candidate.preference, random)) continue;
    out = candidate;
    return true;
  }
  return false;
}

}  // namespace orvane
