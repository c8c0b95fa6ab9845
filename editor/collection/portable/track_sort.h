#pragma once
// The order of the track list: the comparison per column, the secondary rules and the quicksort.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/collection/portable/genre_table.h"
#include "foundation/portable/text.h"  // compareNoCase, the order of its texts
#include "foundation/portable/track_record.h"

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

// The order a numeric column sorts by, as an unsigned key in the same order (0 for a text or
// unknown column).
std::uint64_t columnValueKey(int column, const TrackEntry& entry);
// Whether the column orders by text: Artist, Track, Album, Filename, Genre and Type.
bool isTextColumn(int column);
// The text a text column orders by; scratch holds it when it is made (genre names).
std::string_view columnText(int column, const TrackEntry& entry, const GenreTable* genres, std::string& scratch);

// The quicksort over items[first..last] (inclusive): the middle element as pivot, i up while
// less than it, j down while greater, swap while i <= j. Not stable. The pivot is a copy of the
// item, so an item must stand for its track wherever it moves (a pointer, or keys and an index).
template <typename Item, typename Less>
void quickSortItems(Item* items, std::ptrdiff_t first, std::ptrdiff_t last, const Less& less) {
  while (first < last) {
    const Item pivot = items[(first + last) / 2];
    std::ptrdiff_t i = first;
    std::ptrdiff_t j = last;
    while (i <= j) {
      // The bounds only matter for a comparison that is not an order (Genre without a table,
      // descending), which would otherwise run the scans off the range.
      while (i < last && less(items[i], pivot)) ++i;
      while (j > first && less(pivot, items[j])) --j;
      if (i <= j) {
        std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    }
    // The two parts are disjoint, so which one goes first does not change the result; recursing
    // into the smaller keeps the stack depth logarithmic on any input.
    if (j - first < last - i) {
      if (first < j) quickSortItems(items, first, j, less);
      first = i;
    } else {
      if (i < last) quickSortItems(items, i, last, less);
      last = j;
    }
  }
}

enum class SortMethod {
  // Each comparison made once on integer keys ranked beforehand: the same answers as
  // TrackLess, so the quicksort makes the same swaps, without reading the scattered records.
  kRankedKeys,
  // Each comparison on the records themselves through TrackLess.
  kCompareRecords,
};

// Both passes (Artist ascending, then the chosen column and direction) over entries; returns
// the new order as indexes into entries.
std::vector<std::uint32_t> sortedTrackOrder(const std::vector<const TrackEntry*>& entries, const SortState& state,
                                            const GenreTable* genres, SortMethod method = SortMethod::kRankedKeys);

// Both passes over items[first..last] (inclusive) of an array of pointers (raw or owning).
template <typename Pointer>
void sortTracks(Pointer* items, std::ptrdiff_t first, std::ptrdiff_t last, const SortState& state,
                const GenreTable* genres, SortMethod method = SortMethod::kRankedKeys) {
  if (first >= last) return;
  const auto count = static_cast<std::size_t>(last - first + 1);
  std::vector<const TrackEntry*> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i] = &*items[first + static_cast<std::ptrdiff_t>(i)];
  const std::vector<std::uint32_t> order = sortedTrackOrder(entries, state, genres, method);
  std::vector<Pointer> moved;
  moved.reserve(count);
  for (std::uint32_t from : order) moved.push_back(std::move(items[first + from]));
  for (std::size_t i = 0; i < count; ++i) items[first + static_cast<std::ptrdiff_t>(i)] = std::move(moved[i]);
}

}  // namespace orvane
