#pragma once
// The info tips of the Editor's two lists: the track list's (a summary of a selection of several
// tracks, else the details of the row) and the play panel's (the details of the playing track).

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "editor/collection/portable/track_collection.h"

namespace orvane {

std::string trackListTip(const TrackCollection& collection, const std::vector<std::size_t>& selected, int row);
std::string playingTrackTip(const TrackCollection& collection, const TrackRecord& playing);

// Puts text into a LVN_GETINFOTIPA or LVN_GETINFOTIPW request, cut to its buffer.
void answerInfoTip(NMHDR* request, const std::string& text);
inline bool isInfoTipRequest(const NMHDR* note) {
  return note->code == LVN_GETINFOTIPA || note->code == LVN_GETINFOTIPW;
}

}  // namespace orvane
