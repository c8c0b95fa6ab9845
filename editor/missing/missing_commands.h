#pragma once
// "Highlight Missing Files" (40046) and "Locate Missing Files" (40044) of the collection menu.

#include <string>
#include <unordered_set>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/missing/portable/missing_tracks.h"

namespace orvane::missing {

inline constexpr const char* kAllPresentMessage = "All tracks present and accounted for.";
inline constexpr const char* kMissingCountMessage = "%d tracks are missing.\r\nMissing tracks will be shown with a red circle.";
inline constexpr const char* kLocateTitle = "Locate Missing Tracks In..";
inline constexpr const char* kNoneMissingMessage = "No tracks are missing.";
inline constexpr const char* kLocatedMessage = "%d of %d missing tracks located.";

// Returns the number of missing tracks.
std::size_t highlightMissingFiles(EditorHost& host, TrackCollection& collection);
// False when the user cancelled the folder browser.
bool locateMissingFiles(EditorHost& host, TrackCollection& collection);

// Whether a file (not a folder) is at a path, remembering the folders found missing: the
// records of a renamed or removed folder then cost one look at the disk between them, not one
// each. Made afresh for each command, so a folder that comes back is seen the next time.
class PresenceCheck {
 public:
  bool operator()(const std::string& path);

 private:
  std::unordered_set<std::string> missingFolders_;  // upper-cased, with their trailing "\"
};
// Searches folder (a trailing "\" is ensured) and every folder below it, each folder after the
// folders below it, until every record of index is found. Folders that cannot be listed and
// links (which may lead back up the tree) give nothing.
void searchForMissing(const std::string& folder, MissingIndex& index);

}  // namespace orvane::missing
