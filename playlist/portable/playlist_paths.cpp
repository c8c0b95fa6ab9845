#include "playlist/portable/playlist_paths.h"

#include "foundation/portable/text.h"

namespace orvane {

std::optional<PlaylistFormat> playlistFormatOf(std::string_view path) {
  const std::string_view extension = extensionOf(path);
  if (equalsNoCase(extension, ".m3u")) return PlaylistFormat::kM3u;
  if (equalsNoCase(extension, ".pls")) return PlaylistFormat::kPls;
  return std::nullopt;
}

PlaylistFormat formatForLoadAndSave(std::string_view playlistPath) {
  return equalsNoCase(extensionOf(playlistPath), ".m3u") ? PlaylistFormat::kM3u : PlaylistFormat::kPls;
}

PlaylistFormat formatForEntryLookup(std::string_view playlistPath) {
  return equalsNoCase(extensionOf(playlistPath), ".pls") ? PlaylistFormat::kPls : PlaylistFormat::kM3u;
}

std::string_view playlistFolder(std::string_view playlistPath) {
  std::size_t slash = playlistPath.rfind('\\');
  return slash == std::string_view::npos ? std::string_view{} : playlistPath.substr(0, slash + 1);
}

std::string_view storedForm(std::string_view path, std::string_view folder) {
  if (path.substr(0, folder.size()) == folder) return path.substr(folder.size());
  if (!path.empty() && !folder.empty() && path.front() == folder.front() && path.front() != '\\') {
    std::size_t slash = path.find('\\');
    // A path without any "\" would come out empty and the entry would be lost; keep it whole.
    if (slash != std::string_view::npos) return path.substr(slash);
  }
  return path;
}

namespace {

// The root that a "\" entry hangs from: "C:" for a playlist on a drive, "\\server\share" for one
// on a network share, "" when the folder names neither.
std::string_view driveOf(std::string_view folder) {
  if (folder.size() >= 2 && folder[1] == ':') return folder.substr(0, 2);
  if (folder.substr(0, 2) != "\\\\") return {};
  const std::size_t server = folder.find('\\', 2);
  if (server == std::string_view::npos) return folder;
  const std::size_t share = folder.find('\\', server + 1);
  return share == std::string_view::npos ? folder : folder.substr(0, share);
}

}  // namespace

std::string fullForm(std::string_view entry, std::string_view folder) {
  if (entry.substr(0, 2) == "\\\\" || (entry.size() >= 2 && entry[1] == ':')) return std::string(entry);
  if (!entry.empty() && entry[0] == '\\') return std::string(driveOf(folder)) + std::string(entry);
  return std::string(folder) + std::string(entry);
}

std::string_view titleFromPath(std::string_view path) {
  std::size_t slash = path.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace orvane
