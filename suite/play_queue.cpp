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

// Where the live blocks of an open queue file begin. The taken blocks form the head of the file,
// so the first live one is found by halving, a block read at each step.
struct QueueHead {
  std::uint64_t count = 0;  // whole blocks in the file
  std::uint64_t first = 0;  // the first live block; count when there is none
  QueueBlock block{};       // that block
};

bool readBlockAt(File& file, std::uint64_t index, QueueBlock& block) {
  return file.seek(static_cast<std::int64_t>(index * kQueueBlockSize)) &&
         file.read(&block, kQueueBlockSize, File::kCurrent) == kQueueBlockSize;
}

bool findHead(File& file, QueueHead& head) {
  head.count = file.size() / kQueueBlockSize;
  std::uint64_t low = 0;
  std::uint64_t high = head.count;
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    QueueBlock block;
    if (!readBlockAt(file, middle, block)) return false;
    if (isTakenBlock(block)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  head.first = low;
  return low == head.count || readBlockAt(file, low, head.block);
}

bool writePosition(File& file, std::uint64_t index, std::uint32_t position) {
  return file.seek(static_cast<std::int64_t>(index * kQueueBlockSize + kPositionOffset)) &&
         file.write(&position, sizeof position, File::kCurrent);
}

// Marks a block taken in place (the position first: until the path is emptied the block is still
// live). Once the last block is taken the file is emptied, taken blocks and any cut-off tail alike.
bool markTaken(File& file, const QueueHead& head) {
  const char noPath = '\0';
  if (!writePosition(file, head.first, kTakenPosition) ||
      !file.seek(static_cast<std::int64_t>(head.first * kQueueBlockSize + kPathOffset)) ||
      !file.write(&noPath, 1, File::kCurrent))
    return false;
  return head.first + 1 < head.count || file.truncate(0);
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

// One queue file's turn of takeNextTrack. It writes a few bytes in place, never moving a block, so
// that a player killed at any moment leaves every block once and in order.
bool takeFrom(const char* path, TrackRecord& out) {
  File file;
  if (!openForWriting(file, path, File::kOpenExisting)) return false;
  for (;;) {
    QueueHead head;
    if (!findHead(file, head)) return false;
    if (head.first == head.count) {
      if (head.count > 0) file.truncate(0);  // only taken blocks: a take was cut short before emptying it
      return false;
    }
    if (!isPlaylistBlock(head.block)) {
      out = head.block.record;
      markTaken(file, head);
      return true;
    }
    const std::string playlist = pathOf(head.block.record);
    const auto next = entriesFrom(playlist.c_str(), std::uint64_t{head.block.playlistPosition} + 1, 2);
    if (next.empty()) {
      if (!markTaken(file, head)) return false;
      continue;  // used up: the next block's turn
    }
    out = recordFromPath(next.front());
    if (next.size() == 1) {
      markTaken(file, head);
    } else {
      writePosition(file, head.first, head.block.playlistPosition + 1);
    }
    return true;
  }
}

// One queue file's turn of "previous": steps the playlist block at the head back by two entries.
bool stepBack(const char* path) {
  File file;
  if (!openForWriting(file, path, File::kOpenExisting)) return false;
  QueueHead head;
  if (!findHead(file, head) || head.first == head.count || !isPlaylistBlock(head.block)) return false;
  const bool stepped = head.block.playlistPosition >= 2;
  writePosition(file, head.first, stepped ? head.block.playlistPosition - 2 : 0);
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

namespace {

// Takes the track in "OvTrackShouldPlay", if any.
bool takeTrackThatShouldPlay(TrackRecord& out) {
  CommonSet& link = commonSet();
  TrackRecord should{};
  if (!link.OvTrackShouldPlay.get(&should) || recordPath(should).empty()) return false;
  out = should;
  const TrackRecord none{};
  link.OvTrackShouldPlay.set(&none);
  bumpChangeCounter();
  return true;
}

}  // namespace

bool nextTrack(TrackRecord& out, const RandomBelow& random) {
  std::memset(&out, 0, sizeof(out));
  if (takeTrackThatShouldPlay(out) || takeNextTrack(out)) return true;
  return pickFromActiveCollection(out, random, PlayedPaths{});
}

NextTrackChooser::NextTrackChooser() = default;
NextTrackChooser::~NextTrackChooser() = default;

bool NextTrackChooser::next(TrackRecord& out, const RandomBelow& random) {
  std::memset(&out, 0, sizeof(out));
  if (!candidates_) {
    if (takeTrackThatShouldPlay(out) || takeNextTrack(out)) return true;
    paths::PathBuffer collection;
    paths::activeCollection(collection);
    candidates_ = std::make_unique<FileCandidates>(collection, paths::pathFrom(paths::selectivePlayCache).c_str());
    played_ = previouslyPlayed();
  }
  return pickRandomTrack(*candidates_, played_, random, out);
}

bool pickFromActiveCollection(TrackRecord& out, const RandomBelow& random, const PlayedPaths& refused) {
  paths::PathBuffer collection;
  paths::activeCollection(collection);
  FileCandidates file(collection, paths::pathFrom(paths::selectivePlayCache).c_str());
  RefusingCandidates candidates(file, refused);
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
