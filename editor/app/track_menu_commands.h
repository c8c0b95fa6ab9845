#pragma once
// The commands of the track menu that act on the rows shown: play, play the album, enqueue,
// select the album and the highlights, and starting the Playlist program.

#include <functional>

#include "editor/app/track_list_view.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

struct TrackMenuTarget {
  TrackCollection& collection;
  TrackListView& view;
  std::function<void()> selectionChanged;
};

// False when id is none of them.
bool runTrackMenuCommand(int id, const TrackMenuTarget& target);

}  // namespace orvane
