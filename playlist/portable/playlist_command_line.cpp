#include "playlist/portable/playlist_command_line.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

// No Windows path holds a '"', so quotes at either end are the shell's: around the path alone, or
// around the marker and the path together ("<edit>C:\a b.m3u").
std::string pathAfter(std::string_view rest) {
  rest = trimmed(rest);
  if (!rest.empty() && rest.front() == '"') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
  return std::string(trimmed(rest));
}

}  // namespace

PlaylistStart parsePlaylistCommandLine(std::string_view commandLine) {
  // The marker that comes first counts; what follows it is its path, whatever it holds.
  const std::size_t edit = commandLine.find(kEditMarker);
  const std::size_t pass = commandLine.find(kPassFilesMarker);
  PlaylistStart start;
  if (edit == std::string_view::npos && pass == std::string_view::npos) return start;
  const bool isEdit = edit < pass;
  start.kind = isEdit ? PlaylistStart::kEdit : PlaylistStart::kPassFiles;
  const std::size_t at = isEdit ? edit + std::strlen(kEditMarker) : pass + std::strlen(kPassFilesMarker);
  start.path = pathAfter(commandLine.substr(at));
  return start;
}

std::vector<std::string> passedFilePaths(std::string_view bytes) {
  std::vector<std::string> paths;
  for (std::size_t at = 0; at + kPassedRecordBytes <= bytes.size(); at += kPassedRecordBytes) {
    const std::string_view record = bytes.substr(at, kPassedRecordBytes);
    const std::string_view path = fieldText(record.data(), kPassedRecordBytes - 1);
    if (!path.empty()) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace orvane
