#pragma once
// Loading and saving playlists through the foundation's File.

#include <string>
#include <vector>

#include "playlist/portable/playlist_model.h"

namespace orvane {

// The entries of a playlist file; a file that cannot be opened gives none, without a message.
std::vector<PlaylistEntry> loadPlaylistFile(const char* path);
// Writes the file anew under a temporary name beside it and puts it in place in one step; false,
// without a message and with the old file left whole, when it cannot be written.
bool savePlaylistFile(const char* path, const std::vector<PlaylistEntry>& entries);

// currentPlaylistPath, or the default ".Playlist.m3u" of the user while untitled.
std::string playlistFileOf(const PlaylistModel& playlist);

// Removes the day-old temporary files that killed saves left beside the playlist being edited and
// beside the user's default playlist (the only folders this program saves into by itself).
void removeStalePlaylistSaves(const PlaylistModel& playlist);

// LoadPlaylist: replaces every entry with those of the playlist's file.
void loadPlaylist(PlaylistModel& playlist);
// SavePlaylist: writes every entry to the playlist's file. A list unchanged since it was read
// from or written to that file is not written again, so a file read only in part (a format the
// suite does not read) is never replaced by what could be read of it.
bool savePlaylist(PlaylistModel& playlist);
// NewPlaylist: saves, then empties the list and makes it untitled.
bool newPlaylist(PlaylistModel& playlist);
// PlayPlaylist / EnqueuePlaylist: save, then hand the playlist's file to the player.
bool playPlaylist(PlaylistModel& playlist);
bool enqueuePlaylist(PlaylistModel& playlist);

}  // namespace orvane
