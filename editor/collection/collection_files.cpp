#include "editor/collection/collection_files.h"

#include <cstring>
#include <new>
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

// Opens a file of the collection for reading; a missing or unreadable one says so in read.
bool openToRead(File& file, CollectionLoad::FileRead& read) {
  switch (openExistingForReading(file, read.path.c_str(), read.error)) {
    case ExistingFile::kMissing: read.outcome = CollectionLoad::Outcome::kMissing; return false;
    case ExistingFile::kUnreadable: read.outcome = CollectionLoad::Outcome::kUnreadable; return false;
    case ExistingFile::kOpened: break;
  }
  return true;
}

bool notReadWhole(const CollectionLoad::FileRead& read) {
  return read.outcome == CollectionLoad::Outcome::kUnreadable || read.outcome == CollectionLoad::Outcome::kFailed;
}

// What the read of a file came to, for finish(): a file that could not be read whole is kept
// unwritten and reported; one that was read (or is missing) may be written again.
bool settle(const CollectionLoad::FileRead& read, const char* what) {
  if (!notReadWhole(read)) {
    allowWriting(read.path.c_str());
    return true;
  }
  reportUnreadable(what, read.path.c_str(), read.error, kCollectionCaption);
  return false;
}

}  // namespace

CollectionLoad::CollectionLoad(TrackCollection& collection, Reading reading) : collection_(collection) {
  collection.clear();
  collection.genres().discard();
  AmpLiveUpdate cleared{};
  commonSet().OvAMPLiveUpdate.set(&cleared);
  paths::PathBuffer path;
  paths::activeCollection(path);
  records_.path = path;
  paths::activeGenreFile(path);
  genres_.path = path;
  besideTheWindow_ = reading == Reading::kOnItsOwnThread;
  if (besideTheWindow_) reader_ = std::thread([this] { read(); });
}

CollectionLoad::~CollectionLoad() {
  if (reader_.joinable()) reader_.join();
}

// Touches nothing but the collection's records and genre table and the two files: it may run
// on its own thread while the window is made.
void CollectionLoad::read() {
  FileRead* reading = &records_;
  try {
    if (File file; openToRead(file, records_)) {
      check_.fileSize = file.size();
      FileReader source(file);
      check_.records = collection_.loadRecords(
          source, &check_.repaired,
          besideTheWindow_ ? TrackCollection::LoadThreads::kOne : TrackCollection::LoadThreads::kAtOnce);
      records_.outcome = source.failed() ? Outcome::kFailed : Outcome::kRead;
      records_.error = source.error();
    }
    reading = &genres_;
    if (File file; openToRead(file, genres_)) {
      FileReader source(file);
      collection_.genres().load(source);
      genres_.outcome = source.failed() ? Outcome::kFailed : Outcome::kRead;
      genres_.error = source.error();
    }
  } catch (const std::bad_alloc&) {
    // Nothing leaves the thread: a file too big for memory is reported as unread.
    reading->outcome = Outcome::kFailed;
    reading->error = ERROR_NOT_ENOUGH_MEMORY;
  }
}

void CollectionLoad::finish() {
  if (finished_) return;
  finished_ = true;
  CollectionView& view = collection_.view();
  ScopedWaitCursor wait(view);
  waitForRead();
  // A file read only in part gives nothing: what was read is not what the file holds.
  if (records_.outcome == Outcome::kFailed) collection_.clear();
  if (settle(records_, kUnreadableCollection) && damaged())
    setDamagedCollectionAside(records_.path.c_str(), check_);
  if (genres_.outcome == Outcome::kMissing) {
    MemoryReader nothing(nullptr, 0);
    collection_.genres().load(nothing);  // an empty table
  } else if (genres_.outcome == Outcome::kFailed) {
    collection_.genres().discard();  // the records keep their genre ids
  }
  settle(genres_, kUnreadableGenreFile);
  updateWindowTitle(collection_);
  if (view.itemCountChanged) view.itemCountChanged(collection_.size());

  TrackRecord playing{};
  if (commonSet().OvTrackPlaying.get(&playing)) {
    std::string_view playingPath = fieldText(playing.path);
    long long row = playingPath.empty() ? -1 : collection_.findPath(playingPath);
    if (row >= 0 && view.scrollToRow) view.scrollToRow(static_cast<std::size_t>(row));
  }

  refreshActiveFlags(collection_);
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
}

void CollectionLoad::waitForRead() {
  if (read_) return;
  read_ = true;
  if (reader_.joinable()) {
    reader_.join();
  } else {
    read();
  }
}

bool CollectionLoad::tellsTheUser() {
  {
    ScopedWaitCursor wait(collection_.view());
    waitForRead();
  }
  return notReadWhole(records_) || notReadWhole(genres_) || damaged();
}

bool CollectionLoad::damaged() const { return records_.outcome == Outcome::kRead && check_.looksDamaged(); }

void loadCollection(TrackCollection& collection) {
  CollectionLoad load(collection, CollectionLoad::Reading::kInFinish);
  load.finish();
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
