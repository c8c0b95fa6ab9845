#pragma once
// What the track list's notifications do: its info tips, a header click's sort, the play of a
// double-clicked row, a click on a preference or boost bar, and the status text kept current.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "editor/app/track_list.h"
#include "editor/app/track_list_view.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

// The window's state the notifications read and change.
struct TrackListNotifyContext {
  TrackCollection& collection;
  TrackListView& view;
  const TrackListPainter& painter;
  bool infoTips = true;
  bool locked = false;
  bool& followPlaying;  // a click on another row than the playing one turns it off
  std::function<std::string()> playingPath;
  std::function<void()> statusChanged;
};

LRESULT onTrackListNotify(NMHDR* header, const TrackListNotifyContext& context);

}  // namespace orvane
