#pragma once
// The texts the Playlist window shows: its numbered rows, the total line and the playlist's name,
// and the name it suggests when an untitled playlist is saved.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "playlist/portable/playlist_model.h"

namespace orvane {

// "m:ss" of a length in milliseconds.
std::string entryLengthText(std::uint32_t lengthMs);
// Row i: "%2d.  %s   [%s]" with i + 1, the title and the length.
std::string playlistRowText(std::size_t index, const PlaylistEntry& entry);
// "%d Tracks    Total Length h:mm:ss" from one hour on, else "... m:ss". The sum is taken in 64 bits,
// so a long list does not wrap back to a short total.
std::string totalLineText(std::size_t count, std::uint64_t totalMs);
std::uint64_t totalLengthMs(const PlaylistModel& playlist);
// The file name of the playlist without folder and extension, or "[Untitled]".
std::string playlistShownName(std::string_view currentPlaylistPath);
// The name offered when an untitled playlist is saved: artist, " - " and album of its first
// entry (a missing one left out), made fit for a file name, trailing dots and blanks removed.
std::string suggestedPlaylistName(std::string_view artist, std::string_view album);

}  // namespace orvane
