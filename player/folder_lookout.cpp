#include "player/folder_lookout.h"

#include <unordered_set>

#include "editor/adding/portable/gathering_rules.h"
#include "editor/adding/portable/hand_over.h"
#include "foundation/file_helpers.h"
#include "foundation/portable/text.h"
#include "foundation/portable/track_record.h"
#include "foundation/portable/track_record_ops.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "suite/held_file.h"
#include "suite/player_link.h"
#include "suite/program_starters.h"
#include "player/portable/lookout_schedule.h"

namespace orvane {
namespace {

// Often enough for a schedule in minutes, rarely enough to cost nothing.
constexpr DWORD kLookoutPollMs = 1000;

std::string seenFilePath() {
  paths::PathBuffer base;
  paths::userBase(base);
  return std::string(base) + kLookoutSeenSuffix;
}

std::vector<std::string> readSeen(const std::string& path) {
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  if (!file.isOpen()) return {};
  return handOverPaths(readAll(file));
}

bool writeSeen(const std::string& path, const std::vector<std::string>& paths) {
  std::string bytes(paths.size() * kPathChars, '\0');
  for (std::size_t i = 0; i < paths.size(); ++i) copyBounded(bytes.data() + i * kPathChars, kPathChars, paths[i]);
  return replaceFileAtomically(path.c_str(), bytes.data(), bytes.size());
}

// A file another program still writes (a copy under way) is left for a later search.
bool beingWritten(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

// A file the collection holds already is no new music: it is remembered, not handed over.
void leaveOutCollected(std::vector<std::string>& fresh) {
  if (fresh.empty()) return;
  std::unordered_set<std::string> wanted;
  for (const std::string& path : fresh) wanted.insert(upperCased(path));
  paths::PathBuffer collection;
  paths::activeCollection(collection);
  File file;
  if (!openForReading(file, collection)) return;  // none yet, or held: the Editor's duplicate rule still holds
  std::unordered_set<std::string> collected;
  std::vector<TrackRecord> block(256);
  for (;;) {
    const std::uint32_t bytes = file.read(block.data(), static_cast<std::uint32_t>(block.size() * kTrackRecordSize));
    for (std::uint32_t at = 0; at + kTrackRecordSize <= bytes; at += kTrackRecordSize) {
      std::string key = upperCased(recordPath(block[at / kTrackRecordSize]));
      if (wanted.count(key) != 0) collected.insert(std::move(key));
    }
    if (bytes < block.size() * kTrackRecordSize) break;
  }
  std::erase_if(fresh, [&](const std::string& path) { return collected.count(upperCased(path)) != 0; });
}

}  // namespace

FolderLookout::FolderLookout(std::function<std::uint64_t()> nowMs, std::function<bool(const std::string&)> isMusic)
    : nowMs_(std::move(nowMs)), isMusic_(std::move(isMusic)) {}

FolderLookout::~FolderLookout() { stop(); }

void FolderLookout::start() {
  if (thread_.joinable()) return;
  stopping_ = false;
  stopEvent_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!stopEvent_) return;
  thread_ = std::thread([this] { run(); });
}

void FolderLookout::stop() {
  if (!thread_.joinable()) return;
  stopping_ = true;
  SetEvent(stopEvent_.get());
  thread_.join();
}

void FolderLookout::run() {
  CommonSet& link = commonSet();
  LookoutClock clock(nowMs_());
  HANDLE waits[2] = {stopEvent_.get(), link.evtOvTriggerFolderWatch.handle()};
  const DWORD waitCount = waits[1] != nullptr ? 2 : 1;
  while (!stopping_) {
    looking_ = true;
    const bool triggered = link.evtOvTriggerFolderWatch.test();
    if (triggered) link.evtOvTriggerFolderWatch.reset();
    const std::uint32_t schedule = settings::readNumber("FWSchedule");
    const std::uint32_t minutes = lookoutMinutes(settings::readText("FWScheduleEvery"));
    if (clock.due(nowMs_(), schedule, minutes, triggered)) searchOnce();
    looking_ = false;
    if (WaitForMultipleObjects(waitCount, waits, FALSE, kLookoutPollMs) == WAIT_OBJECT_0) break;
  }
}

void FolderLookout::collect(const std::string& folder, bool recurse, std::vector<std::string>& found) const {
  WIN32_FIND_DATAA entry;
  UniqueFindFile find(FindFirstFileA((folder + "*").c_str(), &entry));
  if (!find) return;
  do {
    if (stopping_) return;
    const std::string name = entry.cFileName;
    const std::string path = folder + name;
    if (path.size() >= kPathChars) continue;  // no record could hold it
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      // Links may loop back up the tree: only real folders are followed, as the Editor's search does.
      if (recurse && !isDotEntry(name) && !isRecyclerFolderName(name) &&
          (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        collect(path + "\\", recurse, found);
      continue;
    }
    if (isMusic_(path)) found.push_back(path);
  } while (FindNextFileA(find.get(), &entry));
}

std::vector<std::string> FolderLookout::searchOnce() {
  std::string folder(trimmed(settings::readText("FWFolderToWatch")));
  if (folder.empty()) folder = kDefaultWatchedFolder;
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return {};
  if (folder.back() != '\\') folder += '\\';
  std::vector<std::string> found;
  collect(folder, settings::readNumber("FWRecurse") != 0, found);
  if (stopping_) return {};  // a search cut short must not forget the files it did not reach

  const std::string seenFile = seenFilePath();
  const std::vector<std::string> seen = readSeen(seenFile);
  std::vector<std::string> handed;
  std::unordered_set<std::string> notHanded;
  std::vector<std::string> fresh = newLookoutFiles(found, seen);
  leaveOutCollected(fresh);
  for (const std::string& path : fresh) {
    if (!beingWritten(path) && addToEditor(path.c_str(), false))
      handed.push_back(path);
    else
      notHanded.insert(upperCased(path));
  }
  if (!handed.empty()) commonSet().evtOvFileToAdd.set();

  // The record keeps every file handed over that is still on disk (also one outside this search,
  // as when sub-folders are turned off for a while), less what is still to be handed over; a file
  // gone from the disk drops out, so one put back later is new again.
  std::vector<std::string> record;
  std::unordered_set<std::string> recorded;
  record.reserve(found.size());
  for (const std::string& path : found)
    if (notHanded.count(upperCased(path)) == 0 && recorded.insert(upperCased(path)).second) record.push_back(path);
  for (const std::string& path : seen)
    if (recorded.count(upperCased(path)) == 0 && fileExists(path.c_str()) && recorded.insert(upperCased(path)).second)
      record.push_back(path);
  if (!record.empty() || !seen.empty()) writeSeen(seenFile, record);
  return handed;
}

}  // namespace orvane
