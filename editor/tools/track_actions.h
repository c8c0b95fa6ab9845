#pragma once
// The track actions of the Editor's menus: "Create Playlist Using Selected Tracks", "Explore to
// Track Location", "View MusicMoz Web Page", "Combine" and "Convert To".

#include <windows.h>

#include <functional>
#include <string>

#include "editor/adding/editor_host.h"
#include "editor/collection/portable/track_collection.h"

namespace orvane::tools {

inline constexpr const char* kPlaylistProgramFile = "Playlist.exe";
inline constexpr const char* kConverterProgramFile = "Recaster.exe";
inline constexpr const char* kCombineTitle = "Select Music Collection to Combine";
inline constexpr const char* kConverterWaitingEvent = "evtRcvCWaitingToConvert";
inline constexpr const char* kConverterPatternSetting = "RcvLastFileCreation%d";
inline constexpr const char* kDefaultConverterPattern = "%a - %t";

// Opens file (a program, a folder or a web address) through the shell with parameters. Tests
// put their own in to see what would be opened; by default ShellExecute.
using ShellOpener = std::function<bool(const std::string& file, const std::string& parameters)>;
ShellOpener& shellOpener();
void useSystemShellOpener();

// Writes the selected paths as 260-byte records to a new file in the temporary folder and starts
// Playlist.exe with "<passfiles>" and that file, which the Playlist program deletes once read.
bool createPlaylistFromSelection(EditorHost& host, const TrackCollection& collection);

// The file browser with the first selected track's file selected; its folder when the file is
// gone; a message when the folder is gone too.
bool exploreToTrack(EditorHost& host, const TrackCollection& collection);

// The artist's page of the one selected row (host from the setting "MusicMozHost").
bool viewArtistWebPage(EditorHost& host, const TrackCollection& collection);

// Adds the records of another collection file that are not in the collection yet (same path,
// without regard to case), with their genres carried over by name, then saves. Returns how many
// were added.
std::size_t combineCollection(EditorHost& host, TrackCollection& collection);

// The file-naming dialog "File Creation", then the selected paths in the converter's job file,
// the pattern in its output file, Recaster.exe started with "<editor>" and
// "evtRcvCWaitingToConvert" set. The pattern is remembered in "RcvLastFileCreation0".
bool convertSelection(EditorHost& host, const TrackCollection& collection);

}  // namespace orvane::tools
