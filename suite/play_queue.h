#pragma once
// The play queue and the commands that steer the player through it. The programs never hand
// audio to the player: they write records into the queue files of the user's folder and into
// "OvTrackShouldPlay", then set events. Queue files are shared with the player and the other
// programs: writers open them without sharing and retry 50 ms apart while another program holds
// them; no file is held open longer than one read or write.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "suite/portable/queue_block.h"
#include "suite/portable/queue_list.h"
#include "suite/portable/random_pick.h"

namespace orvane {

// The whole blocks of a queue file (none when it is missing).
std::vector<QueueBlock> readQueueFile(const char* path);
// Appends one block and bumps "OvPlayListChanged". False only when the file cannot be made at all
// (a missing folder); a file that another program holds is waited for.
bool appendQueueBlock(const char* path, const QueueBlock& block);

// The full path of entry n (from 1) of a playlist file, or "" when there is none.
std::string playlistEntryPath(const char* playlist, std::uint64_t n);

// What the player takes next: the first block of the priority queue file, else of the queue file.
// A track block is removed; a playlist block gives its next entry as a record holding only the
// path, steps its position by one and is removed once its last entry was taken (a playlist with no
// entry left is dropped and the next block taken). False when both files are empty.
bool takeNextTrack(TrackRecord& out);

// Commands.
bool playNow(const TrackRecord& record);
bool playNow(const char* path);
bool enqueue(const char* path);
void play();
void playPauseKey();
void previous();
// Puts the counter of "previous" back to the second-newest played track.
void resetPreviousCounter();
void clearQueue();
bool shuffleQueue(const RandomBelow& random = defaultRandomBelow());
bool anythingPending();
void resetPlayNowClock();
// The track that the player would play next: the one in "OvTrackShouldPlay", else the head of the
// queue files, else a random pick from the active collection. What is pending is taken, so that
// a caller that asks again gets the one after it. False, leaving out empty, when there is none.
bool nextTrack(TrackRecord& out, const RandomBelow& random = defaultRandomBelow());
// The random pick from the active collection (its active-track list and the ".Previously
// Played" file), reading only the records it draws; the refused paths are never chosen. False,
// leaving out alone, when none can play.
bool pickFromActiveCollection(TrackRecord& out, const RandomBelow& random = defaultRandomBelow(),
                              const PlayedPaths& refused = PlayedPaths{});

// nextTrack for many draws in a row (the Random Selector): what is pending is taken first, as
// nextTrack takes it; from the first random pick on, the collection file and its active-track
// list stay open, the ".Previously Played" paths are read once, and what other programs queue
// meanwhile is left for the player.
class NextTrackChooser {
 public:
  NextTrackChooser();
  ~NextTrackChooser();
  NextTrackChooser(const NextTrackChooser&) = delete;
  NextTrackChooser& operator=(const NextTrackChooser&) = delete;
  bool next(TrackRecord& out, const RandomBelow& random = defaultRandomBelow());

 private:
  std::unique_ptr<CandidateSource> candidates_;  // made at the first random pick
  PlayedPaths played_;
};

// The rows of the queue list as they are now.
std::vector<QueueRow> queueList();

}  // namespace orvane
