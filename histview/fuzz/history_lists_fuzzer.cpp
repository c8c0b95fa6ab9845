// Damaged ".Previously Played" and collection files must build lists without overruns.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "histview/portable/history_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  TrackList previous = previouslyPlayedFrom(std::span(data, size));
  MostPlayedBuilder most;
  NewestBuilder newest;
  for (std::size_t i = 0; i < previous.size(); ++i) {
    most.offer(previous[i]);
    newest.offer(previous[i]);
    historyRowText(previous[i], i, HistoryMode::kMostPlayed);
  }
  if (most.list().size() > kHistoryListLimit || newest.list().size() > kHistoryListLimit) __builtin_trap();
  return 0;
}
