#include "editor/arrange/arrange_worker.h"

#include "editor/arrange/arrange_settings.h"
#include "editor/arrange/safe_move.h"
#include "editor/adding/adding_services.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"

namespace orvane::arrange {
namespace {

constexpr DWORD kLetGoPollMs = 50;
constexpr DWORD kSavePollMs = 10;
// A save that takes longer (a slow disk, a retry question) is not waited for further.
constexpr ULONGLONG kSaveWaitMs = 10000;

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Nobody else has the file open: the player has let go of it.
bool nobodyHolds(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file || GetLastError() != ERROR_SHARING_VIOLATION;
}

std::string playingPath() {
  TrackRecord playing{};
  commonSet().OvTrackPlaying.get(&playing);
  return std::string(fieldText(playing.path));
}

}  // namespace

ArrangeWorker::ArrangeWorker(std::vector<ArrangeItem> items, ArrangeSettings settings, HWND notify, UINT message)
    : items_(std::move(items)), settings_(std::move(settings)), notify_(notify), message_(message) {
  commonSet();  // opened here, on the window's thread, before the worker reads it
}

ArrangeWorker::~ArrangeWorker() {
  requestStop();
  join();
}

void ArrangeWorker::start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { run(); });
}

void ArrangeWorker::join() {
  if (thread_.joinable()) thread_.join();
}

std::string ArrangeWorker::currentFile() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}

std::vector<ArrangedMove> ArrangeWorker::takeMoves() {
  told_ = false;
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<ArrangedMove> out;
  out.swap(moves_);
  return out;
}

void ArrangeWorker::tell() {
  if (notify_ != nullptr && !told_.exchange(true)) PostMessageA(notify_, message_, 0, 0);
}

void ArrangeWorker::run() {
  const std::size_t n = items_.size();
  for (std::size_t i = 0; i < n && !stop_; ++i) {
    arrangeOne(items_[i]);
    percent_ = static_cast<int>(i * 100 / n);
    tell();
  }
  finished_ = true;
  if (notify_ != nullptr) PostMessageA(notify_, message_, 0, 0);
}

void ArrangeWorker::arrangeOne(const ArrangeItem& item) {
  ExpansionContext context;
  context.replacements = &settings_.replacements;
  context.nextUnique = [] { return nextUniqueNumber(); };
  context.pathExists = exists;
  std::string target;
  if (!arrangedTarget(settings_.root, settings_.pattern, item.record, item.genreText, context, target)) return;
  const std::string from(fieldText(item.record.path));
  if (equalsNoCase(target, from)) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    current_ = from;
  }
  tell();  // the window shows the file while the worker waits for it
  if (equalsNoCase(playingPath(), from)) {
    waitForSave();
    waitForPlayerToLetGo(from);
  }
  // A folder made or found once in this run is not asked for again: each of its levels would
  // cost a call per file. Should one vanish meanwhile, the move fails and the record stays put.
  const std::string folder = upperCased(folderOfPath(target));
  if (knownFolders_.count(folder) == 0) {
    if (!createFoldersOnTheWay(target)) return;
    knownFolders_.insert(folder);
  }
  if (!moveFileSafely(from, target)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  moves_.push_back({item.row, from, target});
}

void ArrangeWorker::waitForSave() {
  if (notify_ == nullptr) return;
  saveWanted_ = true;
  PostMessageA(notify_, message_, 0, 0);
  const ULONGLONG start = GetTickCount64();
  while (saveWanted_ && !stop_ && GetTickCount64() - start < kSaveWaitMs) Sleep(kSavePollMs);
  saveWanted_ = false;
}

void ArrangeWorker::waitForPlayerToLetGo(const std::string& path) {
  commonSet().evtOvSkip.set();
  ULONGLONG start = GetTickCount64();
  do {
    Sleep(kLetGoPollMs);
    if (nobodyHolds(path)) return;
  } while (!stop_ && GetTickCount64() - start < settings_.playerLetGoMs);
}

}  // namespace orvane::arrange
