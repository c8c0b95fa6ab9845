#pragma once
// The Editor's collection tools and tag commands as menu commands: the one place the main window hands their ids
// to, and where their menu items are enabled before a menu opens.

#include <windows.h>

#include <functional>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/tools/preferences_dialogs.h"

namespace orvane::tools {

inline constexpr const char* kCreatePlaylistText = "Create Playlist Using Selected Tracks";

// What the window does around the preferences: tell its columns as they are now, store its live
// list settings (so column widths survive) before the dialog writes, and take the stored ones up
// again after OK.
struct ToolWindowHooks {
  std::function<ListColumns()> listColumns;
  std::function<void()> storeListSettings;
  std::function<void()> reloadListSettings;
};

// Runs the tool command id. False when id is none of the tools'. While busy (tracks are being
// added) the commands that change the collection or its settings do nothing.
bool runToolCommand(int id, EditorHost& host, TrackCollection& collection, bool busy,
                    const ToolWindowHooks& hooks = {});

// Greys the tools' items of popup that cannot run now.
void prepareToolItems(HMENU popup, const EditorHost& host, bool busy);

}  // namespace orvane::tools
