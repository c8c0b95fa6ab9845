#pragma once
// The order of the track list: the comparison per column, the secondary rules and the quicksort.

#include <cstddef>
#include <string>
#include <utility>

#include "editor/collection/portable/genre_table.h"
#include "editor/collection/portable/track_record.h"

namespace orvane {

enum Column : int {
  kColumnState = 0,
  kColumnArtist = 1,
  kColumnTrack = 2,
  kColumnGenre = 3,
  kColumnPreference = 4,
  kColumnLength = 5,
  kColumnAlbum = 6,
  kColumnTrackNumber = 7,
  kColumnKbps = 8,
  kColumnKhz = 9,
  kColumnSize = 10,
  kColumnType = 11,
  kColumnChannels = 12,
  kColumnVolumeBoost = 13,
  kColumnYear = 14,
  kColumnFilename = 15,
  kColumnPlayed = 16,
  kColumnDateAdded = 17,
};
inline constexpr int kColumnCount = 18;

// A record with the in-memory type text kept beside it.
struct TrackEntry {
  TrackRecord record;
  const std::string* typeText = nullptr;
};

struct SortState {
  int sortColumn = kColumnArtist;
  bool sortDescending = false;
  int secondarySortColumn = -1;  // -1: automatic
};

struct ColumnOrder {
  bool less = false;
  bool equal = true;
};

// Case-insensitive byte comparison, as the list compares its texts.
int compareNoCase(std::string_view a, std::string_view b);

// genres is null when no genre table exists.
ColumnOrder compareByColumn(int column, const TrackEntry& a, const TrackEntry& b, const GenreTable* genres);

class TrackLess {
 public:
  TrackLess(int column, bool descending, int secondary, const GenreTable* genres)
      : column_(column), descending_(descending), secondary_(secondary), genres_(genres) {}
  bool operator()(const TrackEntry& a, const TrackEntry& b) const;

 private:
  int column_;
  bool descending_;
  int secondary_;
  const GenreTable* genres_;
};

// The automatic secondary column of a primary one.
int automaticSecondary(int column);

// Sorts items[first..last] (inclusive) of an array of pointers (raw or owning): the middle
// element as pivot, i up while less than it, j down while greater, swap while i <= j. Not stable.
template <typename Pointer>
void quickSortTracks(Pointer* items, std::ptrdiff_t first, std::ptrdiff_t last, const TrackLess& less) {
  while (first < last) {
    const TrackEntry& pivot = *items[(first + last) / 2];
    std::ptrdiff_t i = first;
    std::ptrdiff_t j = last;
    while (i <= j) {
      // The bounds only matter for a comparison that is not an order (Genre without a table,
      // descending), which would otherwise run the scans off the range.
      while (i < last && less(*items[i], pivot)) ++i;
      while (j > first && less(pivot, *items[j])) --j;
      if (i <= j) {
        std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    }
    // The two parts are disjoint, so which one goes first does not change the result; recursing
    // into the smaller keeps the stack depth logarithmic on any input.
    if (j - first < last - i) {
      if (first < j) quickSortTracks(items, first, j, less);
      first = i;
    } else {
      if (i < last) quickSortTracks(items, i, last, less);
      last = j;
    }
  }
}

// Both passes: Artist ascending, then the chosen column and direction.
template <typename Pointer>
void sortTracks(Pointer* items, std::ptrdiff_t first, std::ptrdiff_t last, const SortState& state,
                const GenreTable* genres) {
  quickSortTracks(items, first, last, TrackLess(kColumnArtist, false, state.secondarySortColumn, genres));
  quickSortTracks(items, first, last,
                  TrackLess(state.sortColumn, state.sortDescending, state.secondarySortColumn, genres));
}

}  // namespace orvane
