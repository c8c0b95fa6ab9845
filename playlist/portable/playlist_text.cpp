#include "playlist/portable/playlist_text.h"

#include <cstdio>

#include "foundation/portable/text.h"
#include "playlist/portable/playlist_paths.h"

namespace orvane {

std::string entryLengthText(std::uint32_t lengthMs) {
  char text[32];
  std::snprintf(text, sizeof text, "%u:%02u", lengthMs / 60000u, (lengthMs % 60000u) / 1000u);
  return text;
}

std::string playlistRowText(std::size_t index, const PlaylistEntry& entry) {
  char number[24];
  std::snprintf(number, sizeof number, "%2zu.  ", index + 1);
  std::string row = number;
  row += entry.titleText();
  row += "   [";
  row += entryLengthText(entry.lengthMs);
  row += ']';
  return row;
}

std::string totalLineText(std::size_t count, std::uint64_t totalMs) {
  const std::uint64_t secondsOfHour = (totalMs / 1000u) % 3600u;
  const unsigned minutes = static_cast<unsigned>(secondsOfHour / 60u);
  const unsigned seconds = static_cast<unsigned>(secondsOfHour % 60u);
  char text[96];
  if (totalMs >= 3600000u) {
    std::snprintf(text, sizeof text, "%zu Tracks    Total Length %llu:%02u:%02u", count,
                  static_cast<unsigned long long>(totalMs / 3600000u), minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%zu Tracks    Total Length %01u:%02u", count, minutes, seconds);
  }
  return text;
}

std::uint64_t totalLengthMs(const PlaylistModel& playlist) {
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < playlist.size(); ++i) total += playlist.at(i).lengthMs;
  return total;
}

std::string playlistShownName(std::string_view currentPlaylistPath) {
  if (currentPlaylistPath.empty()) return "[Untitled]";
  return std::string(titleFromPath(currentPlaylistPath));
}

std::string suggestedPlaylistName(std::string_view artist, std::string_view album) {
  artist = trimmed(artist);
  album = trimmed(album);
  std::string name(artist);
  if (!artist.empty() && !album.empty()) name += " - ";
  name += album;
  name = fileNameSafe(name);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

}  // namespace orvane
