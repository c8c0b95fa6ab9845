#include "editor/random_selector/portable/random_selection.h"

#include <algorithm>
#include <functional>

#include "foundation/portable/track_record_ops.h"

namespace orvane {

FirstPathIndex::FirstPathIndex(const TrackCollection& collection) : collection_(collection) {
  rows_.reserve(collection.size());
  const std::hash<std::string_view> hash;
  for (std::size_t row = 0; row < collection.size(); ++row) rows_.emplace_back(hash(recordPath(collection.record(row))), row);
  std::sort(rows_.begin(), rows_.end());
}

long long FirstPathIndex::find(std::string_view path) const {
  // Equal hashes sort by row, so the first equal path met is the first in collection order.
  const std::size_t key = std::hash<std::string_view>()(path);
  for (auto at = std::lower_bound(rows_.begin(), rows_.end(), std::make_pair(key, std::size_t{0}));
       at != rows_.end() && at->first == key; ++at) {
    if (recordPath(collection_.record(at->second)) == path) return static_cast<long long>(at->second);
  }
  return -1;
}

RandomSelectorResult selectRandomTracks(TrackCollection& collection, const RandomSelectorRequest& request,
                                        const NextTrack& next) {
  for (std::size_t row = 0; row < collection.size(); ++row) collection.record(row).flags &= ~TRACK_SPECIAL4;
  const FirstPathIndex index(collection);
  const std::int64_t maxMs = request.minutes * 60000;
  RandomSelectorResult result;
  std::int64_t total = 0;
  for (;;) {
    if (request.countMode && result.turns == request.tracks) break;
    for (int attempt = 0; attempt < kSelectorAttemptsPerTurn; ++attempt) {
      TrackRecord drawn{};
      if (!next(drawn)) continue;
      const long long row = index.find(recordPath(drawn));
      if (row < 0) continue;
      TrackRecord& record = collection.record(static_cast<std::size_t>(row));
      if (!request.countMode && total + record.lengthMs >= maxMs) {
        result.totalMs = static_cast<std::uint64_t>(total);
        return result;
      }
      if (record.flags & TRACK_SPECIAL4) continue;
      record.flags |= TRACK_SPECIAL4;
      total += record.lengthMs;
      ++result.marked;
      break;
    }
    if (result.turns > kSelectorTurnLimit) break;
    ++result.turns;
  }
  result.totalMs = static_cast<std::uint64_t>(total);
  return result;
}

std::int64_t storageMinutes(std::int64_t sizeMb, std::int64_t kbps) {
  if (sizeMb <= 0 || kbps <= 0) return -1;
  const std::int64_t kbPerMinute = kbps * 60 / 8;
  if (kbPerMinute == 0) return -1;
  // A 32-bit size times 2^20 stays far inside 64 bits.
  return sizeMb * 1048576 / kbPerMinute / 1024;
}

}  // namespace orvane
