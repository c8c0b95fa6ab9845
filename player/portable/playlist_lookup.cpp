#include "player/portable/playlist_lookup.h"

#include <cstdio>

#include "foundation/portable/text.h"

namespace orvane {

std::string absoluteEntry(std::string_view entry, std::string_view playlistPath) {
  if (entry.empty()) return {};
  if ((entry.size() >= 2 && entry[1] == ':') || entry.substr(0, 2) == "\\\\") return std::string(entry);
  if (entry[0] == '\\') {
    std::string drive = playlistPath.size() >= 2 && playlistPath[1] == ':' ? std::string(playlistPath.substr(0, 2)) : "";
    return drive + std::string(entry);
  }
  const std::size_t slash = playlistPath.rfind('\\');
  const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : playlistPath.substr(0, slash + 1);
  return std::string(folder) + std::string(entry);
}

std::string playlistEntryFromText(std::string_view text, std::string_view playlistPath, int n) {
  if (n < 1) return {};
  const bool pls = equalsNoCase(extensionOf(playlistPath), ".pls");
  char key[32];
  std::snprintf(key, sizeof(key), "File%d=", n);
  const std::string_view plsKey = key;

  int counted = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // One line as a bounded line reader gives it: up to LF or CR (CR LF is one end), or
    // kPlaylistLineChars characters, whichever comes first.
    std::size_t end = at;
    while (end < text.size() && end - at < kPlaylistLineChars && text[end] != '\n' && text[end] != '\r') ++end;
    std::string_view line = text.substr(at, end - at);
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;

    if (pls) {
      if (line.substr(0, plsKey.size()) == plsKey) return absoluteEntry(line.substr(plsKey.size()), playlistPath);
    } else if (!line.empty() && line[0] != '#' && ++counted == n) {
      return absoluteEntry(line, playlistPath);
    }
  }
  return {};
}

}  // namespace orvane
