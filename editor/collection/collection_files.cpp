#include "editor/collection/collection_files.h"

#include <cstring>
#include <string>

#include "editor/collection/collection_guard.h"
#include "editor/collection/file_reader.h"
#include "editor/collection/portable/byte_reader.h"
#include "editor/collection/replacing_file_sink.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/replacing_file.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"
#include "foundation/unreadable_files.h"

namespace orvane {
namespace {

// The default value of a key of HKEY_CLASSES_ROOT; read only, never creates the key. The user's
// own classes come first, as in the merged view; asking for them directly also finds them where
// HKEY_CLASSES_ROOT shows only the machine's classes (as under Wine).
std::string classesDefaultValue(const std::string& keyName) {
  HKEY raw = nullptr;
  std::string userKey = "Software\\Classes\\" + keyName;
  if (::RegOpenKeyExA(HKEY_CURRENT_USER, userKey.c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS &&
      ::RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS)
    return {};
  UniqueKey key(raw);
  char text[kPathChars] = {};
  DWORD type = 0;
  DWORD size = sizeof text - 1;
  if (::RegQueryValueExA(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
    return {};
  if (type != REG_SZ && type != REG_EXPAND_SZ) return {};
  text[size < sizeof text ? size : sizeof text - 1] = '\0';
  return std::string(fieldText(text));
}

bool writeWhole(const char* path, const std::vector<std::uint8_t>& bytes) {
  return replaceFileAtomically(path, bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

}  // namespace

std::string registeredTypeDescription(std::string_view extension) {
  if (extension.empty()) return {};
  std::string className = classesDefaultValue(std::string(extension));
  if (className.empty()) return {};
  return classesDefaultValue(className);
}

void useRegisteredTypeTexts(TrackCollection& collection) {
  collection.typeTexts().setLookup(registeredTypeDescription);
}

void refreshActiveFlags(TrackCollection& collection) {
  paths::PathBuffer dpc;
  paths::selectivePlayCache(dpc);
  File file(dpc, File::kRead, File::kOpenExisting);
  FileReader source(file);
  collection.applyActiveList(source);  // a missing file reads as no indexes
}

void removeStaleSaveFiles() {
  paths::PathBuffer userFolder;
  paths::installFolder(userFolder);  // the user's files live in the install folder
  removeStaleTempFiles(userFolder);
  paths::PathBuffer collectionPath;
  paths::activeCollection(collectionPath);
  std::string_view collectionFolder(collectionPath);
  const std::size_t slash = collectionFolder.find_last_of('\\');
  collectionFolder = collectionFolder.substr(0, slash == std::string_view::npos ? 0 : slash + 1);
  if (!collectionFolder.empty() && !equalsNoCase(collectionFolder, userFolder))
    removeStaleTempFiles(std::string(collectionFolder).c_str());
}

std::string windowTitle() {
  paths::PathBuffer collectionPath;
  paths::activeCollection(collectionPath);
  paths::PathBuffer dpc;
  paths::selectivePlayCache(dpc);
  bool selective = fileSizeOf(dpc) / sizeof(std::uint32_t) >= 1;
  std::string title = windowTitleText(collectionPath, selective, settings::readText("EditorSelectivePlay"));
  if (isKeptUnwritten(collectionPath)) title += kNotSavedTitle;
  return title;
}

void updateWindowTitle(TrackCollection& collection) {
  std::string title = windowTitle();
  if (collection.view().titleChanged) collection.view().titleChanged(title);
}

namespace {

// Reads the records of the collection file. A missing file loads as empty; one that exists but
// cannot be read leaves the collection empty and is kept unwritten (the title says so); one that
// reads but is not as the Editor writes it is copied aside before anything is saved over it.
void loadRecordsFrom(TrackCollection& collection, const char* path) {
  File file;
  DWORD error = ERROR_SUCCESS;
  switch (openExistingForReading(file, path, error)) {
    case ExistingFile::kMissing:
      allowWriting(path);
      return;
    case ExistingFile::kUnreadable:
      reportUnreadable(kUnreadableCollection, path, error, kCollectionCaption);
      return;
    case ExistingFile::kOpened:
      break;
  }
  CollectionFileCheck check;
  check.fileSize = file.size();
  FileReader source(file);
  check.records = collection.loadRecords(source, &check.repaired);
  if (source.failed()) {
    collection.clear();
    reportUnreadable(kUnreadableCollection, path, source.error(), kCollectionCaption);
    return;
  }
  allowWriting(path);
  if (check.looksDamaged()) setDamagedCollectionAside(path, check);
}

// A genre file that cannot be read is kept, and the records keep their genre ids.
void loadGenresFrom(TrackCollection& collection, const char* path) {
  File file;
  DWORD error = ERROR_SUCCESS;
  switch (openExistingForReading(file, path, error)) {
    case ExistingFile::kMissing: {
      allowWriting(path);
      MemoryReader nothing(nullptr, 0);
      collection.genres().load(nothing);  // an empty table
      return;
    }
    case ExistingFile::kUnreadable:
      reportUnreadable(kUnreadableGenreFile, path, error, kCollectionCaption);
      return;
    case ExistingFile::kOpened:
      break;
  }
  FileReader source(file);
  collection.genres().load(source);
  if (source.failed()) {
    collection.genres().discard();
    reportUnreadable(kUnreadableGenreFile, path, source.error(), kCollectionCaption);
    return;
  }
  allowWriting(path);
}

}  // namespace

void loadCollection(TrackCollection& collection) {
  collection.clear();
  CollectionView& view = collection.view();
  ScopedWaitCursor wait(view);
  collection.genres().discard();
  AmpLiveUpdate cleared{};
  commonSet().OvAMPLiveUpdate.set(&cleared);

  paths::PathBuffer path;
  paths::activeCollection(path);
  loadRecordsFrom(collection, path);
  paths::PathBuffer genrePath;
  paths::activeGenreFile(genrePath);
  loadGenresFrom(collection, genrePath);
  updateWindowTitle(collection);
  if (view.itemCountChanged) view.itemCountChanged(collection.size());

  TrackRecord playing{};
  if (commonSet().OvTrackPlaying.get(&playing)) {
    std::string_view playingPath = fieldText(playing.path);
    long long row = playingPath.empty() ? -1 : collection.findPath(playingPath);
    if (row >= 0 && view.scrollToRow) view.scrollToRow(static_cast<std::size_t>(row));
  }

  refreshActiveFlags(collection);
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
}

bool saveCollection(TrackCollection& collection, bool sortFirst) {
  CollectionView& view = collection.view();
  ScopedWaitCursor wait(view);
  paths::PathBuffer path;
  paths::activeCollection(path);
  paths::PathBuffer genrePath;
  paths::activeGenreFile(genrePath);
  // A collection that could not be read is not saved over: this run never saw what it holds.
  if (isKeptUnwritten(path)) return true;
  if (sortFirst) collection.sortForSave();

  // The new file replaces the old one whole, so a crash half-way leaves the old collection.
  // Records keep their genre ids while the genre file that names them could not be read.
  const bool cleanGenreIds = !isKeptUnwritten(genrePath);
  for (;;) {
    ReplacingFileSink sink(path);
    if (sink.isOpen() && collection.writeRecords(sink, cleanGenreIds) && sink.commit()) break;
    std::string text = std::string("Error saving '") + path + "'.\n" + systemErrorText(sink.error());
    if (showMessage(nullptr, text.c_str(), kCollectionCaption, MB_RETRYCANCEL | MB_ICONSTOP) != IDRETRY) return false;
  }

  if (!isKeptUnwritten(genrePath)) {
    VectorSink genres;
    collection.genres().save(genres);
    writeWhole(genrePath, genres.bytes());
  }

  if (view.saved) view.saved();
  refreshActiveFlags(collection);
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
  return true;
}

}  // namespace orvane
