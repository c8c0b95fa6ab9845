#include "editor/adding/adding_services.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>

#include "editor/arrange/arrange_settings.h"
#include "editor/arrange/safe_move.h"
#include "foundation/codec_host.h"
#include "suite/play_queue.h"
#include "foundation/portable/text.h"
#include "foundation/process.h"
#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"

namespace orvane {
namespace {

constexpr DWORD kHeldFileWaitMs = 20000;
constexpr DWORD kHeldFilePollMs = 250;

bool canOpenForWriting(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file);
}

}  // namespace

AddingOptions readAddingOptions() {
  AddingOptions options;
  options.moveOnAdd = settings::readNumber("MMCMoveMusicTo") != 0;
  options.moveRoot = settings::readText("FWMoveMusicToFolder");
  options.arrangement = settings::readText("FWArrangement");
  options.enqueueNew = settings::readNumber("FWEnqueNew") != 0;
  NewTrackDefaults& d = options.defaults;
  d.storedPreference = settings::readNumber("DefaultPreference");
  char text[kTagChars];
  settings::readText(text, sizeof text, "DefaultArtist");
  d.artist = text;
  settings::readText(text, sizeof text, "DefaultAlbum");
  d.album = text;
  for (std::size_t i = 0; i < kMaxGenresPerTrack; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "DefaultGenre%02zu", i);
    d.genreIds[i] = static_cast<std::uint16_t>(settings::readNumber(name));
  }
  d.year = static_cast<std::int32_t>(settings::readNumber("DefaultYear"));
  d.autoVolume = settings::readNumber("DefaultAutoVolume") != 0;
  return options;
}

bool createFoldersOnTheWay(const std::string& file) {
  std::size_t slash = file.find_last_of('\\');
  if (slash == std::string::npos) return true;
  // From the first folder below the drive or share, each one in turn.
  std::size_t start = 0;
  if (file.size() > 2 && file[1] == ':') start = 3;
  if (file.rfind("\\\\", 0) == 0) {
    std::size_t server = file.find('\\', 2);
    start = server == std::string::npos ? file.size() : file.find('\\', server + 1);
    if (start == std::string::npos) return true;
    ++start;
  }
  bool ok = true;
  for (std::size_t at = file.find('\\', start); at != std::string::npos && at <= slash; at = file.find('\\', at + 1)) {
    std::string folder = file.substr(0, at);
    if (folder.empty()) continue;
    if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) ok = false;
  }
  return ok;
}

void SystemAddingServices::readTrackInfo(TrackRecord& record, std::string* genreName) {
  codecs_.fillTrackInfo(record, nullptr, genreName);
}

bool SystemAddingServices::createFoldersFor(const std::string& file) { return createFoldersOnTheWay(file); }

bool SystemAddingServices::moveFile(const std::string& from, const std::string& to) {
  return arrange::moveFileSafely(from, to);
}

bool SystemAddingServices::fileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void SystemAddingServices::waitUntilWritable(const std::string& path) {
  // Nobody holds a file that is not there; waiting would only stall the batch.
  if (!fileExists(path) || canOpenForWriting(path)) return;
  SHChangeNotify(SHCNE_UPDATEITEM, SHCNF_PATHA, path.c_str(), nullptr);
  ULONGLONG start = GetTickCount64();
  while (GetTickCount64() - start < kHeldFileWaitMs) {
    if (progress_ != nullptr) {
      progress_->pump();
      if (progress_->cancelled()) return;
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kHeldFilePollMs, QS_ALLINPUT);
    if (canOpenForWriting(path)) return;
  }
}

void SystemAddingServices::enqueue(const TrackRecord& record) {
  char path[kPathChars];
  copyBounded(path, fieldText(record.path));
  orvane::enqueue(path);
}

std::uint32_t SystemAddingServices::nextUnique() { return arrange::nextUniqueNumber(); }

}  // namespace orvane
