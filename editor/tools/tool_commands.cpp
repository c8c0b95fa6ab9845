#include "editor/tools/tool_commands.h"

#include "editor/arrange/arrange_files.h"
#include "editor/export/export_dialog.h"
#include "editor/export/export_ids.h"
#include "editor/missing/missing_commands.h"
#include "editor/random_selector/random_selector_dialog.h"
#include "editor/random_selector/random_selector_ids.h"
#include "editor/tags/tag_commands.h"
#include "editor/tags/tag_resource_ids.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "editor/tools/lookout_dialog.h"
#include "editor/tools/preferences_dialogs.h"
#include "editor/tools/track_actions.h"
#include "foundation/standard_paths.h"

namespace orvane::tools {
namespace {

void enable(HMENU popup, int id, bool on) {
  ::EnableMenuItem(popup, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// The item's text, with the reason in its place while it cannot run.
void showWithReason(HMENU popup, int id, bool on, const char* text, const char* reason) {
  if (::GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) == static_cast<UINT>(-1)) return;
  const std::string shown = on ? std::string(text) : std::string(text) + " (" + reason + ")";
  ::ModifyMenuA(popup, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING | (on ? MF_ENABLED : MF_GRAYED),
                static_cast<UINT_PTR>(id), shown.c_str());
}

}  // namespace

bool runToolCommand(int id, EditorHost& host, TrackCollection& collection, bool busy, const ToolWindowHooks& hooks) {
  switch (id) {
    case CMD_ARRANGE_FILES:
      if (!busy) arrange::arrangeFiles(host, collection);
      return true;
    case CMD_HIGHLIGHT_MISSING:
      if (!busy) missing::highlightMissingFiles(host, collection);
      return true;
    case CMD_LOCATE_MISSING:
      if (!busy) missing::locateMissingFiles(host, collection);
      return true;
    case CMD_COMBINE:
      if (!busy) combineCollection(host, collection);
      return true;
    case CMD_RANDOM_SELECTOR:
      if (!busy) runRandomSelector(host, collection);
      return true;
    case CMD_EXPORT:
      if (!busy) runExportDialog(host, collection);
      return true;
    case CMD_CREATE_PLAYLIST: createPlaylistFromSelection(host, collection); return true;
    case CMD_EXPLORE_TO_TRACK: exploreToTrack(host, collection); return true;
    case CMD_ARTIST_WEB_PAGE: viewArtistWebPage(host, collection); return true;
    case CMD_CONVERT_TO: convertSelection(host, collection); return true;
    case CMD_PREFERENCES:
      if (busy) return true;
      if (hooks.storeListSettings) hooks.storeListSettings();
      if (editCollectionPreferences(host.owner(), hooks.listColumns ? hooks.listColumns() : ListColumns{}) &&
          hooks.reloadListSettings)
        hooks.reloadListSettings();
      return true;
    case CMD_NEW_TRACK_PREFERENCES:
      if (!busy) editNewTrackPreferences(host.owner(), collection.genres());
      return true;
    case CMD_NEW_TRACK_LOOKOUT: editNewTrackLookout(host.owner()); return true;
    case CMD_EDIT_TAG:
      if (!busy) editTagsOfSelection(host, collection);
      return true;
    case CMD_REFRESH_FROM_ID_TAG:
      if (!busy) refreshFromIdTag(host, collection);
      return true;
    case CMD_REWRITE_ID_TAG:
      if (!busy) rewriteIdTag(host, collection);
      return true;
    default: return false;
  }
}

void prepareToolItems(HMENU popup, const EditorHost& host, bool busy) {
  for (int id : {CMD_ARRANGE_FILES, CMD_HIGHLIGHT_MISSING, CMD_LOCATE_MISSING, CMD_COMBINE, CMD_RANDOM_SELECTOR, CMD_EXPORT, CMD_PREFERENCES,
                 CMD_NEW_TRACK_PREFERENCES})
    enable(popup, id, !busy);
  const std::size_t selected = host.selectedRows().size();
  enable(popup, CMD_CONVERT_TO, selected > 0 && !paths::installedProgram(kConverterProgramFile).empty());
  enable(popup, CMD_ARTIST_WEB_PAGE, selected == 1);
  enable(popup, CMD_EXPLORE_TO_TRACK, selected > 0);
  showWithReason(popup, CMD_CREATE_PLAYLIST, !paths::installedProgram(kPlaylistProgramFile).empty(), kCreatePlaylistText,
                 "Playlist.exe is not installed");
  for (int id : {CMD_EDIT_TAG, CMD_REFRESH_FROM_ID_TAG, CMD_REWRITE_ID_TAG}) enable(popup, id, !busy && selected > 0);
}

}  // namespace orvane::tools
