#pragma once
// The quick-find of the track list: which record a search text lands on. The Editor window calls
// it on every keystroke, so a query is parsed once and then tested against many records.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/portable/parts_at_once.h"
#include "foundation/portable/prefetch.h"
#include "foundation/portable/track_record.h"

namespace orvane::search {

// The three search switches; the settings store keeps them inverted ("SearchNoArtist" and so on).
struct SearchFields {
  bool artist = true;
  bool title = true;
  bool album = true;

  bool any() const { return artist || title || album; }
};

class SearchQuery {
 public:
  // The text is split into words at single blanks; empty words match everything, so the empty
  // text matches every record (unless no field is searched).
  SearchQuery(std::string_view text, SearchFields fields);

  // True when every word is found, in any letter case, in at least one of the searched fields.
  bool matches(const TrackRecord& record) const;

  // One byte of a word as a test of a record's byte: (byte | mask) == value, which folds the
  // letter case of letters alone.
  struct FoldedByte {
    unsigned char value = 0;
    unsigned char mask = 0;
  };
  struct Word {
    std::string text;  // upper-cased
    FoldedByte first, last;
  };

 private:
  std::vector<Word> words_;  // the empty ones left out, longest first
  int fieldOffsets_[3] = {};
  int fieldCount_ = 0;
};

// Asks for the searched bytes of a record that will be tested soon.
ORVANE_ALWAYS_INLINE void prefetchRecord(const TrackRecord* record) {
  if (!record) return;
  const char* bytes = reinterpret_cast<const char*>(record);
  // The start of each field and the 32 bytes after it hold nearly every name.
  prefetchForRead(bytes);
  prefetchForRead(bytes + 31);
  prefetchForRead(bytes + 100);
  prefetchForRead(bytes + 131);
  prefetchForRead(bytes + 200);
  prefetchForRead(bytes + 231);
}

// How many rows ahead the records are asked for: enough to cover a trip to memory at the speed
// one record is tested.
inline constexpr std::size_t kPrefetchRows = 8;

// Ranges of at least this many rows are scanned in parts at once, one thread a part, as many as
// the machine has cores up to kMostScanParts and at least two: the scan waits on memory, and
// cores wait in parallel.
inline constexpr std::size_t kSplitRows = 50000;
inline constexpr std::size_t kMostScanParts = 12;

namespace detail {

// The first matching row in [from, to). Part `part` of a split scan ends early with nothing once
// an earlier part has found its row, as that one wins.
template <typename RecordAt>
std::optional<std::size_t> scanRows(const SearchQuery& query, std::size_t from, std::size_t to, RecordAt& recordAt,
                                    const std::atomic<std::size_t>* firstFoundPart = nullptr, std::size_t part = 0) {
  for (std::size_t row = from; row < to && row < from + kPrefetchRows; ++row) prefetchRecord(recordAt(row));
  for (std::size_t row = from; row < to; ++row) {
    if (firstFoundPart && row % 1024 == 0 && firstFoundPart->load(std::memory_order_relaxed) < part) return std::nullopt;
    if (row + kPrefetchRows < to) prefetchRecord(recordAt(row + kPrefetchRows));
    const TrackRecord* r = recordAt(row);
    if (r && query.matches(*r)) return row;
  }
  return std::nullopt;
}

// The same in parts at once when the range is long. The earliest part's match wins, so the row
// is the one a plain scan from `from` finds.
template <typename RecordAt>
std::optional<std::size_t> scanRange(const SearchQuery& query, std::size_t from, std::size_t to, RecordAt& recordAt,
                                     std::size_t splitRows) {
  const std::size_t length = to - from;
  if (length < splitRows || length < 2) return scanRows(query, from, to, recordAt);
  const std::size_t parts = std::min(partsAtOnce(kMostScanParts), length);
  auto startOf = [&](std::size_t part) { return from + length * part / parts; };
  std::atomic<std::size_t> firstFoundPart{parts};
  std::vector<std::optional<std::size_t>> found(parts);
  auto scanPart = [&](std::size_t part) {
    found[part] = scanRows(query, startOf(part), startOf(part + 1), recordAt, &firstFoundPart, part);
    if (!found[part]) return;
    std::size_t seen = firstFoundPart.load();
    while (part < seen && !firstFoundPart.compare_exchange_weak(seen, part)) {
    }
  };
  runPartsAtOnce(parts, scanPart);
  for (const std::optional<std::size_t>& row : found)
    if (row) return row;
  return std::nullopt;
}

}  // namespace detail

// The first matching row of count rows from startRow to the last, then from row 0 up to the row
// before startRow; nothing when no record matches. recordAt(row) gives the row's record (null
// never matches) and may be called from two threads at once. A startRow past the end searches
// from the top. Long ranges are split at splitRows and more.
template <typename RecordAt>
std::optional<std::size_t> findMatchingRowOf(std::size_t count, const SearchQuery& query, std::size_t startRow,
                                             RecordAt&& recordAt, std::size_t splitRows = kSplitRows) {
  if (startRow > count) startRow = count;
  if (std::optional<std::size_t> row = detail::scanRange(query, startRow, count, recordAt, splitRows)) return row;
  return detail::scanRange(query, 0, startRow, recordAt, splitRows);
}

std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord> records, const SearchQuery& query,
                                           std::size_t startRow);
// The same over an array of pointers to records (null entries never match).
std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord* const> records, const SearchQuery& query,
                                           std::size_t startRow);

// The start row of each trigger: typing or picking from the list starts at row 0; Enter and
// "Find Next Matching Track" start after the first selected row (at 0 when nothing is selected).
inline std::size_t findNextStartRow(std::optional<std::size_t> firstSelectedRow) {
  return firstSelectedRow ? *firstSelectedRow + 1 : 0;
}

}  // namespace orvane::search
