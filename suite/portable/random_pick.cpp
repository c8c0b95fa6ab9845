#include "suite/portable/random_pick.h"

#include <algorithm>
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
  if (path.empty()) return;
  upper_.emplace(upperCased(path), added_++);  // an older play of the same path keeps the newer rank
}

bool PlayedPaths::contains(std::string_view path) const { return upper_.count(upperCased(path)) != 0; }

std::size_t PlayedPaths::playsSince(std::string_view path) const {
  const auto found = upper_.find(upperCased(path));
  return found == upper_.end() ? kNotPlayed : found->second;
}

bool RefusingCandidates::track(std::uint32_t index, TrackRecord& out) {
  TrackRecord candidate;
  if (!inner_.track(index, candidate) || refused_.contains(recordPath(candidate))) return false;
  out = candidate;
  return true;
}

namespace {

// 2520 is divisible by every 10 - p, so each candidate weighs exactly 1/(10 - p) of it.
std::uint32_t preferenceWeight(std::uint8_t preference) {
  const std::uint32_t p = preference < 1 ? 1 : preference > 9 ? 9 : preference;
  return 2520 / (10 - p);
}

// Every candidate looked at once: an unplayed one by its preference's weight, else the one
// played longest ago (the first of them in collection order).
bool pickFromEveryCandidate(CandidateSource& candidates, const PlayedPaths& played, const RandomBelow& random,
                            TrackRecord& out) {
  const std::uint32_t tracks = candidates.trackCount();
  const std::uint32_t active = candidates.activeCount();
  const std::uint32_t count = active != 0 ? active : tracks;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> unplayed;  // (index, cumulative weight)
  std::uint64_t totalWeight = 0;
  std::uint32_t oldestIndex = 0;
  std::size_t oldestRank = 0;
  bool anyPlayed = false;
  for (std::uint32_t position = 0; position < count; ++position) {
    std::uint32_t index = position;
    if (active != 0 && (!candidates.activeIndex(position, index) || index >= tracks)) continue;
    TrackRecord candidate;
    if (!candidates.track(index, candidate)) continue;
    const std::string_view path = recordPath(candidate);
    if (path.empty()) continue;
    const std::size_t rank = played.playsSince(path);
    if (rank == PlayedPaths::kNotPlayed) {
      totalWeight += preferenceWeight(candidate.preference);
      if (totalWeight > UINT32_MAX) break;  // beyond four billion: the candidates so far suffice
      unplayed.emplace_back(index, static_cast<std::uint32_t>(totalWeight));
    } else if (!anyPlayed || rank > oldestRank) {
      anyPlayed = true;
      oldestRank = rank;
      oldestIndex = index;
    }
  }
  if (!unplayed.empty()) {
    const std::uint32_t total = unplayed.back().second;
    const std::uint32_t ticket = random(total);
    const auto chosen = std::upper_bound(unplayed.begin(), unplayed.end(), ticket,
                                         [](std::uint32_t t, const auto& entry) { return t < entry.second; });
    return candidates.track(chosen->first, out);
  }
  return anyPlayed && candidates.track(oldestIndex, out);
}

}  // namespace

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
  return pickFromEveryCandidate(candidates, played, random, out);
}

}  // namespace orvane
