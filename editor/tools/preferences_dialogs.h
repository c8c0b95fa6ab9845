#pragma once
// "Music Collection Preferences" (40073) and "New Track Preferences" (40041): each dialog reads
// its settings from the store and writes them back on OK, after checking them.

#include <windows.h>

#include <string>
#include <vector>

#include "editor/collection/portable/genre_table.h"

namespace orvane::tools {

inline constexpr const char* kDefaultColumnsQuestion = "Set columns to default positions and sizes?";
inline constexpr const char* kNoColumnMessage = "Please tick at least one column to show.";
inline constexpr const char* kTooManyGenresMessage = "Please choose at most 20 genres.";
inline constexpr const char* kNoMoveFolderMessage = "Please choose the folder new music files are moved to.";
inline constexpr const char* kMoveFolderIsFileMessage = "The folder new music files are moved to is a file.";
inline constexpr const char* kYearMessage = "Please enter a year from 0 to 9999.";
inline constexpr const char* kMoveBrowseTitle = "Select Folder To Move New Music To...";
inline constexpr const char* kDefaultNewTrackArrangement = "%a\\%a - %t";

// The track list's columns as the window has them now.
struct ListColumns {
  std::vector<std::string> names;  // by column id
  std::vector<int> shown;          // ids in display order
};

// True when the user pressed OK and the settings were written.
bool editCollectionPreferences(HWND owner, const ListColumns& columns);
// genres: the collection's genre table, whose entries can be chosen as defaults.
bool editNewTrackPreferences(HWND owner, const GenreTable& genres);

}  // namespace orvane::tools
