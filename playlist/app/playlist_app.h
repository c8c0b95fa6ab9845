#pragma once
// The Playlist program: the command line, start-up, the 2-second timer, closing and its stored
// place.

#include <windows.h>

#include <string>

namespace orvane {

class PlaylistWindow;

int runPlaylist(HINSTANCE instance, const char* commandLine);

// Starts the window's list as the command line says: "<passfiles>" adds the files named in that
// file to a new untitled list, anything else loads the playlist stored in "PlaylistEditing".
void startPlaylist(PlaylistWindow& window, const std::string& commandLine);

// The file named after "<passfiles>" is the Editor's to hand over and ours to delete, but only
// where the Editor writes it: in the user's temporary folder. Any other file is read and kept.
bool liesInTempFolder(const std::string& path);

}  // namespace orvane
