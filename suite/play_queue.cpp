#include "suite/play_queue.h"

#include <windows.h>

#include <cstring>
#include <limits>

#include "foundation/file.h"
#include "suite/held_file.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "playlist/portable/playlist_format.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

constexpr DWORD kPlayNowWithinMs = 2001;
constexpr std::uint32_t kRestartAfterMs = 5000;
// No playlist that the queue reads is anywhere near this; it only bounds a hostile file.
constexpr std::uint64_t kMaxPlaylistBytes = 64u << 20;

std::uint64_t previousIndex = 1;

// Drops the first block of an open queue file and any cut-off tail.
void removeHead(File& file, const std::string& bytes) {
  const std::size_t count = bytes.size() / kQueueBlockSize;
  if (count > 1)
    file.write(bytes.data() + kQueueBlockSize, static_cast<std::uint32_t>((count - 1) * kQueueBlockSize),
               File::kFromStart);
  file.truncate(static_cast<std::int64_t>((count > 0 ? count - 1 : 0) * kQueueBlockSize));
}

std::string readPlaylistText(const char* playlist) {
  File file;
  if (!openForReading(file, playlist)) return {};
  return readAll(file, kMaxPlaylistBytes);
}

std::vector<std::string> entriesFrom(const char* playlist, std::uint64_t first, std::size_t maxCount = SIZE_MAX) {
  return playlistEntryPathsFrom(readPlaylistText(playlist), playlist, first, maxCount);
}

std::string pathOf(const TrackRecord& record) { return std::string(recordPath(record)); }

// One queue file's turn of takeNextTrack.
bool takeFrom(const char* path, TrackRecord& out) {
  File file;
  if (!openForWriting(file, path, File::kOpenExisting)) return false;
  for (;;) {
    const std::string bytes = readAll(file);
    if (bytes.size() < kQueueBlockSize) return false;
    QueueBlock head;
    std::memcpy(&head, bytes.data(), kQueueBlockSize);
    if (!isPlaylistBlock(head)) {
      out = head.record;
      removeHead(file, bytes);
      return true;
    }
    const std::string playlist = pathOf(head.record);
    const auto next = entriesFrom(playlist.c_str(), std::uint64_t{head.playlistPosition} + 1, 2);
    if (next.empty()) {
      removeHead(file, bytes);  // used up: the next block's turn
      continue;
    }
    out = recordFromPath(next.front());
    if (next.size() == 1) {
      removeHead(file, bytes);
    } else {
      ++head.playlistPosition;
      file.write(&head, kQueueBlockSize, File::kFromStart);
    }
    return true;
  }
}

// One queue file's turn of "previous": steps a playlist block at the head back by two entries.
bool stepBack(const char* path) {
  File file;
  if (!openForWriting(file, path, File::kOpenExisting)) return false;
  QueueBlock head;
  if (file.read(&head, kQueueBlockSize, File::kFromStart) != kQueueBlockSize || !isPlaylistBlock(head)) return false;
  const bool stepped = head.playlistPosition >= 2;
  head.playlistPosition = stepped ? head.playlistPosition - 2 : 0;
  file.write(&head, kQueueBlockSize, File::kFromStart);
  return stepped;
}

// A writer holding the file alone must not make it look empty.
std::uint64_t sizeWithoutOpening(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
  return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

// Every block of a file as shuffle sees it: a playlist block becomes one block per remaining entry.
void appendExpanded(const std::string& bytes, File& temp) {
  for (const QueueBlock& block : blocksFromBytes(bytes.data(), bytes.size())) {
    if (!isPlaylistBlock(block)) {
      temp.write(&block, kQueueBlockSize, File::kFromEnd);
      continue;
    }
    for (const std::string& entry : entriesFrom(pathOf(block.record).c_str(), std::uint64_t{block.playlistPosition} + 1)) {
      const QueueBlock expanded = blockFromPath(entry);
      temp.write(&expanded, kQueueBlockSize, File::kFromEnd);
    }
  }
}

// The collection and its active-track list read in place, one record at a time.
class FileCandidates : public CandidateSource {
 public:
  FileCandidates(const char* collection, const char* activeList) {
    openForReading(collection_, collection);
    openForReading(activeList_, activeList);
  }
  std::uint32_t trackCount() override { return clampCount(collection_.size() / kTrackRecordSize); }
  std::uint32_t activeCount() override { return clampCount(activeList_.size() / 4); }
  bool activeIndex(std::uint32_t position, std::uint32_t& index) override {
    return activeList_.seek(std::int64_t{position} * 4) && activeList_.read(&index, 4) == 4;
  }
  bool track(std::uint32_t index, TrackRecord& out) override {
    return collection_.seek(std::int64_t{index} * static_cast<std::int64_t>(kTrackRecordSize)) &&
           collection_.read(&out, kTrackRecordSize) == kTrackRecordSize;
  }

 private:
  static std::uint32_t clampCount(std::uint64_t n) {
    return n > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                         : static_cast<std::uint32_t>(n);
  }
  File collection_;
  File activeList_;
};

PlayedPaths previouslyPlayed() {
  File file;
  if (!openForReading(file, paths::pathFrom(paths::previouslyPlayedFile).c_str())) return {};
  const std::string bytes = readAll(file);
  return PlayedPaths(recordsFromBytes(bytes.data(), bytes.size()));
}

}  // namespace

std::vector<QueueBlock> readQueueFile(const char* path) {
  File file;
  if (!openForReading(file, path)) return {};
  const std::string bytes = readAll(file);
  return blocksFromBytes(bytes.data(), bytes.size());
}

bool appendQueueBlock(const char* path, const QueueBlock& block) {
  const bool written = appendRecord(path, &block, kQueueBlockSize, kHeldFileRetryMs);
  bumpChangeCounter();
  return written;
}

std::string playlistEntryPath(const char* playlist, std::uint64_t n) {
  if (n == 0) return {};
  return orvane::playlistEntryPath(readPlaylistText(playlist), playlist, n);
}

bool takeNextTrack(TrackRecord& out) {
  for (const std::string& path : {paths::pathFrom(paths::priorityQueueFile), paths::pathFrom(paths::queueFile)}) {
    if (takeFrom(path.c_str(), out)) {
      bumpChangeCounter();
      return true;
    }
  }
  return false;
}

bool playNow(const TrackRecord& record) {
  CommonSet& link = commonSet();
  const DWORD now = ::GetTickCount();
  const DWORD last = static_cast<DWORD>(link.OvMPLastSetTSP.number());
  bool handed = true;
  if (now - last < kPlayNowWithinMs) {
    // A quick second choice plays after the first instead of replacing it; the open is retried
    // at once, as the user is waiting.
    const QueueBlock block = blockFromRecord(record);
    handed = appendRecord(paths::pathFrom(paths::priorityQueueFile).c_str(), &block, kQueueBlockSize, 0);
  } else {
    handed = link.OvTrackShouldPlay.set(&record);
  }
  link.OvMPLastSetTSP.setNumber(static_cast<std::int32_t>(now));
  play();
  return handed;
}

bool playNow(const char* path) { return playNow(recordFromPath(path ? path : "")); }

bool enqueue(const char* path) {
  return appendQueueBlock(paths::pathFrom(paths::queueFile).c_str(), blockFromPath(path ? path : ""));
}

void play() {
  CommonSet& link = commonSet();
  link.evtOvPlay.set();
  link.evtOvPause.reset();
  setSelector(kSelectorMultiplayer);
  bumpChangeCounter();
  ensurePlayerRunning();
}

void playPauseKey() {
  CommonSet& link = commonSet();
  if (link.evtOvPlay.test()) {
    if (link.evtOvPause.test())
      link.evtOvPause.reset();
    else
      link.evtOvSkip.set();
    return;
  }
  if (!anythingPending()) {
    TrackRecord newest;
    File file;
    if (openForReading(file, paths::pathFrom(paths::previouslyPlayedFile).c_str()) &&
        file.read(&newest, kTrackRecordSize, File::kFromStart) == kTrackRecordSize) {
      file.close();
      playNow(newest);
    }
  }
  play();
  bumpChangeCounter();
}

void previous() {
  CommonSet& link = commonSet();
  TrackTime time{};
  link.OvTrackTime.get(&time);
  if (time.elapsedMs > kRestartAfterMs) {
    link.OvSkipToPos.setNumber(1);
    return;
  }
  for (const std::string& path : {paths::pathFrom(paths::priorityQueueFile), paths::pathFrom(paths::queueFile)}) {
    if (stepBack(path.c_str())) {
      bumpChangeCounter();
      link.evtOvSkip.set();
      return;
    }
  }
  TrackRecord record;
  File file;
  if (openForReading(file, paths::pathFrom(paths::previouslyPlayedFile).c_str()) &&
      file.seek(static_cast<std::int64_t>(previousIndex * kTrackRecordSize)) &&
      file.read(&record, kTrackRecordSize) == kTrackRecordSize) {
    link.OvTrackShouldPlay.set(&record);
    previousIndex += 2;
  } else {
    previousIndex = 1;
  }
}

void resetPreviousCounter() { previousIndex = 1; }

void clearQueue() {
  deleteWaiting(paths::pathFrom(paths::priorityQueueFile).c_str());
  deleteWaiting(paths::pathFrom(paths::queueFile).c_str());
  bumpChangeCounter();
}

bool shuffleQueue(const RandomBelow& random) {
  char tempPath[kPathChars] = {};
  if (!makeTempFile("RND", tempPath)) return false;
  bool done = false;
  {
    File temp(tempPath, File::kReadWrite, File::kOpenExisting);
    // The queue file is held from its read to its rewrite, and the priority file emptied while
    // held, so that a block another program appends meanwhile is never dropped unseen. Taking the
    // queue file first means the priority blocks always have somewhere to go.
    File queue;
    if (temp.isOpen() && openForWriting(queue, paths::pathFrom(paths::queueFile).c_str(), File::kOpenAlways)) {
      {
        File priority;
        if (openForWriting(priority, paths::pathFrom(paths::priorityQueueFile).c_str(), File::kOpenExisting)) {
          const std::string bytes = readAll(priority);
          priority.truncate(0);
          priority.close();
          appendExpanded(bytes, temp);
        }
      }
      appendExpanded(readAll(queue), temp);
      const std::string staged = readAll(temp);
      const std::size_t count = staged.size() / kQueueBlockSize;
      std::vector<std::size_t> order(count);
      for (std::size_t i = 0; i < count; ++i) order[i] = i;
      for (std::size_t i = count; i > 1; --i) std::swap(order[i - 1], order[random(static_cast<std::uint32_t>(i))]);
      std::string shuffled;
      shuffled.reserve(count * kQueueBlockSize);
      for (std::size_t i : order) shuffled.append(staged, i * kQueueBlockSize, kQueueBlockSize);
      done = (shuffled.empty() ||
              queue.write(shuffled.data(), static_cast<std::uint32_t>(shuffled.size()), File::kFromStart)) &&
             queue.truncate(static_cast<std::int64_t>(shuffled.size()));
    }
  }
  ::DeleteFileA(tempPath);
  bumpChangeCounter();
  return done;
}

bool anythingPending() {
  CommonSet& link = commonSet();
  if (link.evtOvMyMusicRandom.test()) return true;
  TrackRecord should{};
  if (link.OvTrackShouldPlay.get(&should) && !recordPath(should).empty()) return true;
  // A cut-off block alone is nothing the player could take.
  return sizeWithoutOpening(paths::pathFrom(paths::priorityQueueFile).c_str()) >= kQueueBlockSize ||
         sizeWithoutOpening(paths::pathFrom(paths::queueFile).c_str()) >= kQueueBlockSize;
}

void resetPlayNowClock() { commonSet().OvMPLastSetTSP.setNumber(0); }

bool nextTrack(TrackRecord& out, const RandomBelow& random) {
  std::memset(&out, 0, sizeof(out));
  CommonSet& link = commonSet();
  TrackRecord should{};
  if (link.OvTrackShouldPlay.get(&should) && !recordPath(should).empty()) {
    out = should;
    const TrackRecord none{};
    link.OvTrackShouldPlay.set(&none);
    bumpChangeCounter();
    return true;
  }
  if (takeNextTrack(out)) return true;

  paths::PathBuffer collection;
  paths::activeCollection(collection);
  FileCandidates candidates(collection, paths::pathFrom(paths::selectivePlayCache).c_str());
  return pickRandomTrack(candidates, previouslyPlayed(), random, out);
}

std::vector<QueueRow> queueList() {
  CommonSet& link = commonSet();
  QueueListInput input;
  link.OvTrackPlaying.get(&input.playing);
  for (const std::string& path : {paths::pathFrom(paths::priorityQueueFile), paths::pathFrom(paths::queueFile)}) {
    for (const QueueBlock& block : readQueueFile(path.c_str())) {
      QueuedItem item{block, {}};
      if (isPlaylistBlock(block))
        item.remainingEntries = entriesFrom(pathOf(block.record).c_str(), std::uint64_t{block.playlistPosition} + 1);
      input.queued.push_back(std::move(item));
    }
  }
  input.randomPlay = link.evtOvMyMusicRandom.test();
  if (input.randomPlay) {
    paths::PathBuffer collection;
    paths::activeCollection(collection);
    input.activeCollection = collection;
    input.selectivePlay = fileSizeOf(paths::pathFrom(paths::selectivePlayFile).c_str()) > 3;
    input.selectivePlayName = settings::readText("EditorSelectivePlay");
  }
  return queueListRows(input);
}

}  // namespace orvane
