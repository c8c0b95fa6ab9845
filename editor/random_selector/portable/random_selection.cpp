#include "editor/random_selector/portable/random_selection.h"

#include "foundation/portable/track_record_ops.h"

namespace orvane {

FirstPathIndex::FirstPathIndex(const TrackCollection& collection) {
  rows_.reserve(collection.size());
  for (std::size_t row = 0; row < collection.size(); ++row)
    rows_.try_emplace(recordPath(collection.record(row)), row);  // keeps the first of equal paths
}

long long FirstPathIndex::find(std::string_view path) const {
  const auto found = rows_.find(path);
  return found == rows_.end() ? -1 : static_cast<long long>(found->second);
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
