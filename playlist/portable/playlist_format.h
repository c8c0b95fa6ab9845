#pragma once
// The M3U (with "#EXTINF" lines) and PLS playlist formats, read from and written to text held in
// memory. The caller moves the bytes to and from the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playlist/portable/playlist_entry.h"
#include "playlist/portable/playlist_model.h"
#include "playlist/portable/playlist_paths.h"

namespace orvane {

// The entries of a playlist file kept at playlistPath, in the format its name chooses.
std::vector<PlaylistEntry> readPlaylist(std::string_view content, std::string_view playlistPath);
std::vector<PlaylistEntry> readM3u(std::string_view content, std::string_view folder);
std::vector<PlaylistEntry> readPls(std::string_view content, std::string_view folder);

// The whole file for entries saved at playlistPath, in the format its name chooses.
std::string writePlaylist(const std::vector<PlaylistEntry>& entries, std::string_view playlistPath);
// The same for the list being edited, without copying its entries.
std::string writeModelPlaylist(const PlaylistModel& playlist, std::string_view playlistPath);
std::string writeM3u(const std::vector<PlaylistEntry>& entries, std::string_view folder);
std::string writePls(const std::vector<PlaylistEntry>& entries, std::string_view folder);

// The full path of entry n (from 1) as the play queue looks it up, or "" when there is none.
std::string playlistEntryPath(std::string_view content, std::string_view playlistPath, std::uint64_t n);

// The entries first, first + 1, ... as the queue takes them, up to the first that is missing,
// at most maxCount of them.
std::vector<std::string> playlistEntryPathsFrom(std::string_view content, std::string_view playlistPath,
                                                std::uint64_t first, std::size_t maxCount = SIZE_MAX);

// A signed decimal as the readers take it: leading blanks skipped, stopping at the first
// non-digit, 0 when there is no number; saturates instead of overflowing.
std::int64_t leadingDecimal(std::string_view text);
// Seconds of a playlist line as milliseconds of an entry. A negative count ("-1" is how many
// writers say "unknown") is no length rather than a length of some 49 days.
std::uint32_t secondsToEntryLength(std::int64_t seconds);

}  // namespace orvane
