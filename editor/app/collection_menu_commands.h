#pragma once
// The commands of the track and collection menus that change the collection: the ways of adding,
// the collection commands and the tools. Those that remove or reorder rows are refused while
// tracks are being added, as the rows being added are counted from a fixed place.

#include <vector>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/tools/tool_commands.h"

namespace orvane {

// The list's columns as the preferences show them: every column's name and the ids shown.
tools::ListColumns toolListColumns(std::vector<int> shown);

// False when id is none of them.
bool runCollectionMenuCommand(int id, EditorHost& host, TrackCollection& collection,
                              const tools::ToolWindowHooks& hooks);

}  // namespace orvane
