#include "editor/app/track_menu_commands.h"

#include "editor/adding/ways_of_adding.h"
#include "editor/app/play_commands.h"
#include "editor/app/resource_ids.h"
#include "editor/tools/track_actions.h"
#include "foundation/process.h"
#include "foundation/standard_paths.h"

namespace orvane {

bool runTrackMenuCommand(int id, const TrackMenuTarget& t) {
  switch (id) {
    case CMD_PLAY: playRows(t.collection, t.view.selectedRows()); break;
    case CMD_PLAY_ALBUM: playAlbumOf(t.collection, t.view.focusedRow()); break;
    case CMD_ENQUEUE: enqueueRows(t.collection, t.view.selectedRows()); break;
    case CMD_SELECT_ALBUM:
      // Sorting moves rows, which the adding counts from a fixed place.
      if (!addingInProgress()) t.view.selectFocusedAlbum();
      if (t.selectionChanged) t.selectionChanged();
      break;
    case CMD_PLAYLIST_CREATOR: startProgram(paths::installedProgram(tools::kPlaylistProgramFile).c_str()); break;
    case CMD_HIGHLIGHT_CLEAR: t.view.setHighlight(0); break;
    case CMD_HIGHLIGHT_1: t.view.setHighlight(TRACK_SPECIAL1); break;
    case CMD_HIGHLIGHT_2: t.view.setHighlight(TRACK_SPECIAL2); break;
    case CMD_HIGHLIGHT_3: t.view.setHighlight(TRACK_SPECIAL3); break;
    case CMD_HIGHLIGHT_4: t.view.setHighlight(TRACK_SPECIAL4); break;
    default: return false;
  }
  return true;
}

}  // namespace orvane
