#pragma once
// The rules that tie a playlist's entries to its own place: the format chosen by the file name,
// the stored (relative) form written into the file and the full form read back.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

enum class PlaylistFormat { kM3u, kPls };

// Whether a path names a playlist, and which: ".m3u" or ".pls" (any case); nothing otherwise.
std::optional<PlaylistFormat> playlistFormatOf(std::string_view path);
inline bool isPlaylistPath(std::string_view path) { return playlistFormatOf(path).has_value(); }

// The open dialogs' filter for playlists, "Playlists (M3U, PLS)" over "*.m3u;*.pls", as the
// system's file dialog takes it (NUL-ended texts, one more NUL at the end).
inline const std::string& playlistOpenFilter() {
  static const std::string filter("Playlists (M3U, PLS)\0*.m3u;*.pls\0", 34);
  return filter;
}

// What LoadPlaylist and SavePlaylist use: ".m3u" (any case) is M3U, every other file PLS.
PlaylistFormat formatForLoadAndSave(std::string_view playlistPath);
// What the queue's entry look-up uses: ".pls" (any case) is PLS, every other file M3U.
PlaylistFormat formatForEntryLookup(std::string_view playlistPath);

// The playlist's folder: its path up to and including the last "\" ("" when it has none).
std::string_view playlistFolder(std::string_view playlistPath);

// The path as written into a playlist kept in folder (exact, case-sensitive comparisons): always
// the end of path itself.
std::string_view storedForm(std::string_view path, std::string_view folder);
// An entry read from a playlist kept in folder, made absolute: one that begins with "\\" or has a
// drive is kept, one with a single leading "\" gets the folder's drive (or network share), every
// other is joined to folder. "." and ".." are left as written.
std::string fullForm(std::string_view entry, std::string_view folder);

// The file name of path without its folder and without its extension.
std::string_view titleFromPath(std::string_view path);

}  // namespace orvane
