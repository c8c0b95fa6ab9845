#include "editor/search/portable/track_search.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane::search {
namespace {

// Upper-cases a fixed-width field into buffer and returns its text.
std::string_view upperField(const char (&field)[kTagChars], char (&buffer)[kTagChars]) {
  std::string_view text = fieldText(field);
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = upperAscii(text[i]);
  return {buffer, text.size()};
}

template <typename Row>
std::optional<std::size_t> findFrom(std::span<Row> records, const SearchQuery& query, std::size_t startRow,
                                    const TrackRecord* (*recordOf)(Row&)) {
  std::size_t count = records.size();
  if (startRow > count) startRow = count;
  for (std::size_t row = startRow; row < count; ++row) {
    const TrackRecord* r = recordOf(records[row]);
    if (r && query.matches(*r)) return row;
  }
  for (std::size_t row = 0; row < startRow; ++row) {
    const TrackRecord* r = recordOf(records[row]);
    if (r && query.matches(*r)) return row;
  }
  return std::nullopt;
}

}  // namespace

SearchQuery::SearchQuery(std::string_view text, SearchFields fields) : fields_(fields) {
  std::string upper = upperCased(text);
  std::size_t at = 0;
  while (at <= upper.size()) {
    std::size_t blank = upper.find(' ', at);
    if (blank == std::string::npos) blank = upper.size();
    if (blank > at) words_.push_back(upper.substr(at, blank - at));
    at = blank + 1;
  }
}

bool SearchQuery::matches(const TrackRecord& record) const {
  if (!fields_.any()) return false;
  if (words_.empty()) return true;
  // Upper-case each field once, only when a word needs it.
  char artist[kTagChars], title[kTagChars], album[kTagChars];
  std::string_view texts[3];
  bool ready[3] = {false, false, false};
  const bool searched[3] = {fields_.artist, fields_.title, fields_.album};
  const char (*fields[3])[kTagChars] = {&record.artist, &record.title, &record.album};
  char (*buffers[3])[kTagChars] = {&artist, &title, &album};
  for (const std::string& word : words_) {
    bool found = false;
    for (int f = 0; f < 3 && !found; ++f) {
      if (!searched[f]) continue;
      if (!ready[f]) {
        texts[f] = upperField(*fields[f], *buffers[f]);
        ready[f] = true;
      }
      found = texts[f].find(word) != std::string_view::npos;
    }
    if (!found) return false;
  }
  return true;
}

std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord> records, const SearchQuery& query,
                                           std::size_t startRow) {
  return findFrom<const TrackRecord>(records, query, startRow, [](const TrackRecord& r) { return &r; });
}

std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord* const> records, const SearchQuery& query,
                                           std::size_t startRow) {
  return findFrom<const TrackRecord* const>(records, query, startRow,
                                            [](const TrackRecord* const& r) -> const TrackRecord* { return r; });
}

}  // namespace orvane::search
