#pragma once
// The player: polls the suite's events and shared values, takes tracks from "OvTrackShouldPlay",
// the queue files and the collection, plays them, and publishes what it plays.

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>

#include "foundation/portable/track_record.h"
#include "foundation/named_event.h"
#include "foundation/unique_handle.h"
#include "player/amp_window.h"
#include "player/folder_lookout.h"
#include "player/open_music_dialog.h"
#include "player/portable/player_options.h"
#include "player/portable/sound_shaping.h"
#include "player/portable/track_timeline.h"
#include "player/track_output.h"
#include "player/visual_outputs.h"
#include "suite/portable/queue_block.h"

namespace orvane {

class Player {
 public:
  explicit Player(const PlayerOptions& options) : options_(options) {}
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Opens the common set, loads the codecs, publishes the kept levels and sets
  // "evtOvAMPRunning". False when another player already runs.
  bool start(HINSTANCE instance);
  // One look at the suite; false once "evtOvClose" was seen.
  bool tick();
  void finish();

 private:
  std::uint64_t now() const;
  void takeSideEvents();
  void readLevels();
  bool startTrack(TrackRecord record);
  void leaveTrack();
  void takeNext();
  bool takeOwn(TrackRecord& out);
  void countPlay();
  void publish();

  PlayerOptions options_;
  VisualOutputs visuals_;  // before output_, which hands it the sound
  TrackOutput output_;
  TrackTimeline timeline_;
  AmpWindow window_;
  NamedEvent evtOvShowAmp_;  // opened by the player itself: not part of the common set
  UniqueMutex instanceMutex_;
  bool started_ = false;
  bool playing_ = false;
  TrackRecord current_{};
  bool measureBoost_ = false;  // the record came with "Auto": its loudness is measured
  // What the player itself was asked to play in turn (a playlist in "OvTrackShouldPlay"), taken
  // before the queue files as their blocks are.
  std::deque<QueueBlock> own_;
  OpenMusicDialog openMusic_;
  std::int32_t eq_[kEqWords] = {1};
  bool eqOn_ = false;
  std::uint64_t clockBase_ = 0;
  FolderLookout lookout_{[this] { return now(); },
                         [](const std::string& path) { return CodecRegistry::instance().isSupportedPath(path); }};
  struct Published {
    std::uint32_t length = 0xFFFFFFFF, elapsed = 0, state = 0xFFFFFFFF;
  } published_;
};

}  // namespace orvane
