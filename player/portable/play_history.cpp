#include "player/portable/play_history.h"

#include <algorithm>
#include <cstring>

namespace orvane {

std::vector<std::uint8_t> historyWithNewest(const std::uint8_t* old, std::size_t oldSize, const TrackRecord& record,
                                            std::size_t maxRecords) {
  if (maxRecords == 0) return {};
  const std::size_t keep = std::min(oldSize / kTrackRecordSize, maxRecords - 1);
  std::vector<std::uint8_t> bytes((keep + 1) * kTrackRecordSize);
  TrackRecord stored = record;
  stored.typeTextSlot = 0;  // meaningless outside memory
  std::memcpy(bytes.data(), &stored, kTrackRecordSize);
  if (keep != 0) std::memcpy(bytes.data() + kTrackRecordSize, old, keep * kTrackRecordSize);
  return bytes;
}

}  // namespace orvane
