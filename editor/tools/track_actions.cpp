#include "editor/tools/track_actions.h"

#include <shellapi.h>

#include <cstdio>
#include <vector>

#include "editor/arrange/file_naming_dialog.h"
#include "editor/collection/collection_files.h"
#include "editor/tools/portable/artist_page.h"
#include "foundation/file.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/named_event.h"
#include "foundation/portable/text.h"
#include "foundation/process.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane::tools {
namespace {

bool systemShellOpen(const std::string& file, const std::string& parameters) {
  HINSTANCE result = ShellExecuteA(nullptr, "open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                                   nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

// The selected paths as consecutive 260-byte records, each NUL-padded.
std::vector<char> pathRecords(const EditorHost& host, const TrackCollection& collection) {
  std::vector<char> bytes;
  for (std::size_t row : host.selectedRows()) {
    if (row >= collection.size()) continue;
    const char* path = collection.record(row).path;
    if (path[0] == '\0') continue;
    char record[kPathChars] = {};
    copyBounded(record, fieldText(collection.record(row).path));
    bytes.insert(bytes.end(), record, record + kPathChars);
  }
  return bytes;
}

bool writeAll(const char* path, const std::vector<char>& bytes) {
  File file(path, File::kWrite, File::kCreateAlways);
  return file.isOpen() && file.write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) && file.flush();
}

std::vector<std::uint8_t> readAll(const std::string& path) {
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  std::vector<std::uint8_t> bytes;
  if (!file.isOpen()) return bytes;
  const std::uint64_t size = file.size();
  // Collections beyond 4 GiB do not exist (a million records are 648 MB).
  if (size == 0 || size > 0xFFFFFFFFull) return bytes;
  bytes.resize(static_cast<std::size_t>(size));
  bool failed = false;
  bytes.resize(file.read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart, &failed));
  if (failed) bytes.clear();
  return bytes;
}

std::string withExtension(const std::string& path, const char* extension) {
  std::size_t slash = path.find_last_of("\\/");
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
  return path.substr(0, dot) + extension;
}

bool isFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

ShellOpener& shellOpener() {
  static ShellOpener opener = systemShellOpen;
  return opener;
}

void useSystemShellOpener() { shellOpener() = systemShellOpen; }

bool createPlaylistFromSelection(EditorHost& host, const TrackCollection& collection) {
  const std::string program = paths::installedProgram(kPlaylistProgramFile);
  std::vector<char> records = pathRecords(host, collection);
  if (program.empty() || records.empty()) return false;
  char passed[kPathChars] = {};
  if (!makeTempFile("ovp", passed)) return false;
  if (!writeAll(passed, records)) {
    DeleteFileA(passed);
    showMessage(host.owner(), "The list of tracks for the playlist could not be written.", kCaption, MB_OK | MB_ICONSTOP);
    return false;
  }
  const std::string arguments = std::string("<passfiles>") + passed;
  if (!startProgram(program.c_str(), arguments.c_str())) {
    DeleteFileA(passed);  // nobody else will
    showMessage(host.owner(), "Playlist.exe could not be started.", kCaption, MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

bool exploreToTrack(EditorHost& host, const TrackCollection& collection) {
  std::vector<std::size_t> rows = host.selectedRows();
  if (rows.empty() || rows.front() >= collection.size()) return false;
  const std::string path(fieldText(collection.record(rows.front()).path));
  // A quote would end the argument early; no Windows file name holds one.
  if (path.empty() || path.find('"') != std::string::npos) return false;
  char windows[kPathChars] = {};
  GetWindowsDirectoryA(windows, sizeof windows);
  const std::string explorer = std::string(windows) + "\\explorer.exe";
  if (fileExists(path.c_str())) return shellOpener()(explorer, "/select,\"" + path + "\"");
  const std::size_t slash = path.find_last_of('\\');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (!folder.empty() && isFolder(folder)) return shellOpener()(explorer, "\"" + folder + "\"");
  showMessage(host.owner(), "Neither the track's file nor its folder can be found.", kCaption, MB_OK | MB_ICONSTOP);
  return false;
}

bool viewArtistWebPage(EditorHost& host, const TrackCollection& collection) {
  std::vector<std::size_t> rows = host.selectedRows();
  if (rows.size() != 1 || rows.front() >= collection.size()) return false;
  const std::string address =
      artistPageAddress(settings::readText(kArtistPageHostSetting), fieldText(collection.record(rows.front()).artist));
  if (address.empty()) return false;
  return shellOpener()(address, "");
}

std::size_t combineCollection(EditorHost& host, TrackCollection& collection) {
  FileDialogRequest request;
  request.owner = host.owner();
  request.title = kCombineTitle;
  request.filter = std::string("Music Collection\0*.mcc\0\0", 24);
  request.fileMustExist = true;
  request.pathMustExist = true;
  std::vector<std::string> chosen = fileDialogs().openFiles ? fileDialogs().openFiles(request) : std::vector<std::string>{};
  if (chosen.empty()) return 0;
  const std::string other = chosen.front();
  paths::PathBuffer active;
  paths::activeCollection(active);
  if (equalsNoCase(other, active)) {
    showMessage(host.owner(), "This is the collection that is open already.", kCaption, MB_OK | MB_ICONSTOP);
    return 0;
  }
  std::vector<std::uint8_t> bytes = readAll(other);
  std::vector<std::uint8_t> genreBytes = readAll(withExtension(other, ".mcg"));
  GenreTable otherGenres;
  if (!genreBytes.empty()) {
    MemoryReader source(genreBytes.data(), genreBytes.size());
    otherGenres.load(source);
  }
  std::size_t added = 0, already = 0;
  const std::size_t firstNew = collection.size();
  {
    ScopedWaitCursor wait(collection.view());
    for (std::size_t at = 0; at + sizeof(TrackRecord) <= bytes.size(); at += sizeof(TrackRecord)) {
      TrackRecord record;
      std::memcpy(&record, bytes.data() + at, sizeof record);
      record.path[kPathChars - 1] = '\0';
      if (record.path[0] == '\0' || collection.findPath(fieldText(record.path)) >= 0) {
        ++already;
        continue;
      }
      // Genre ids are the other collection's own: carried over by name into ours.
      for (std::uint16_t& id : record.genreIds) {
        if (id == 0) continue;
        const GenreEntry* entry = otherGenres.exists() ? otherGenres.entryById(id) : nullptr;
        id = entry != nullptr && collection.genres().exists() ? collection.genres().findGenre(fieldText(entry->name), true) : 0;
      }
      collection.addRecord(record);
      ++added;
    }
  }
  CollectionView& view = collection.view();
  if (view.itemCountChanged) view.itemCountChanged(collection.size());
  if (added > 0) {
    saveCollection(collection, false);
    host.selectRows(firstNew, collection.size() - 1);
    if (view.scrollToRow) view.scrollToRow(firstNew);
  }
  if (view.repaint) view.repaint();
  if (view.statusChanged) view.statusChanged();
  char text[200];
  std::snprintf(text, sizeof text, "%d tracks added, %d already in the collection.", static_cast<int>(added),
                static_cast<int>(already));
  showMessage(host.owner(), bytes.empty() ? "That collection holds no tracks." : text, kCaption, MB_OK | MB_ICONINFORMATION);
  return added;
}

bool convertSelection(EditorHost& host, const TrackCollection& collection) {
  const std::string program = paths::installedProgram(kConverterProgramFile);
  std::vector<char> records = pathRecords(host, collection);
  if (program.empty() || records.empty()) return false;
  char setting[40];
  std::snprintf(setting, sizeof setting, kConverterPatternSetting, 0);
  std::string pattern = settings::readText(setting);
  arrange::FileNamingRequest request{arrange::kFileCreationTitle, pattern.empty() ? kDefaultConverterPattern : pattern, ""};
  if (!arrange::editFileNaming(host.owner(), request)) return false;
  settings::writeText(request.codeForm.c_str(), setting);

  paths::PathBuffer jobFile, outputFile;
  paths::converterJobFile(jobFile);
  paths::converterOutputFile(outputFile);
  std::vector<char> naming(kPathChars, '\0');
  copyBounded(naming.data(), kPathChars, request.codeForm);
  if (!replaceFileAtomically(jobFile, records.data(), records.size()) ||
      !replaceFileAtomically(outputFile, naming.data(), naming.size())) {
    showMessage(host.owner(), "The tracks could not be handed to the converter.", kCaption, MB_OK | MB_ICONSTOP);
    return false;
  }
  // Kept open for the Editor's life: a named event lives only while someone holds it.
  static NamedEvent waiting;
  if (!waiting.isValid()) waiting.create(kConverterWaitingEvent);
  waiting.set();
  if (!startProgram(program.c_str(), "<editor>")) {
    waiting.reset();
    showMessage(host.owner(), "Recaster.exe could not be started.", kCaption, MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

}  // namespace orvane::tools
