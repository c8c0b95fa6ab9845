#pragma once
// The Editor's tag commands: "&Edit Tag" over the selected rows, "Refresh From ID Tag",
// "Rewrite ID Tag", and the single-file tag editor of the "<edittag>" start.
#include <windows.h>

#include <string_view>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane {

inline constexpr const char* kRefreshQuestion = "Replace Music Collection Tag information from ID Tag?";
inline constexpr const char* kRewriteQuestion =
    "Information: Rewriting ID Tag will overwrite the ID Tag held in selected files with that stored in My Music "
    "Collection, Proceed?";

// A tag dialog runs: the main window's timer does nothing meanwhile.
extern bool tagDialogOpen;

// Runs the properties dialog for the selected rows; OK changes every selected record in row order
// and writes the changed elements into its file. True when OK was pressed.
bool editTagsOfSelection(EditorHost& host, TrackCollection& collection);

// Asks first, then rereads the tags and the technical data of each selected track's file.
void refreshFromIdTag(EditorHost& host, TrackCollection& collection);
// Asks first, then writes each selected track's collection values into its file.
void rewriteIdTag(EditorHost& host, TrackCollection& collection);

// The dialog over the file's own tag elements, written back on OK; no collection is touched.
// pathTooLong: the path given did not fit a path's width and names no file to write.
void runTagEditor(std::string_view path, bool pathTooLong);

}  // namespace orvane
