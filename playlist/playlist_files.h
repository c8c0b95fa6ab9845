#pragma once
// Loading and saving playlists through the foundation's File.

#include <string>
#include <vector>

#include "playlist/portable/playlist_model.h"

namespace orvane {

// The entries of a playlist file; a file that cannot be opened gives none, without a message.
std::vector<PlaylistEntry> loadPlaylistFile(const char* path);
// Creates the file anew; false, without a message, when it cannot be created or written.
bool savePlaylistFile(const char* path, const std::vector<PlaylistEntry>& entries);

// currentPlaylistPath, or the default ".Playlist.m3u" of the user while untitled.
std::string playlistFileOf(const PlaylistModel& playlist);

// LoadPlaylist: replaces every entry with those of the playlist's file.
void loadPlaylist(PlaylistModel& playlist);
// SavePlaylist: writes every entry to the playlist's file.
bool savePlaylist(const PlaylistModel& playlist);
// NewPlaylist: saves, then empties the list and makes it untitled.
bool newPlaylist(PlaylistModel& playlist);
// PlayPlaylist / EnqueuePlaylist: save, then hand the playlist's file to the player.
bool playPlaylist(const PlaylistModel& playlist);
bool enqueuePlaylist(const PlaylistModel& playlist);

}  // namespace orvane
