#include "editor/app/collection_menu_commands.h"

#include <utility>

#include "editor/adding/ways_of_adding.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/resource_ids.h"
#include "editor/commands/collection_commands.h"

namespace orvane {

tools::ListColumns toolListColumns(std::vector<int> shown) {
  tools::ListColumns columns{.shown = std::move(shown)};
  for (int id = 0; id < kColumnCount; ++id) columns.names.emplace_back(columnInfo(id).header);
  return columns;
}

bool runCollectionMenuCommand(int id, EditorHost& host, TrackCollection& collection,
                              const tools::ToolWindowHooks& hooks) {
  const auto refused = [] { return addingInProgress(); };
  switch (id) {
    case CMD_ADD_FOLDER: addFolderOfMusicFiles(host, collection); break;
    case CMD_ADD_FILES: addIndividualMusicFiles(host, collection); break;
    case CMD_ADD_PLAYLIST_ENTRIES: addPlaylistEntries(host, collection); break;
    case CMD_ADD_PLAYLISTS_AS_ITEMS: addPlaylistsAsItems(host, collection); break;
    case CMD_PASTE_SHORTCUT: pasteShortcut(host, collection); break;
    case CMD_COPY: copySelectedTracks(host, collection); break;
    case CMD_NEW_COLLECTION:
      if (!refused()) newCollection(host, collection);
      break;
    case CMD_SAVE_COLLECTION_AS:
      if (!refused()) saveCollectionAs(host, collection);
      break;
    case CMD_LOAD_COLLECTION:
      if (!refused()) loadOtherCollection(host, collection);
      break;
    case CMD_CLEAR_ALL_TRACKS:
      if (!refused()) clearAllTracks(host, collection);
      break;
    case CMD_UNDO_EDITING:
      if (!refused()) undoAnyEditing(collection);
      break;
    case CMD_REMOVE:
      if (!refused()) removeSelectedTracks(host, collection);
      break;
    case CMD_DELETE_FILES:
      if (!refused()) deleteSelectedFiles(host, collection);
      break;
    default:
      return tools::runToolCommand(id, host, collection, refused(), hooks);
  }
  return true;
}

}  // namespace orvane
