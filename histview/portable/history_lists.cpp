#include "histview/portable/history_lists.h"

#include <cstdio>
#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

// Inserts in front of the first entry that ranks below the record; appends only while there is room;
// a list grown past the limit loses its last entry.
template <typename RanksBelow>
void insertRanked(TrackList& list, const TrackRecord& record, RanksBelow ranksBelow) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (ranksBelow(*it)) {
      list.insert(it, record);
      if (list.size() > kHistoryListLimit) list.pop_back();
      return;
    }
  }
  if (list.size() < kHistoryListLimit) list.push_back(record);
}

}  // namespace

HistoryMode historyModeFromSetting(std::uint32_t stored) {
  if (stored == 1) return HistoryMode::kMostPlayed;
  if (stored == 2) return HistoryMode::kNewest;
  return HistoryMode::kPreviouslyPlayed;
}

HistoryMode nextHistoryMode(HistoryMode mode) {
  switch (mode) {
    case HistoryMode::kPreviouslyPlayed: return HistoryMode::kMostPlayed;
    case HistoryMode::kMostPlayed: return HistoryMode::kNewest;
    default: return HistoryMode::kPreviouslyPlayed;
  }
}

TrackList previouslyPlayedFrom(std::span<const std::uint8_t> fileBytes) {
  TrackList list(fileBytes.size() / sizeof(TrackRecord));
  if (!list.empty()) std::memcpy(list.data(), fileBytes.data(), list.size() * sizeof(TrackRecord));
  return list;
}

void MostPlayedBuilder::offer(const TrackRecord& record) {
  if (record.timesPlayed == 0) return;
  insertRanked(list_, record, [&](const TrackRecord& entry) { return entry.timesPlayed < record.timesPlayed; });
}

void NewestBuilder::offer(const TrackRecord& record) {
  insertRanked(list_, record, [&](const TrackRecord& entry) { return entry.dateAdded < record.dateAdded; });
}

HistoryRowText historyRowText(const TrackRecord& record, std::size_t index, HistoryMode mode) {
  HistoryRowText row;
  char number[24];
  std::snprintf(number, sizeof(number), "%3zu.", index + 1);
  row.number = number;
  row.artist = std::string(fieldText(record.artist)) + " ";
  row.title = std::string(fieldText(record.title));
  if (mode == HistoryMode::kMostPlayed) row.count = " [" + std::to_string(record.timesPlayed) + "]";
  return row;
}

}  // namespace orvane
