#include "foundation/portable/track_record_ops.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {

namespace {

// The first place from the third byte on where two backslashes meet, or length. Eight bytes a
// step: every loaded record's path is searched, and most hold none.
std::size_t firstDoubledBackslash(const char* path, std::size_t length) {
  std::size_t at = 2;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kBackslashes = 0x5C5C5C5C5C5C5C5Cull;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t kTopByte = 0x8000000000000000ull;
    for (; at + 9 <= length; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, path + at, sizeof word);
      const std::uint64_t x = word ^ kBackslashes;
      // 0x80 in exactly the bytes that are a backslash.
      const std::uint64_t marks = ~(((x & kLow7) + kLow7) | x | kLow7);
      // A byte marked with the next one marked; the last byte's next is the one after the word.
      std::uint64_t pairs = marks & (marks >> 8);
      if (path[at + 8] == '\\') pairs |= marks & kTopByte;
      if (pairs != 0) return at + static_cast<std::size_t>(std::countr_zero(pairs) / 8);
    }
  }
  for (; at + 1 < length; ++at)
    if (path[at] == '\\' && path[at + 1] == '\\') return at;
  return length;
}

}  // namespace

void collapseDoubledBackslashes(char (&path)[kPathChars]) {
  const std::size_t length = fieldText(path).size();
  // Most paths have no doubled backslash after the first two bytes: nothing to move.
  const std::size_t doubled = firstDoubledBackslash(path, length);
  std::size_t out = doubled == length ? length : doubled + 1;
  for (std::size_t in = out; in < length; ++in) {
    if (path[in] == '\\' && out > 2 && path[out - 1] == '\\') continue;
    path[out++] = path[in];
  }
  std::memset(path + out, 0, kPathChars - out);
  path[kPathChars - 1] = '\0';
}

bool recordNeedsRepair(const TrackRecord& stored) {
  auto unterminated = [](const char* text, std::size_t width) { return fieldText(text, width).size() == width; };
  return unterminated(stored.artist, kTagChars) || unterminated(stored.title, kTagChars) ||
         unterminated(stored.album, kTagChars) || unterminated(stored.path, kPathChars) || stored.path[0] == '\0' ||
         static_cast<std::int32_t>(stored.flags) < 0;
}

void normalizeLoadedRecord(TrackRecord& record) {
  // Readers elsewhere treat these as C strings; a damaged file must not run them into the next field.
  record.artist[kTagChars - 1] = '\0';
  record.title[kTagChars - 1] = '\0';
  record.album[kTagChars - 1] = '\0';
  collapseDoubledBackslashes(record.path);
  if (static_cast<std::int32_t>(record.flags) < 0) record.flags = 0;
  record.flags &= ~std::uint32_t{TRACK_MISSING};
}

void setSpecialState(TrackRecord& record, int state) {
  record.flags &= ~std::uint32_t{TRACK_SPECIAL_MASK};
  if (state >= 1 && state <= 4) record.flags |= TRACK_SPECIAL1 << (state - 1);
}

int specialState(const TrackRecord& record) {
  for (int state = 1; state <= 4; ++state)
    if (record.flags & (TRACK_SPECIAL1 << (state - 1))) return state;
  return 0;
}

}  // namespace orvane
