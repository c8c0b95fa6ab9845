#pragma once
// "Arrange Files" (40047): the dialog that sets the root and the pattern, then the worker that
// moves every music file of the collection to where its tags say, with the dialog "Arranging
// Music Collection" over it, and the save without sorting at the end.

#include <string>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane::arrange {

inline constexpr const char* kSelectRootTitle = "Select Root Folder...";
inline constexpr const char* kArrangingCompleted = "Completed";

// Runs the command. False when the user cancelled or the root was refused.
bool arrangeFiles(EditorHost& host, TrackCollection& collection);

// Why root cannot take the arranged files, or "" when it can. A missing root is offered to be
// created (the question goes through showMessage); it counts as refused when the user says no
// or it cannot be made.
std::string refuseRoot(HWND owner, const std::string& root);

}  // namespace orvane::arrange
