#include "foundation/portable/track_record_ops.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {

void collapseDoubledBackslashes(char (&path)[kPathChars]) {
  const std::string_view text = fieldText(path);
  const std::size_t length = text.size();
  // Most paths have no doubled backslash after the first two bytes: nothing to move.
  std::size_t out = length;
  for (std::size_t at = 2; at + 1 < length; ++at) {
    if (path[at] == '\\' && path[at + 1] == '\\') {
      out = at + 1;
      break;
    }
  }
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
