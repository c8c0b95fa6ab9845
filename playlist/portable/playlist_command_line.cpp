#include "playlist/portable/playlist_command_line.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {

PlaylistStart parsePlaylistCommandLine(std::string_view commandLine) {
  // The marker that comes first counts; what follows it is its path, whatever it holds.
  const std::size_t edit = commandLine.find(kEditMarker);
  const std::size_t pass = commandLine.find(kPassFilesMarker);
  PlaylistStart start;
  if (edit == std::string_view::npos && pass == std::string_view::npos) return start;
  const bool isEdit = edit < pass;
  start.kind = isEdit ? PlaylistStart::kEdit : PlaylistStart::kPassFiles;
  const std::size_t at = isEdit ? edit + std::strlen(kEditMarker) : pass + std::strlen(kPassFilesMarker);
  start.path = std::string(commandLinePath(commandLine.substr(at)));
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
