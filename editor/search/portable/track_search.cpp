#include "editor/search/portable/track_search.h"

#include <algorithm>
#include <cstdint>

#include "foundation/portable/text.h"

namespace orvane::search {
namespace {

// ASCII upper case of every byte, as the suite compares names.
struct FoldTable {
  unsigned char upper[256];
  constexpr FoldTable() : upper() {
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
};
constexpr FoldTable kFold;

// A 64-bit sketch of which characters a text holds (letter case folded). A word can only occur
// in a record whose fields hold all its characters, which rules out most records after one
// pass over their text.
struct CharBits {
  std::uint64_t bit[256];
  constexpr CharBits() : bit() {
    for (int c = 0; c < 256; ++c) bit[c] = std::uint64_t{1} << (FoldTable().upper[c] % 64);
  }
};
constexpr CharBits kCharBits;

// The text of a field up to its NUL (or its whole width), adding its characters to bits.
std::string_view scanField(const char* field, std::size_t width, std::uint64_t& bits) {
  std::size_t n = 0;
  for (; n < width && field[n] != '\0'; ++n) bits |= kCharBits.bit[static_cast<unsigned char>(field[n])];
  return {field, n};
}

// Whether the upper-cased word occurs in the text in any letter case, searched in place (no copy
// of the field). Testing the first and last character before the rest rejects most places at
// once; every place is tested on its own so the loop pipelines well on short texts.
bool containsFolded(std::string_view text, std::string_view word) {
  const std::size_t m = word.size();
  if (m > text.size()) return false;
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const auto* w = reinterpret_cast<const unsigned char*>(word.data());
  const unsigned char first = w[0], last = w[m - 1];
  for (std::size_t i = 0, end = text.size() - m; i <= end; ++i) {
    if (kFold.upper[t[i]] != first || kFold.upper[t[i + m - 1]] != last) continue;
    std::size_t j = 1;
    while (j + 1 < m && kFold.upper[t[i + j]] == w[j]) ++j;
    if (j + 1 >= m) return true;
  }
  return false;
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
  // Every word must be found, so the longest, most telling word goes first and ends most
  // records' tests early.
  std::stable_sort(words_.begin(), words_.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& word : words_) {
    std::uint64_t bits = 0;
    for (char ch : word) bits |= kCharBits.bit[static_cast<unsigned char>(ch)];
    eachWordBits_.push_back(bits);
    wordBits_ |= bits;
  }
}

bool SearchQuery::matches(const TrackRecord& record) const {
  if (!fields_.any()) return false;
  if (words_.empty()) return true;
  std::string_view texts[3];
  std::uint64_t bits[3] = {0, 0, 0};
  int count = 0;
  if (fields_.artist) texts[count] = scanField(record.artist, kTagChars, bits[count]), ++count;
  if (fields_.title) texts[count] = scanField(record.title, kTagChars, bits[count]), ++count;
  if (fields_.album) texts[count] = scanField(record.album, kTagChars, bits[count]), ++count;
  if ((wordBits_ & (bits[0] | bits[1] | bits[2])) != wordBits_) return false;
  for (std::size_t w = 0; w < words_.size(); ++w) {
    bool found = false;
    for (int f = 0; f < count && !found; ++f)
      found = (eachWordBits_[w] & bits[f]) == eachWordBits_[w] && containsFolded(texts[f], words_[w]);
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
