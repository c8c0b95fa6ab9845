#pragma once
// The three lists Histview shows: Previously Played (the player's file, in file order), and the
// Most Played and Newest tracks of the active collection, 50 at most each.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane {

enum class HistoryMode : int { kPreviouslyPlayed = 0, kMostPlayed = 1, kNewest = 2 };

inline constexpr std::size_t kHistoryListLimit = 50;

// "HistviewLastSel": any stored value other than 1 or 2 shows Previously Played.
HistoryMode historyModeFromSetting(std::uint32_t stored);
HistoryMode nextHistoryMode(HistoryMode mode);

using TrackList = std::vector<TrackRecord>;

// Each whole 648-byte block is one record; a shorter remainder is ignored.
TrackList previouslyPlayedFrom(std::span<const std::uint8_t> fileBytes);

// Keeps the highest counts first; among equal counts the earlier record stays first.
// Records never played take no part.
class MostPlayedBuilder {
 public:
  void offer(const TrackRecord& record);
  const TrackList& list() const { return list_; }
  TrackList take() { return std::move(list_); }

 private:
  TrackList list_;
};

// Keeps the latest dateAdded first; equal times keep file order.
class NewestBuilder {
 public:
  void offer(const TrackRecord& record);
  const TrackList& list() const { return list_; }
  TrackList take() { return std::move(list_); }

 private:
  TrackList list_;
};

// The two text parts of a row: the artist followed by " " (drawn bold) and the title, with the
// play count in the Most Played list.
struct HistoryRowText {
  std::string number;  // "%3d."
  std::string artist;
  std::string title;
  std::string count;  // " [n]" in the Most Played list: kept whole when the row is cut
};
HistoryRowText historyRowText(const TrackRecord& record, std::size_t index, HistoryMode mode);

}  // namespace orvane
