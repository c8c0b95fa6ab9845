// The quick-find against a plain reading of its rule: upper-case, split at single blanks, every
// word a substring of some searched field, first match from the start row with wrap-around.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "editor/search/portable/track_search.h"
#include "foundation/portable/text.h"

using namespace orvane;
using namespace orvane::search;

namespace {

bool plainMatch(const TrackRecord& r, const std::string& text, SearchFields fields) {
  if (!fields.any()) return false;
  std::string upper = upperCased(text);
  std::vector<std::string> words;
  std::size_t at = 0;
  for (;;) {
    std::size_t blank = upper.find(' ', at);
    words.push_back(upper.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
    if (blank == std::string::npos) break;
    at = blank + 1;
  }
  std::vector<std::string> texts;
  if (fields.artist) texts.push_back(upperCased(fieldText(r.artist)));
  if (fields.title) texts.push_back(upperCased(fieldText(r.title)));
  if (fields.album) texts.push_back(upperCased(fieldText(r.album)));
  for (const std::string& w : words) {
    bool found = false;
    for (const std::string& t : texts) found = found || t.find(w) != std::string::npos;
    if (!found) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  SearchFields fields{(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0};
  std::size_t startRow = data[1] % 8;
  data += 2;
  size -= 2;
  // The query first (up to a NUL), then raw 300-byte blocks of artist, title and album.
  const void* nul = std::memchr(data, 0, size);
  std::size_t textSize = nul ? static_cast<const std::uint8_t*>(nul) - data : size;
  std::string text(reinterpret_cast<const char*>(data), textSize);
  data += textSize;
  size -= textSize;
  if (size) {
    ++data;
    --size;
  }
  std::vector<TrackRecord> records;
  while (size > 0 && records.size() < 6) {
    TrackRecord r;
    std::memset(&r, 0, sizeof(r));
    std::size_t n = size < 300 ? size : 300;
    std::memcpy(r.artist, data, n);  // artist, title and album lie side by side, unterminated at will
    records.push_back(r);
    data += n;
    size -= n;
  }

  SearchQuery query(text, fields);
  std::optional<std::size_t> expected;
  std::size_t start = startRow > records.size() ? records.size() : startRow;
  for (std::size_t k = 0; k < records.size() && !expected; ++k) {
    std::size_t row = (start + k) % records.size();
    if (plainMatch(records[row], text, fields)) expected = row;
  }
  if (findMatchingRow(records, query, startRow) != expected) {
    std::fprintf(stderr, "search of \"%s\" from %zu disagrees with the plain rule\n", text.c_str(), startRow);
    std::abort();
  }
  // Split in halves scanned at once, which must land on the same row.
  const auto recordAt = [&](std::size_t row) { return &records[row]; };
  if (findMatchingRowOf(records.size(), query, startRow, recordAt, 2) != expected) {
    std::fprintf(stderr, "split search of \"%s\" from %zu disagrees with the plain rule\n", text.c_str(), startRow);
    std::abort();
  }
  return 0;
}
