#pragma once
// What the player writes to the user's files beyond the play queue's own commands: the
// previously played file.

#include "foundation/portable/track_record.h"

namespace orvane {

// Puts the record first in the previously played file, opened without sharing (retried while
// another program holds it) and closed again at once.
void addToPreviouslyPlayed(const TrackRecord& record);

}  // namespace orvane
