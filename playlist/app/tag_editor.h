#pragma once
// The Playlist program's tag editor: dialog 104 over a TagElementList, showing the ID tag elements
// of one or more music files (read and written through the codec library of each file's
// extension) and details about them.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane {

class TagElementList;

inline constexpr int kTagEditorDialog = 104;

// Opens the modal dialog for the files; nothing happens for none. True when tags were written.
bool editTags(HWND owner, const std::vector<std::string>& paths);

// For tests: called once the dialog runs its loop, with the dialog and its list.
using TagEditorShownHook = std::function<void(HWND dialog, TagElementList& list)>;
void setTagEditorShownHook(TagEditorShownHook hook);

}  // namespace orvane
