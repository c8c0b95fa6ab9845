#pragma once
// Operations on single track records: reading their fields safely, making them from a path, and
// the rules that the collection file calls for.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/portable/text.h"
#include "foundation/portable/track_record.h"

namespace orvane {

// Puts a record read from a file into shape: every text ends within its width, doubled
// backslashes in the path collapse (except a network path's leading pair), TRACK_MISSING is
// cleared and a flags word with its top bit set becomes 0.
void normalizeLoadedRecord(TrackRecord& record);

// True for a record as stored that the load has to mend beyond collapsing backslashes: a text
// that runs past its width, no path, or a flags word with its top bit set. A file of which most
// records are like this is not a collection at all.
bool recordNeedsRepair(const TrackRecord& stored);

// Collapses each run of backslashes after the first two characters into one.
void collapseDoubledBackslashes(char (&path)[kPathChars]);

// Sets one of the four highlight states (1..4), or clears them all with 0.
void setSpecialState(TrackRecord& record, int state);
int specialState(const TrackRecord& record);

// The path of a record, safe for a record from a damaged file that lacks the terminator.
inline std::string_view recordPath(const TrackRecord& record) { return fieldText(record.path); }

inline TrackRecord recordFromPath(std::string_view path) {
  TrackRecord record;
  std::memset(&record, 0, sizeof(record));
  copyBounded(record.path, path);
  return record;
}

// The whole records of a ".Previously Played" file's bytes, newest first.
inline std::vector<TrackRecord> recordsFromBytes(const void* data, std::size_t size) {
  std::vector<TrackRecord> records(size / kTrackRecordSize);
  if (!records.empty()) std::memcpy(records.data(), data, records.size() * kTrackRecordSize);
  return records;
}

}  // namespace orvane
