#include "player/queue_files.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "foundation/file_helpers.h"
#include "suite/portable/queue_block.h"
#include "suite/portable/random_pick.h"
#include "foundation/standard_paths.h"
#include "player/portable/play_history.h"

namespace orvane {
namespace {

constexpr int kOpenRetries = 100;  // 5 s; the file is tried again with the next track

// 100,000 tracks is far beyond any collection the Editor handles; it bounds a damaged file.
constexpr std::uint64_t kMaxReadBytes = 100000ull * kTrackRecordSize;

std::string readShared(const char* path) {
  std::string bytes;
  File file(path, File::kRead, File::kOpenExisting, false, true);
  if (!file.isOpen()) return bytes;
  const std::uint64_t size = std::min(file.size(), kMaxReadBytes);
  bytes.resize(static_cast<std::size_t>(size));
  bytes.resize(size == 0 ? 0 : file.read(bytes.data(), static_cast<std::uint32_t>(size), File::kFromStart));
  return bytes;
}

}  // namespace

bool pickFromCollection(TrackRecord& out) {
  paths::PathBuffer path;
  paths::activeCollection(path);
  const std::string collection = readShared(path);
  if (collection.size() < kTrackRecordSize) return false;
  paths::selectivePlayCache(path);
  const std::string activeList = readShared(path);
  paths::previouslyPlayedFile(path);
  const std::string history = readShared(path);
  MemoryCandidates candidates(collection, activeList);
  const PlayedPaths played(recordsFromBytes(history.data(), history.size()));
  return pickRandomTrack(candidates, played, defaultRandomBelow(), out);
}

void addToPreviouslyPlayed(const TrackRecord& record) {
  paths::PathBuffer path;
  paths::previouslyPlayedFile(path);
  File file;
  bool opened = false;
  for (int attempt = 0; attempt < kOpenRetries && !opened; ++attempt) {
    opened = file.open(path, File::kReadWrite, File::kOpenAlways, false, false);
    if (!opened) ::Sleep(50);
  }
  if (!opened) return;
  const std::uint64_t size = std::min<std::uint64_t>(file.size(), kHistoryRecords * kTrackRecordSize);
  std::vector<std::uint8_t> old(static_cast<std::size_t>(size));
  const std::uint32_t got = size == 0 ? 0 : file.read(old.data(), static_cast<std::uint32_t>(size), File::kFromStart);
  const std::vector<std::uint8_t> bytes = historyWithNewest(old.data(), got, record);
  if (file.write(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart)) {
    file.truncate(static_cast<std::int64_t>(bytes.size()));
  }
}

}  // namespace orvane
