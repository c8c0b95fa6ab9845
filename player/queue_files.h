#pragma once
// What the player takes from and writes to the user's files beyond the play queue's own
// commands: random picks from the active collection and the previously played file.

#include "foundation/portable/track_record.h"

namespace orvane {

// A random pick from the active collection by the play queue's rule; false when none is found.
bool pickFromCollection(TrackRecord& out);

// Puts the record first in the previously played file, opened without sharing (retried while
// another program holds it) and closed again at once.
void addToPreviouslyPlayed(const TrackRecord& record);

}  // namespace orvane
