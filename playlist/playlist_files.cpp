#include "playlist/playlist_files.h"

#include <limits>

#include "foundation/file.h"
#include "foundation/portable/text.h"
#include "foundation/replacing_file.h"
#include "foundation/unreadable_files.h"
#include "suite/play_queue.h"
#include "foundation/standard_paths.h"
#include "playlist/portable/playlist_format.h"

namespace orvane {

std::vector<PlaylistEntry> loadPlaylistFile(const char* path) {
  // A playlist that exists but could not be read gives an empty list, and the empty list must not
  // be saved over it: the file is kept unwritten until a later read of it succeeds.
  File file;
  DWORD error = ERROR_SUCCESS;
  switch (openExistingForReading(file, path, error)) {
    case ExistingFile::kMissing:
      allowWriting(path);
      return {};
    case ExistingFile::kUnreadable:
      keepUnwritten(path);
      return {};
    case ExistingFile::kOpened:
      break;
  }
  const std::uint64_t size = file.size();
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    keepUnwritten(path);
    return {};
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  bool failed = false;
  content.resize(file.read(content.data(), static_cast<std::uint32_t>(content.size()), File::kFromStart, &failed));
  if (failed) {
    keepUnwritten(path);
    return {};
  }
  allowWriting(path);
  return readPlaylist(content, path);
}

namespace {

bool replaceWith(const char* path, const std::string& content) {
  ReplacingFile file(path);
  return file.isOpen() && file.write(content.data(), content.size()) && file.commit();
}

}  // namespace

bool savePlaylistFile(const char* path, const std::vector<PlaylistEntry>& entries) {
  return replaceWith(path, writePlaylist(entries, path));
}

std::string playlistFileOf(const PlaylistModel& playlist) {
  if (!playlist.currentPlaylistPath().empty()) return std::string(playlist.currentPlaylistPath());
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  return defaultFile;
}

void removeStalePlaylistSaves(const PlaylistModel& playlist) {
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  const std::string defaultFolder = folderOfPath(defaultFile);
  const std::string editedFolder = folderOfPath(playlistFileOf(playlist));
  if (!defaultFolder.empty()) removeStaleTempFiles(defaultFolder.c_str());
  if (!editedFolder.empty() && !equalsNoCase(editedFolder, defaultFolder)) removeStaleTempFiles(editedFolder.c_str());
}

void loadPlaylist(PlaylistModel& playlist) {
  playlist.assign(loadPlaylistFile(playlistFileOf(playlist).c_str()));
  playlist.markUnmodified();
}

bool savePlaylist(PlaylistModel& playlist) {
  if (!playlist.modified()) return true;
  const std::string path = playlistFileOf(playlist);
  if (!replaceWith(path.c_str(), writeModelPlaylist(playlist, path))) return false;
  playlist.markUnmodified();
  return true;
}

bool newPlaylist(PlaylistModel& playlist) {
  const bool saved = savePlaylist(playlist);
  playlist.clear();
  playlist.setCurrentPlaylistPath("");
  return saved;
}

bool playPlaylist(PlaylistModel& playlist) {
  const bool saved = savePlaylist(playlist);
  return playNow(playlistFileOf(playlist).c_str()) && saved;
}

bool enqueuePlaylist(PlaylistModel& playlist) {
  const bool saved = savePlaylist(playlist);
  return enqueue(playlistFileOf(playlist).c_str()) && saved;
}

}  // namespace orvane
