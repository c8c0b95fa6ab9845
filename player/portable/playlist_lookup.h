#pragma once
// The n-th entry of a playlist, as the queue takes playlist entries: PLS files by their
// "File<n>=" line, other files as M3U by their n-th line that is neither empty nor a comment.
// Lines count up to 1000 characters; an entry is made absolute against the playlist's folder.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr std::size_t kPlaylistLineChars = 1000;

// n counts from 1; "" when the playlist has no such entry.
std::string playlistEntryFromText(std::string_view text, std::string_view playlistPath, int n);

// Absolute form of an entry: "x:..." and "\\..." are kept, "\..." gets the playlist's drive,
// anything else the playlist's folder.
std::string absoluteEntry(std::string_view entry, std::string_view playlistPath);

}  // namespace orvane
