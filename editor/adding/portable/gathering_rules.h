#pragma once
// Which entries the ways of adding that gather files take.

#include <string_view>

namespace orvane {

// The folder search never enters a folder named "Recycler" (any case).
bool isRecyclerFolderName(std::string_view name);
// "." and "..", which a folder listing gives and the search must not follow.
bool isDotEntry(std::string_view name);

}  // namespace orvane
