#pragma once
// Operations on single track records that the collection file rules call for.

#include <cstdint>

#include "editor/collection/portable/track_record.h"

namespace orvane {

// Puts a record read from a file into shape: every text ends within its width, doubled
// backslashes in the path collapse (except a network path's leading pair), TRACK_MISSING is
// cleared and a flags word with its top bit set becomes 0.
void normalizeLoadedRecord(TrackRecord& record);

// Collapses each run of backslashes after the first two characters into one.
void collapseDoubledBackslashes(char (&path)[kPathChars]);

// Sets one of the four highlight states (1..4), or clears them all with 0.
void setSpecialState(TrackRecord& record, int state);
int specialState(const TrackRecord& record);

}  // namespace orvane
