#pragma once
// Which entries the gathering roads take.

#include <string_view>

namespace orvane {

// The folder search never enters a folder named "Recycler" (any case).
bool isRecyclerFolderName(std::string_view name);
// ".m3u" or ".pls", any case.
bool isPlaylistFileName(std::string_view path);
// "." and "..", which a folder listing gives and the search must not follow.
bool isDotEntry(std::string_view name);

}  // namespace orvane
