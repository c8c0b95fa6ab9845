#pragma once
// The quick-find of the track list: which record a search text lands on. The Editor window calls
// it on every keystroke, so a query is parsed once and then tested against many records.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/collection/portable/track_record.h"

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

 private:
  std::vector<std::string> words_;  // upper-cased, the empty ones left out, longest first
  std::vector<std::uint64_t> eachWordBits_;  // the characters of each word, sketched (see the .cpp)
  std::uint64_t wordBits_ = 0;               // ...and of all words
  SearchFields fields_;
};

// The first matching row from startRow to the last, then from row 0 up to the row before
// startRow; nothing when no record matches. A startRow past the end searches from the top.
std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord> records, const SearchQuery& query,
                                           std::size_t startRow);
// The same over the collection's array of owned records (null entries never match).
std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord* const> records, const SearchQuery& query,
                                           std::size_t startRow);

// The start row of each trigger: typing or picking from the list starts at row 0; Enter and
// "Find Next Matching Track" start after the first selected row (at 0 when nothing is selected).
inline std::size_t findNextStartRow(std::optional<std::size_t> firstSelectedRow) {
  return firstSelectedRow ? *firstSelectedRow + 1 : 0;
}

}  // namespace orvane::search
