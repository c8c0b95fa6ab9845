#pragma once
// The Random Selector's choice: a number of tracks, or tracks up to a combined length, drawn one
// by one through the player's own next-track choice and marked TRACK_SPECIAL4. Each turn makes
// up to 10 attempts; a drawn track that is not in the collection or already marked is a failed
// attempt. The run ends after at most 32,002 turns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/collection/portable/track_collection.h"

namespace orvane {

inline constexpr int kSelectorAttemptsPerTurn = 10;
inline constexpr std::int64_t kSelectorTurnLimit = 32000;

struct RandomSelectorRequest {
  bool countMode = false;
  std::int64_t tracks = 0;   // count mode: turns to make
  std::int64_t minutes = 0;  // length mode: the combined length stays below this
};

// Fills the record with the track the player would play next; false when there is none.
using NextTrack = std::function<bool(TrackRecord&)>;

// Row of the first record in collection order whose path equals a given path byte for byte.
// Built once, so that a run of many attempts does not scan the collection for each: the rows
// sorted by the hash of their path, so one allocation holds the whole index. The collection's
// rows must not move while the index is in use.
class FirstPathIndex {
 public:
  explicit FirstPathIndex(const TrackCollection& collection);
  // -1 when no record has that path.
  long long find(std::string_view path) const;

 private:
  const TrackCollection& collection_;
  std::vector<std::pair<std::size_t, std::size_t>> rows_;  // (hash of the path, row), ascending
};

struct RandomSelectorResult {
  std::size_t marked = 0;
  std::int64_t turns = 0;
  std::uint64_t totalMs = 0;
};

// Clears TRACK_SPECIAL4 on every record, then marks tracks as drawn by next.
RandomSelectorResult selectRandomTracks(TrackCollection& collection, const RandomSelectorRequest& request,
                                        const NextTrack& next);

// The Random Selector's calculator: the minutes of music at kbps that fit sizeMb megabytes,
// minutes = sizeMb * 1,048,576 / (kbps * 60 / 8) / 1024 in integer steps. -1 when there is
// nothing to compute: a size or bit rate that is 0 or negative.
std::int64_t storageMinutes(std::int64_t sizeMb, std::int64_t kbps);

}  // namespace orvane
