#include "editor/search/portable/track_search.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/portable/text.h"

namespace orvane::search {
namespace {

// The 16-byte reads below may run up to 15 bytes past a field's 100 bytes: still inside the
// record, as the path follows the album.
constexpr std::size_t kChunk = 16;
static_assert(offsetof(TrackRecord, album) + kTagChars + kChunk - 1 <= sizeof(TrackRecord));

// ASCII upper case of every byte, as the suite compares names.
struct FoldTable {
  unsigned char upper[256];
  constexpr FoldTable() : upper() {
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
};
constexpr FoldTable kFold;

SearchQuery::FoldedByte foldedByte(unsigned char upper) {
  const bool letter = upper >= 'A' && upper <= 'Z';
  const unsigned char mask = letter ? 0x20 : 0;
  return {static_cast<unsigned char>(upper | mask), mask};
}

// Whether the word's inner bytes (its first and last already agree) stand at text.
bool innerMatches(const unsigned char* text, const std::string& word) {
  for (std::size_t j = 1; j + 1 < word.size(); ++j) {
    if (kFold.upper[text[j]] != static_cast<unsigned char>(word[j])) return false;
  }
  return true;
}

#if defined(__SSE2__)

__m128i load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

unsigned lowBits(std::size_t count) { return count >= kChunk ? 0xFFFFu : (1u << count) - 1; }

// A field's length: up to its NUL, or its whole width when it has none.
std::size_t fieldLength(const unsigned char* field) {
  const __m128i zero = _mm_setzero_si128();
  for (std::size_t at = 0; at < kTagChars; at += kChunk) {
    const unsigned nul = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load(field + at), zero)));
    if (nul) return std::min(at + static_cast<std::size_t>(__builtin_ctz(nul)), kTagChars);
  }
  return kTagChars;
}

__m128i foldedEquals(__m128i bytes, SearchQuery::FoldedByte b) {
  return _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(static_cast<char>(b.mask))),
                        _mm_set1_epi8(static_cast<char>(b.value)));
}

// Whether the word occurs in the text's first length bytes in any letter case. Sixteen places
// are tested at once on the word's first and last byte, which rejects nearly all of them.
bool containsWord(const unsigned char* text, std::size_t length, const SearchQuery::Word& word) {
  const std::size_t m = word.text.size();
  if (m > length) return false;
  const std::size_t places = length - m + 1;
  for (std::size_t at = 0; at < places; at += kChunk) {
    const __m128i both = _mm_and_si128(foldedEquals(load(text + at), word.first),
                                       foldedEquals(load(text + at + m - 1), word.last));
    unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(both)) & lowBits(places - at);
    while (hits) {
      if (innerMatches(text + at + static_cast<std::size_t>(__builtin_ctz(hits)), word.text)) return true;
      hits &= hits - 1;
    }
  }
  return false;
}

#else

std::size_t fieldLength(const unsigned char* field) {
  const void* nul = std::memchr(field, 0, kTagChars);
  return nul ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - field) : kTagChars;
}

bool containsWord(const unsigned char* text, std::size_t length, const SearchQuery::Word& word) {
  const std::size_t m = word.text.size();
  if (m > length) return false;
  for (std::size_t i = 0; i + m <= length; ++i) {
    if ((text[i] | word.first.mask) == word.first.value && (text[i + m - 1] | word.last.mask) == word.last.value &&
        innerMatches(text + i, word.text))
      return true;
  }
  return false;
}

#endif

}  // namespace

SearchQuery::SearchQuery(std::string_view text, SearchFields fields) {
  std::string upper = upperCased(text);
  std::size_t at = 0;
  while (at <= upper.size()) {
    std::size_t blank = upper.find(' ', at);
    if (blank == std::string::npos) blank = upper.size();
    if (blank > at) {
      Word word;
      word.text = upper.substr(at, blank - at);
      word.first = foldedByte(static_cast<unsigned char>(word.text.front()));
      word.last = foldedByte(static_cast<unsigned char>(word.text.back()));
      words_.push_back(std::move(word));
    }
    at = blank + 1;
  }
  // Every word must be found, so the longest, most telling word goes first and ends most
  // records' tests early.
  std::stable_sort(words_.begin(), words_.end(),
                   [](const Word& a, const Word& b) { return a.text.size() > b.text.size(); });
  if (fields.artist) fieldOffsets_[fieldCount_++] = offsetof(TrackRecord, artist);
  if (fields.title) fieldOffsets_[fieldCount_++] = offsetof(TrackRecord, title);
  if (fields.album) fieldOffsets_[fieldCount_++] = offsetof(TrackRecord, album);
}

bool SearchQuery::matches(const TrackRecord& record) const {
  if (fieldCount_ == 0) return false;
  if (words_.empty()) return true;
  // The record's bytes seen as bytes, so that the reads past a field stay within one object.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  const unsigned char* texts[3];
  std::size_t lengths[3];
  for (int f = 0; f < fieldCount_; ++f) {
    texts[f] = bytes + fieldOffsets_[f];
    lengths[f] = fieldLength(texts[f]);
  }
  for (const Word& word : words_) {
    bool found = false;
    for (int f = 0; f < fieldCount_ && !found; ++f) found = containsWord(texts[f], lengths[f], word);
    if (!found) return false;
  }
  return true;
}


std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord> records, const SearchQuery& query,
                                           std::size_t startRow) {
  return findMatchingRowOf(records.size(), query, startRow,
                           [&](std::size_t row) -> const TrackRecord* { return &records[row]; });
}

std::optional<std::size_t> findMatchingRow(std::span<const TrackRecord* const> records, const SearchQuery& query,
                                           std::size_t startRow) {
  return findMatchingRowOf(records.size(), query, startRow, [&](std::size_t row) { return records[row]; });
}

}  // namespace orvane::search
