#include "editor/adding/ways_of_adding.h"

#include <cstdio>
#include <vector>

#include "editor/adding/adding_services.h"
#include "editor/adding/portable/file_drop_list.h"
#include "editor/adding/portable/gathering_rules.h"
#include "editor/adding/portable/hand_over.h"
#include "editor/adding/progress_dialog.h"
#include "editor/collection/collection_files.h"
#include "foundation/codec_host.h"
#include "foundation/file_dialogs.h"
#include "foundation/message_box.h"
#include "foundation/portable/text.h"
#include "foundation/process.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"
#include "playlist/playlist_files.h"
#include "playlist/portable/playlist_paths.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

bool& addingNow() {
  static bool now = false;
  return now;
}

class ScopedAdding {
 public:
  ScopedAdding() : entered_(!addingNow()) { addingNow() = true; }
  ~ScopedAdding() {
    if (entered_) addingNow() = false;
  }
  ScopedAdding(const ScopedAdding&) = delete;
  ScopedAdding& operator=(const ScopedAdding&) = delete;
  bool entered() const { return entered_; }

 private:
  bool entered_;
};

bool isFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void runWithDialog(EditorHost& host, TrackCollection& collection, const PathList& paths) {
  ProgressDialog dialog(host.owner());
  dialog.clearCancelled();
  addTracks(host, collection, paths, dialog);
}

PathList chooseFiles(EditorHost& host, const char* title, const std::string& filter) {
  FileDialogRequest request;
  request.owner = host.owner();
  request.title = title;
  request.filter = filter;
  request.initialFolder = settings::readText("LastAccessedFolder");
  request.multiSelect = true;
  request.fileMustExist = true;
  request.pathMustExist = true;
  PathList chosen = fileDialogs().openFiles ? fileDialogs().openFiles(request) : PathList{};
  if (!chosen.empty()) {
    std::string folder = folderOfPath(chosen.front());
    if (!folder.empty()) settings::writeText(folder.c_str(), "LastAccessedFolder");
  }
  return chosen;
}

void walkFolder(const std::string& folder, bool subFolders, CodecRegistry& codecs, ProgressView& progress,
                PathList& found) {
  WIN32_FIND_DATAA entry;
  std::string pattern = folder + "*";
  UniqueFindFile find(FindFirstFileA(pattern.c_str(), &entry));
  if (!find) return;  // unreadable: nothing from here
  do {
    if (progress.cancelled()) return;
    progress.pump();
    std::string name = entry.cFileName;
    std::string path = folder + name;
    // A path that does not fit a record cannot be added; neither can anything below it.
    if (path.size() >= kPathChars) continue;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      // Links and junctions may loop back up the tree; the search follows real folders only.
      if (isDotEntry(name) || !subFolders || isRecyclerFolderName(name) ||
          (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        continue;
      }
      walkFolder(path + "\\", subFolders, codecs, progress, found);
      continue;
    }
    if (!codecs.isSupportedPath(name)) continue;
    found.push_back(path);
    char detail[64];
    std::snprintf(detail, sizeof detail, "Found %zu Tracks", found.size());
    progress.setDetail(detail);
  } while (FindNextFileA(find.get(), &entry));
}

void showStop(EditorHost& host, const char* text) { showMessage(host.owner(), text, kCaption, MB_OK | MB_ICONSTOP); }

// Files are added as they are; folders are searched as "Add Folder" searches them, with the
// sub-folder setting; Cancel during that search adds nothing. Paths too long for a record are
// told at the end.
void addDroppedPaths(EditorHost& host, TrackCollection& collection, const DroppedPaths& dropped) {
  if (!dropped.files.empty() || !dropped.folders.empty()) {
    ProgressDialog dialog(host.owner());
    dialog.clearCancelled();
    PathList paths = dropped.files;
    if (!dropped.folders.empty()) {
      dialog.setPhase("Searching For Music Files...");
      dialog.setDetail("");
      const bool subFolders = settings::readNumber("DefaultSearchSubFolders") == 0;
      for (const std::string& folder : dropped.folders) {
        if (dialog.cancelled()) break;
        PathList found = searchFolder(folder, subFolders, CodecRegistry::instance(), dialog);
        paths.insert(paths.end(), found.begin(), found.end());
      }
    }
    if (!dialog.cancelled()) addTracks(host, collection, paths, dialog);
  }
  if (dropped.tooLong > 0) {
    char text[160];
    std::snprintf(text, sizeof text, kPathTooLongMessage, dropped.tooLong);
    showStop(host, text);
  }
}

}  // namespace

bool addingInProgress() { return addingNow(); }

PathList searchFolder(const std::string& folder, bool subFolders, CodecRegistry& codecs, ProgressView& progress) {
  PathList found;
  std::string root = folder;
  if (!root.empty() && root.back() != '\\') root += '\\';
  walkFolder(root, subFolders, codecs, progress, found);
  return found;
}

PathList expandPlaylists(const PathList& chosen, CodecRegistry& codecs) {
  PathList paths;
  for (const auto& path : chosen) {
    if (!isPlaylistPath(path)) {
      paths.push_back(path);
      continue;
    }
    for (const auto& entry : loadPlaylistFile(path.c_str())) {
      std::string_view entryPath = entry.pathText();
      if (codecs.isSupportedPath(entryPath)) paths.emplace_back(entryPath);
    }
  }
  return paths;
}

DroppedPaths droppedPaths(HDROP drop) {
  DroppedPaths dropped;
  if (drop == nullptr) return dropped;
  UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    UINT length = DragQueryFileA(drop, i, nullptr, 0);
    if (length == 0) continue;
    if (length >= kPathChars) {  // no record could hold it
      ++dropped.tooLong;
      continue;
    }
    char path[kPathChars] = {};
    DragQueryFileA(drop, i, path, kPathChars);
    (isFolder(path) ? dropped.folders : dropped.files).emplace_back(path);
  }
  return dropped;
}

AddingOutcome addTracks(EditorHost& host, TrackCollection& collection, const PathList& paths, ProgressView& progress) {
  AddingOptions options = readAddingOptions();
  const bool emptyBefore = collection.empty();
  progress.setPhase("Adding Tracks...");
  progress.setDetail("");
  progress.showBar();

  SystemAddingServices services(CodecRegistry::instance(), &progress);
  AddingOutcome outcome = addPathsToCollection(collection, paths, options, services, progress);

  CollectionView& view = collection.view();
  sortNewRows(collection, outcome.firstNew);
  if (view.itemCountChanged) view.itemCountChanged(collection.size());
  const bool haveNew = outcome.firstNew < collection.size();
  if (haveNew && view.scrollToRow) view.scrollToRow(outcome.firstNew);

  saveCollection(collection, false);

  if (emptyBefore && !collection.empty()) {
    CommonSet& link = commonSet();
    link.evtOvMyMusicRandom.set();
    if (!link.evtOvPlay.test()) play();
  }

  if (haveNew) host.selectRows(outcome.firstNew, collection.size() - 1);
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
  host.bringToForeground();

  if (options.moveOnAdd && outcome.existedNoted) showStop(host, kAddedBeforeMessage);
  if (outcome.failedNoted) showStop(host, kNotAddedMessage);
  return outcome;
}

void addFolderOfMusicFiles(EditorHost& host, TrackCollection& collection) {
  ScopedAdding adding;
  if (!adding.entered()) return;
  std::string folder = fileDialogs().browseFolder
                           ? fileDialogs().browseFolder(host.owner(), "Select a Folder Containing Your Music..")
                           : std::string();
  if (folder.empty()) return;
  ProgressDialog dialog(host.owner());
  dialog.setPhase("Searching For Music Files...");
  dialog.setDetail("");
  dialog.clearCancelled();
  const bool subFolders = settings::readNumber("DefaultSearchSubFolders") == 0;
  PathList found = searchFolder(folder, subFolders, CodecRegistry::instance(), dialog);
  if (!dialog.cancelled()) addTracks(host, collection, found, dialog);
  if (collection.view().repaint) collection.view().repaint();
}

void addIndividualMusicFiles(EditorHost& host, TrackCollection& collection) {
  ScopedAdding adding;
  if (!adding.entered()) return;
  CodecRegistry& codecs = CodecRegistry::instance();
  PathList chosen = chooseFiles(host, "Select Music File(s)", codecs.musicFilesFilter());
  if (chosen.empty()) return;
  runWithDialog(host, collection, expandPlaylists(chosen, codecs));
}

void addPlaylistEntries(EditorHost& host, TrackCollection& collection) {
  ScopedAdding adding;
  if (!adding.entered()) return;
  CodecRegistry& codecs = CodecRegistry::instance();
  PathList chosen = chooseFiles(host, "Select Playlist(s)", playlistOpenFilter());
  if (chosen.empty()) return;
  runWithDialog(host, collection, expandPlaylists(chosen, codecs));
}

void addPlaylistsAsItems(EditorHost& host, TrackCollection& collection) {
  ScopedAdding adding;
  if (!adding.entered()) return;
  PathList chosen = chooseFiles(host, "Select Playlist(s)", playlistOpenFilter());
  if (chosen.empty()) return;
  runWithDialog(host, collection, chosen);
}

void addDroppedFiles(EditorHost& host, TrackCollection& collection, HDROP drop) {
  DroppedPaths dropped = droppedPaths(drop);
  DragFinish(drop);
  ScopedAdding adding;
  if (!adding.entered()) return;
  addDroppedPaths(host, collection, dropped);
}

void pasteShortcut(EditorHost& host, TrackCollection& collection) {
  ScopedAdding adding;
  if (!adding.entered()) return;
  DroppedPaths pasted;
  if (!OpenClipboard(host.owner())) return;
  // The clipboard owns this handle: it is read, never released.
  if (auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP))) pasted = droppedPaths(drop);
  CloseClipboard();
  addDroppedPaths(host, collection, pasted);
}

void HandOverWatcher::onTimer() {
  CommonSet& link = commonSet();
  // While tracks are being added, the event stays set and a later tick takes it.
  if (busy_ || addingInProgress() || !link.evtOvFileToAdd.test()) return;
  ScopedAdding adding;
  busy_ = true;
  link.evtOvFileToAdd.reset();
  HandOverQuietPeriod quiet(GetTickCount64());
  while (!quiet.over(GetTickCount64())) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kHandOverPollMs, QS_ALLINPUT);
    pumpMessages();
    if (link.evtOvFileToAdd.test()) {
      link.evtOvFileToAdd.reset();
      quiet.signalled(GetTickCount64());
    }
  }

  paths::PathBuffer handOverFile;
  paths::addToEditorFile(handOverFile);
  UniqueFile file;
  for (;;) {
    // Not shared: a writer that comes now waits, rather than appending paths that the
    // truncation below would throw away unread.
    file.reset(CreateFileA(handOverFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) break;
    DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) {
      busy_ = false;
      return;  // missing (nothing to add) or never readable
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kHandOverPollMs, QS_ALLINPUT);
    pumpMessages();
  }

  std::string bytes;
  char block[kPathChars];
  DWORD got = 0;
  while (ReadFile(file.get(), block, sizeof block, &got, nullptr) && got == sizeof block) bytes.append(block, got);
  PathList paths = handOverPaths(bytes);
  {
    ProgressDialog dialog(host_.owner());
    addTracks(host_, collection_, paths, dialog);
  }
  SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file.get());
  file.reset();
  host_.bringToForeground();
  if (collection_.view().repaint) collection_.view().repaint();
  busy_ = false;
}

}  // namespace orvane
