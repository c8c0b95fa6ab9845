#pragma once
// The ".Previously Played" file: 648-byte track records, newest first, duplicates allowed.
// The player keeps at most kHistoryRecords of them (648,000 bytes), which is far more than
// the lists that show it need, so the file cannot grow without end.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane {

inline constexpr std::size_t kHistoryRecords = 1000;

// The new contents of the file after record started playing: the record first, then the
// older whole records up to the cap. A torn record at the end of the old contents is dropped.
std::vector<std::uint8_t> historyWithNewest(const std::uint8_t* old, std::size_t oldSize, const TrackRecord& record,
                                            std::size_t maxRecords = kHistoryRecords);

}  // namespace orvane
