#pragma once
// The Editor's menus: the play and enqueue marks, the items enabled and checked as a menu opens,
// and the items of programs that are not installed taken out.

#include <windows.h>

#include "editor/search/portable/track_search.h"
#include "foundation/unique_handle.h"

namespace orvane {

struct EditorMenuState {
  bool hasAlbum = false;  // the focused row has an album to play
  bool followPlaying = false;
  bool randomPlay = false;
  bool adding = false;  // tracks are being added: the commands that change rows wait
  search::SearchFields fields;
};

void prepareEditorMenu(HMENU popup, const EditorMenuState& state);
// The Playlist program's item, when that program is not in the install folder.
void removeMissingPrograms(HMENU menu);

// The green marks of "Play" and "En-Queue", on the menu bar and the track menu.
class PlayMarks {
 public:
  void make();
  void markItems(HMENU menu) const;

 private:
  UniqueBitmap play_;
  UniqueBitmap enqueue_;
};

}  // namespace orvane
