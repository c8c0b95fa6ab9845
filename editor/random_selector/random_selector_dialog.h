#pragma once
// The "Random Selector" dialog: a number of tracks or a combined length, the storage calculator,
// and OK, which marks the drawn tracks TRACK_SPECIAL4, sorts them first and selects them.
#include <windows.h>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/random_selector/portable/random_selection.h"

namespace orvane {

inline constexpr std::uint32_t kDefaultRandomTracks = 50;
inline constexpr std::uint32_t kDefaultRandomMinutes = 60;

// The modal dialog. next is the player's own choice of the next track (the play queue's
// NextTrackChooser when not given). True when OK ran the selection.
bool runRandomSelector(EditorHost& host, TrackCollection& collection, const NextTrack& next = {});

}  // namespace orvane
