#include "playlist/portable/playlist_text.h"

#include <charconv>
#include <cstdio>

#include "foundation/portable/text.h"
#include "playlist/portable/playlist_paths.h"

namespace orvane {

namespace {

// The C library's formatting is slow under Wine and a rebuild formats every row: digits by hand.
void appendNumber(std::string& out, std::uint64_t n, std::size_t width = 0, char pad = ' ') {
  char digits[24];
  const std::size_t length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
  if (length < width) out.append(width - length, pad);
  out.append(digits, length);
}

void appendLength(std::string& out, std::uint32_t lengthMs) {
  appendNumber(out, lengthMs / 60000u);
  out.push_back(':');
  appendNumber(out, (lengthMs % 60000u) / 1000u, 2, '0');
}

}  // namespace

std::string entryLengthText(std::uint32_t lengthMs) {
  std::string text;
  appendLength(text, lengthMs);
  return text;
}

std::string playlistRowText(std::size_t index, const PlaylistEntry& entry) {
  const std::string_view title = entry.titleText();
  std::string row;
  row.reserve(title.size() + 24);
  appendNumber(row, index + 1, 2);
  row += ".  ";
  row += title;
  row += "   [";
  appendLength(row, entry.lengthMs);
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
