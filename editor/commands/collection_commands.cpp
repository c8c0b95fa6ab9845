#include "editor/commands/collection_commands.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>

#include "foundation/clipboard.h"
#include "foundation/file_dialogs.h"
#include "editor/adding/portable/file_drop_list.h"
#include "editor/collection/collection_files.h"
#include "editor/commands/portable/collection_naming.h"
#include "foundation/message_box.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/process.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

std::string collectionFilter() {
  std::string filter = "Music Collection";
  filter += '\0';
  filter += "*.mcc";
  filter += '\0';
  filter += '\0';
  return filter;
}

FileDialogRequest collectionRequest(EditorHost& host, const char* title) {
  FileDialogRequest request;
  request.owner = host.owner();
  request.title = title;
  request.filter = collectionFilter();
  request.initialFolder = settings::readText("LastAccessedFolderMMC");
  request.pathMustExist = true;
  return request;
}

void rememberFolder(const std::string& path) {
  std::string folder = folderOfPath(path);
  if (!folder.empty()) settings::writeText(folder.c_str(), "LastAccessedFolderMMC");
}

bool askYes(EditorHost& host, const char* question) {
  return showMessage(host.owner(), question, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The save dialog of New and Save As: the chosen name with ".mcc" made sure, after the
// overwrite question; "" when the user backed out.
std::string chooseNewCollection(EditorHost& host, const char* title) {
  if (!fileDialogs().saveFile) return {};
  std::string chosen = fileDialogs().saveFile(collectionRequest(host, title));
  if (chosen.empty()) return {};
  rememberFolder(chosen);
  std::string path = withCollectionExtension(chosen);
  // The name must fit the 260-character setting it is stored in.
  if (path.size() >= kPathChars) return {};
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES && !askYes(host, kOverwriteQuestion)) return {};
  return path;
}

void walkSelectionBackwards(EditorHost& host, TrackCollection& collection) {
  std::vector<std::size_t> rows = host.selectedRows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (*it < collection.size()) collection.removeRecord(*it);
  }
  host.clearSelection();
}

std::string playingPath() {
  TrackRecord playing{};
  if (!commonSet().OvTrackPlaying.get(&playing)) return {};
  return std::string(fieldText(playing.path));
}

// Waits while the window goes on answering.
void waitPumping(unsigned ms) {
  ULONGLONG start = GetTickCount64();
  while (GetTickCount64() - start < ms) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    pumpMessages();
  }
}

}  // namespace

bool newCollection(EditorHost& host, TrackCollection& collection) {
  std::string path = chooseNewCollection(host, "Create New Music Collection");
  if (path.empty()) return false;
  // Switching after a failed save would drop every unsaved change with the old collection.
  if (!saveCollection(collection, true)) return false;
  paths::setActiveCollection(path.c_str());
  DeleteFileA(path.c_str());
  loadCollection(collection);
  return true;
}

bool saveCollectionAs(EditorHost& host, TrackCollection& collection) {
  std::string path = chooseNewCollection(host, "Save Music Collection");
  if (path.empty()) return false;
  paths::PathBuffer previous;
  paths::activeCollection(previous);
  saveCollection(collection, true);
  paths::setActiveCollection(path.c_str());
  if (!saveCollection(collection, true)) {
    // Loading the file that could not be written would empty the collection on screen.
    paths::setActiveCollection(previous);
    return false;
  }
  loadCollection(collection);
  return true;
}

bool loadOtherCollection(EditorHost& host, TrackCollection& collection) {
  if (!fileDialogs().openFiles) return false;
  FileDialogRequest request = collectionRequest(host, "Load Music Collection");
  request.fileMustExist = true;
  std::vector<std::string> chosen = fileDialogs().openFiles(request);
  if (chosen.empty() || chosen.front().size() >= kPathChars) return false;
  rememberFolder(chosen.front());
  if (!saveCollection(collection, true)) return false;
  paths::setActiveCollection(chosen.front().c_str());
  loadCollection(collection);
  return true;
}

bool clearAllTracks(EditorHost& host, TrackCollection& collection) {
  if (!askYes(host, kClearQuestion)) return false;
  collection.clear();
  host.clearSelection();
  return true;
}

void undoAnyEditing(TrackCollection& collection) { loadCollection(collection); }

void removeSelectedTracks(EditorHost& host, TrackCollection& collection) {
  ScopedWaitCursor wait(collection.view());
  walkSelectionBackwards(host, collection);
  CollectionView& view = collection.view();
  if (view.itemCountChanged) view.itemCountChanged(collection.size());
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
}

bool deleteSelectedFiles(EditorHost& host, TrackCollection& collection) {
  if (!askYes(host, kDeleteQuestion)) return false;
  {
    ScopedWaitCursor wait(collection.view());
    for (std::size_t row : host.selectedRows()) {
      if (row >= collection.size()) continue;
      char path[kPathChars];
      copyBounded(path, fieldText(collection.record(row).path));
      if (equalsNoCase(path, playingPath())) {
        commonSet().evtOvSkip.set();
        waitPumping(kPlayerLetGoMs);
      }
      DeleteFileA(path);  // one that cannot go stays on disk; its row goes all the same
    }
  }
  removeSelectedTracks(host, collection);
  return true;
}

bool copySelectedTracks(EditorHost& host, const TrackCollection& collection) {
  PathList paths;
  for (std::size_t row : host.selectedRows()) {
    if (row < collection.size()) paths.emplace_back(fieldText(collection.record(row).path));
  }
  std::vector<std::uint8_t> list = fileDropList(paths);
  return placeOnClipboard(host.owner(), CF_HDROP, list.data(), list.size());
}

}  // namespace orvane
