#include "editor/app/editor_menus.h"

#include "editor/app/resource_ids.h"
#include "editor/tools/track_actions.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

// A play triangle, or a plus for enqueueing, in green on the menu's colour.
UniqueBitmap makeMark(bool plus) {
  const int size = 13;
  const ScopedWindowDc screen;
  UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), size, size));
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  ScopedSelectObject selectBitmap(dc.get(), bitmap.get());
  RECT all{0, 0, size, size};
  ::FillRect(dc.get(), &all, ::GetSysColorBrush(COLOR_MENU));
  UniqueGdiObject brush(::CreateSolidBrush(RGB(0, 128, 0)));
  ScopedSelectObject selectBrush(dc.get(), brush.get());
  ScopedSelectObject selectPen(dc.get(), ::GetStockObject(NULL_PEN));
  if (plus) {
    RECT bar{5, 1, 8, 12}, cross{1, 5, 12, 8};
    ::FillRect(dc.get(), &bar, static_cast<HBRUSH>(brush.get()));
    ::FillRect(dc.get(), &cross, static_cast<HBRUSH>(brush.get()));
  } else {
    POINT triangle[3] = {{3, 1}, {11, 6}, {3, 11}};
    ::Polygon(dc.get(), triangle, 3);
  }
  return bitmap;
}

UINT checked(bool on) { return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED); }
UINT enabled(bool on) { return MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED); }

}  // namespace

void prepareEditorMenu(HMENU popup, const EditorMenuState& state) {
  ::EnableMenuItem(popup, CMD_PLAY_ALBUM, enabled(state.hasAlbum));
  ::CheckMenuItem(popup, CMD_FOLLOW_PLAYING, checked(state.followPlaying));
  ::CheckMenuItem(popup, CMD_RANDOM_PLAY, checked(state.randomPlay));
  ::CheckMenuItem(popup, CMD_SEARCH_TITLE, checked(state.fields.title));
  ::CheckMenuItem(popup, CMD_SEARCH_ARTIST, checked(state.fields.artist));
  ::CheckMenuItem(popup, CMD_SEARCH_ALBUM, checked(state.fields.album));
  ::EnableMenuItem(popup, CMD_PASTE_SHORTCUT, enabled(!state.adding && ::IsClipboardFormatAvailable(CF_HDROP)));
  for (int id : {CMD_ADD_FOLDER, CMD_ADD_FILES, CMD_ADD_PLAYLIST_ENTRIES, CMD_ADD_PLAYLISTS_AS_ITEMS, CMD_NEW_COLLECTION,
                 CMD_SAVE_COLLECTION_AS, CMD_LOAD_COLLECTION, CMD_CLEAR_ALL_TRACKS, CMD_UNDO_EDITING, CMD_REMOVE,
                 CMD_DELETE_FILES, CMD_SELECT_ALBUM}) {
    ::EnableMenuItem(popup, static_cast<UINT>(id), enabled(!state.adding));
  }
}

void removeMissingPrograms(HMENU menu) {
  if (menu && paths::installedProgram(tools::kPlaylistProgramFile).empty()) {
    ::DeleteMenu(menu, CMD_PLAYLIST_CREATOR, MF_BYCOMMAND);
  }
}

void PlayMarks::make() {
  play_ = makeMark(false);
  enqueue_ = makeMark(true);
}

void PlayMarks::markItems(HMENU menu) const {
  if (menu == nullptr) return;
  ::SetMenuItemBitmaps(menu, CMD_PLAY, MF_BYCOMMAND, play_.get(), play_.get());
  ::SetMenuItemBitmaps(menu, CMD_ENQUEUE, MF_BYCOMMAND, enqueue_.get(), enqueue_.get());
}

}  // namespace orvane
