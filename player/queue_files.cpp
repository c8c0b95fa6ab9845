#include "player/queue_files.h"

#include <windows.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "foundation/file_helpers.h"
#include "foundation/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/standard_paths.h"
#include "player/portable/play_history.h"
#include "player/portable/playlist_lookup.h"
#include "player/portable/queue_block.h"
#include "player/portable/random_track.h"

namespace orvane {
namespace {

constexpr int kOpenRetries = 100;  // 5 s; the next poll of the player tries again

// Opens a file that other programs share without sharing it, waiting while they hold it.
// False at once when the file does not exist (and create is false).
bool openExclusive(File& file, const char* path, bool create) {
  for (int attempt = 0; attempt < kOpenRetries; ++attempt) {
    if (!create && !fileExists(path)) return false;
    if (file.open(path, File::kReadWrite, create ? File::kOpenAlways : File::kOpenExisting, false, false)) return true;
    ::Sleep(50);
  }
  return false;
}

bool removeFirstBlock(File& file, std::uint64_t size) {
  const std::uint64_t rest = size - sizeof(PlayerQueueBlock);
  std::vector<std::uint8_t> tail(static_cast<std::size_t>(rest));
  if (rest != 0) {
    if (!file.seek(sizeof(PlayerQueueBlock)) || file.read(tail.data(), static_cast<std::uint32_t>(rest)) != rest) {
      return false;
    }
    if (!file.write(tail.data(), static_cast<std::uint32_t>(rest), File::kFromStart)) return false;
  }
  return file.truncate(static_cast<std::int64_t>(rest));
}

std::string readPlaylistText(const char* path) {
  std::string text;
  File file(path, File::kRead, File::kOpenExisting, false, true);
  if (!file.isOpen()) return text;
  // Playlists are small; a damaged huge file is read only as far as a sane playlist goes.
  const std::uint64_t size = std::min<std::uint64_t>(file.size(), 16u * 1024 * 1024);
  text.resize(static_cast<std::size_t>(size));
  text.resize(file.read(text.data(), static_cast<std::uint32_t>(size), File::kFromStart));
  return text;
}

enum class Read { kNone, kBlock };

Read readFirstBlock(File& file, PlayerQueueBlock& block, std::uint64_t& size, bool& changed) {
  size = file.size();
  if (size < sizeof(PlayerQueueBlock)) {
    if (size != 0 && file.truncate(0)) changed = true;  // a torn block can never play
    return Read::kNone;
  }
  if (file.read(&block, sizeof(block), File::kFromStart) != sizeof(block)) return Read::kNone;
  return Read::kBlock;
}

}  // namespace

bool takeFromQueueFile(const char* path, TrackRecord& out) {
  // Bounded so that a file full of damaged blocks cannot hold the player in one poll.
  for (int guard = 0; guard < 256; ++guard) {
    PlayerQueueBlock block{};
    std::uint64_t size = 0;
    bool changed = false;
    QueueBlockKind kind;
    {
      File file;
      if (!openExclusive(file, path, false)) return false;
      const Read read = readFirstBlock(file, block, size, changed);
      if (read == Read::kNone) {
        file.close();
        if (changed) bumpChangeCounter();
        return false;
      }
      kind = classifyQueueBlock(block);
      if (kind != QueueBlockKind::kPlaylist) {
        const bool removed = removeFirstBlock(file, size);
        file.close();
        if (!removed) return false;
        bumpChangeCounter();
        if (kind == QueueBlockKind::kTrack) {
          out = block.record;
          return true;
        }
        continue;
      }
    }

    // The playlist is read while the queue file is closed, so writers are not kept waiting.
    const std::int32_t taken = block.playlistPosition < 0 ? 0 : block.playlistPosition;
    const std::string entry =
        taken == INT32_MAX ? std::string() : playlistEntryFromText(readPlaylistText(block.record.path), block.record.path, taken + 1);

    File file;
    if (!openExclusive(file, path, false)) return false;
    PlayerQueueBlock now{};
    if (readFirstBlock(file, now, size, changed) == Read::kNone || std::memcmp(&now, &block, sizeof(block)) != 0) {
      file.close();
      if (changed) bumpChangeCounter();
      continue;  // another program changed the queue meanwhile: look again
    }
    if (entry.empty()) {
      const bool removed = removeFirstBlock(file, size);
      file.close();
      if (!removed) return false;
      bumpChangeCounter();
      continue;
    }
    block.playlistPosition = taken + 1;
    const bool written = file.write(&block, sizeof(block), File::kFromStart);
    file.close();
    if (!written) return false;
    bumpChangeCounter();
    out = TrackRecord{};
    copyBounded(out.path, entry);
    out.volumeBoost = kVolumeBoostAuto;
    return true;
  }
  return false;
}

bool takeQueued(TrackRecord& out) {
  paths::PathBuffer path;
  paths::priorityQueueFile(path);
  if (takeFromQueueFile(path, out)) return true;
  paths::queueFile(path);
  return takeFromQueueFile(path, out);
}

namespace {

template <typename T>
std::vector<T> readWholeFile(const char* path, std::size_t maxItems) {
  std::vector<T> items;
  File file(path, File::kRead, File::kOpenExisting, false, true);
  if (!file.isOpen()) return items;
  const std::uint64_t count = std::min<std::uint64_t>(file.size() / sizeof(T), maxItems);
  items.resize(static_cast<std::size_t>(count));
  const std::uint32_t bytes = static_cast<std::uint32_t>(count * sizeof(T));
  const std::uint32_t got = file.read(items.data(), bytes, File::kFromStart);
  items.resize(got / sizeof(T));
  return items;
}

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}() ^ static_cast<unsigned>(::GetTickCount())};
  return engine;
}

}  // namespace

bool pickFromCollection(TrackRecord& out) {
  paths::PathBuffer path;
  paths::activeCollection(path);
  // 100,000 tracks is far beyond any collection the Editor handles; it bounds a damaged file.
  const std::vector<TrackRecord> records = readWholeFile<TrackRecord>(path, 100000);
  if (records.empty()) return false;
  paths::selectivePlayCache(path);
  const std::vector<std::uint32_t> active = readWholeFile<std::uint32_t>(path, 100000);
  paths::previouslyPlayedFile(path);
  PlayedPaths played;
  for (const TrackRecord& r : readWholeFile<TrackRecord>(path, kHistoryRecords)) {
    played.insert(upperCased(fieldText(r.path)));
  }
  const int index = pickRandomTrack(records, active, played, [](std::uint32_t n) {
    return n == 0 ? 0u : std::uniform_int_distribution<std::uint32_t>(0, n - 1)(randomEngine());
  });
  if (index < 0) return false;
  out = records[static_cast<std::size_t>(index)];
  return true;
}

void addToPreviouslyPlayed(const TrackRecord& record) {
  paths::PathBuffer path;
  paths::previouslyPlayedFile(path);
  File file;
  if (!openExclusive(file, path, true)) return;
  const std::uint64_t size = std::min<std::uint64_t>(file.size(), kHistoryRecords * kTrackRecordSize);
  std::vector<std::uint8_t> old(static_cast<std::size_t>(size));
  const std::uint32_t got = size == 0 ? 0 : file.read(old.data(), static_cast<std::uint32_t>(size), File::kFromStart);
  const std::vector<std::uint8_t> bytes = historyWithNewest(old.data(), got, record);
  if (file.write(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart)) {
    file.truncate(static_cast<std::int64_t>(bytes.size()));
  }
}

void recordPlayed(const char* trackPath) {
  paths::PathBuffer path;
  paths::activeCollection(path);
  {
    File file(path, File::kReadWrite, File::kOpenExisting, false, true);
    if (file.isOpen()) {
      TrackRecord r;
      std::int64_t offset = 0;
      while (file.seek(offset) && file.read(&r, sizeof(r), File::kCurrent) == sizeof(r)) {
        if (equalsNoCase(fieldText(r.path), fieldText(trackPath, kPathChars))) {
          ++r.timesPlayed;
          if (file.seek(offset)) file.write(&r, sizeof(r), File::kCurrent);
          break;
        }
        offset += sizeof(r);
      }
    }
  }
  AmpLiveUpdate update{};
  copyBounded(update.path, fieldText(trackPath, kPathChars));
  update.playCountRaised = 1;
  update.volumeBoost = kVolumeBoostAuto;
  commonSet().OvAMPLiveUpdate.set(&update);
}

}  // namespace orvane
