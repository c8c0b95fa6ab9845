#include "player/player.h"

#include <cstdio>
#include <cstring>

#include "foundation/message_box.h"
#include "suite/play_queue.h"
#include "suite/program_starters.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "player/queue_files.h"

namespace orvane {
namespace {

// Kept by the player between runs; it publishes them in the shared values when it starts.
constexpr const char* kVolumeSetting = "AmpVolume";
constexpr const char* kBalanceSetting = "AmpBalance";
constexpr const char* kEqSetting = "AmpEqPositions";
constexpr const char* kEqOnSetting = "AmpEqOn";

// Starting a track can fail for bad input; this many tries per look keeps the loop alive.
constexpr int kTakeAttempts = 32;

constexpr std::uint64_t kStalledDeviceMs = 5000;

std::string displayName(const TrackRecord& r) {
  const std::string_view artist = fieldText(r.artist);
  const std::string_view title = fieldText(r.title);
  if (!artist.empty() && !title.empty()) return std::string(artist) + " - " + std::string(title);
  if (!title.empty()) return std::string(title);
  if (!artist.empty()) return std::string(artist);
  return std::string(fieldText(r.path));
}

std::string clockText(std::uint32_t ms) {
  char text[32];
  std::snprintf(text, sizeof(text), "%u:%02u", ms / 60000, ms / 1000 % 60);
  return text;
}

// A record from another program may lack its terminators; ours always has them.
void terminateTexts(TrackRecord& r) {
  r.artist[kTagChars - 1] = '\0';
  r.title[kTagChars - 1] = '\0';
  r.album[kTagChars - 1] = '\0';
  r.path[kPathChars - 1] = '\0';
}

}  // namespace

Player::~Player() { finish(); }

std::uint64_t Player::now() const { return (::GetTickCount64() - clockBase_) * options_.clockSpeed; }

bool Player::start(HINSTANCE instance) {
  instanceMutex_.reset(::CreateMutexA(nullptr, FALSE, "OvAMPInstance"));
  if (!instanceMutex_ || ::GetLastError() == ERROR_ALREADY_EXISTS) {
    // One player is enough; starting it again brings the running player's window up.
    NamedEvent("evtOvShowAmp").set();
    return false;
  }
  clockBase_ = ::GetTickCount64();
  // The player runs unseen: a disk error box would stop playback until someone found it, so
  // the shared file code's messages go to the debug output instead.
  setMessageBoxHook([](HWND, const char* text, const char* caption, UINT) {
    ::OutputDebugStringA((std::string(caption) + ": " + text + "\n").c_str());
    return IDCANCEL;
  });

  CommonSet& link = commonSet();
  CodecRegistry::instance().ensureLoaded();
  visuals_.load();
  output_.onSound = [this](const void* data, std::uint32_t bytes, const CodecWaveFormat& format) {
    visuals_.waveData(data, bytes, format);
  };

  link.OvVolume.setNumber(settings::valueExists(kVolumeSetting)
                              ? static_cast<std::int32_t>(settings::readNumber(kVolumeSetting))
                              : 100);
  link.OvBalance.setNumber(settings::valueExists(kBalanceSetting)
                               ? static_cast<std::int32_t>(settings::readNumber(kBalanceSetting))
                               : 50);
  std::int32_t eq[kEqWords] = {1};
  if (settings::readBinary(kEqSetting, eq, sizeof(eq))) link.OvEqPositions.set(eq);
  if (settings::readNumber(kEqOnSetting) != 0) link.evtOvEqOn.set();
  link.evtOvEqPosChanged.set();  // apply the block as it stands

  evtOvShowAmp_.create("evtOvShowAmp");
  window_.lookoutLooking = [this] { return lookout_.looking(); };
  window_.create(instance);
  publish();
  started_ = true;
  link.evtOvAMPRunning.set();
  lookout_.start();
  return true;
}

void Player::finish() {
  if (!started_) return;
  started_ = false;
  lookout_.stop();
  openMusic_.close();
  leaveTrack();
  visuals_.trackEnded();
  CommonSet& link = commonSet();
  settings::writeNumber(static_cast<std::uint32_t>(link.OvVolume.number()), kVolumeSetting);
  settings::writeNumber(static_cast<std::uint32_t>(link.OvBalance.number()), kBalanceSetting);
  std::int32_t eq[kEqWords] = {};
  if (link.OvEqPositions.get(eq)) settings::writeBinary(kEqSetting, eq, sizeof(eq));
  settings::writeNumber(link.evtOvEqOn.test() ? 1 : 0, kEqOnSetting);
  link.evtOvAMPRunning.reset();
}

void Player::takeSideEvents() {
  CommonSet& link = commonSet();
  // Key mappings are not part of this player: the request is taken so that it does not stay
  // pending.
  if (link.evtReloadKeyMappings.test()) link.evtReloadKeyMappings.reset();
  if (link.evtOvVisHideShow.test()) {
    link.evtOvVisHideShow.reset();
    visuals_.followHideSettings();
  }
  if (link.evtShowOpenMusic.test()) {
    link.evtShowOpenMusic.reset();
    openMusic_.show(CodecRegistry::instance().musicFilesFilter());
  }
  // The chosen files play now, one after the other, as the Menu's "open files" plays them.
  for (const std::string& path : openMusic_.takeChosen()) playNow(path.c_str());
  if (evtOvShowAmp_.test()) {
    evtOvShowAmp_.reset();
    window_.show();
  }
}

void Player::readLevels() {
  CommonSet& link = commonSet();
  OutputLevels levels;
  levels.volume = link.OvVolume.number();
  levels.balance = link.OvBalance.number();
  levels.mute = link.evtOvMute.test();
  levels.volumeBoost = playing_ ? link.OvMPVolBoost.number() : kVolumeBoostAuto;
  output_.setLevels(levels);

  const bool eqOn = link.evtOvEqOn.test();
  if (link.evtOvEqPosChanged.test() || eqOn != eqOn_) {
    link.evtOvEqPosChanged.reset();
    link.OvEqPositions.get(eq_);
    eqOn_ = eqOn;
    output_.setEqualizer(eq_, eqOn_);
  }
}

bool Player::startTrack(TrackRecord record) {
  terminateTexts(record);
  std::uint32_t lengthMs = 0;
  if (!output_.open(CodecRegistry::instance(), record, options_.clockSpeed == 1, lengthMs)) return false;
  CommonSet& link = commonSet();
  measureBoost_ = record.volumeBoost == kVolumeBoostAuto;
  if (record.artist[0] == '\0' && record.title[0] == '\0') {
    // A record made from a bare path (a queued file, a playlist entry) holds zeros: its boost
    // is not measured yet, which is "Auto", not 0 (-10 dB). Its tags come from the plug-in so
    // that "OvTrackPlaying" names more than the path.
    CodecRegistry::instance().fillTrackInfo(record);
    record.volumeBoost = kVolumeBoostAuto;
    measureBoost_ = false;  // its collection entry may hold a boost of the user's: left alone
  }
  if (record.lengthMs == 0) record.lengthMs = lengthMs;
  current_ = record;
  playing_ = true;
  timeline_.start(lengthMs, now());
  if (link.evtOvPause.test()) {
    timeline_.pause(now());
    output_.pause();
  }
  output_.setEqualizer(eq_, eqOn_);
  link.OvMPVolBoost.setNumber(record.volumeBoost);
  readLevels();
  // Into the history first: a program that sees the track playing finds it there.
  addToPreviouslyPlayed(current_);
  link.OvTrackPlaying.set(&current_);
  bumpChangeCounter();
  visuals_.trackStarted();
  publish();
  return true;
}

// Counts the play; a track of boost "Auto" gets the boost measured so far (half of it at least).
void Player::countPlay() {
  const std::int16_t boost = measureBoost_ ? output_.loudness().boost() : kVolumeBoostAuto;
  recordPlay(current_.path, true, boost);
}

void Player::leaveTrack() {
  if (!playing_) return;
  if (timeline_.takePlayedMark(now())) countPlay();
  output_.close();
  timeline_.stop();
  playing_ = false;
  current_ = TrackRecord{};
  commonSet().OvTrackPlaying.set(&current_);
  publish();
}

bool Player::takeOwn(TrackRecord& out) {
  while (!own_.empty()) {
    QueueBlock& head = own_.front();
    if (!isPlaylistBlock(head)) {
      out = head.record;
      own_.pop_front();
      return true;
    }
    const std::string entry = playlistEntryPath(head.record.path, std::uint64_t{head.playlistPosition} + 1);
    if (entry.empty()) {
      own_.pop_front();
      continue;
    }
    ++head.playlistPosition;
    out = recordFromPath(entry);
    return true;
  }
  return false;
}

void Player::takeNext() {
  CommonSet& link = commonSet();
  PlayedPaths refused;  // random picks that would not start, so the next draw skips them
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    TrackRecord next{};
    bool random = false;
    if (!takeOwn(next) && !takeNextTrack(next)) {
      random = link.evtOvMyMusicRandom.test() && pickFromActiveCollection(next, defaultRandomBelow(), refused);
      if (!random) break;
    }
    if (startTrack(next)) return;
    if (random) refused.add(recordPath(next));
  }
  // Nothing left to play: playback is no longer requested, so the play key starts afresh.
  link.evtOvPlay.reset();
  link.evtOvPause.reset();
}

bool Player::tick() {
  CommonSet& link = commonSet();
  if (link.evtOvClose.test()) return false;
  takeSideEvents();
  readLevels();
  const bool multiplayer = link.OvSelectorSwitch.number() == kSelectorMultiplayer;

  if (multiplayer) {
    TrackRecord wanted{};
    bool taken = false;
    {
      ScopedValueLock lock(link.OvTrackShouldPlay);
      if (link.OvTrackShouldPlay.get(&wanted) && wanted.path[0] != '\0') {
        TrackRecord emptied = wanted;
        std::memset(emptied.path, 0, sizeof(emptied.path));
        link.OvTrackShouldPlay.set(&emptied);
        taken = true;
      }
    }
    if (taken) {
      bumpChangeCounter();
      leaveTrack();
      link.evtOvPause.reset();
      link.evtOvPlay.set();
      if (isPlaylistPath(recordPath(wanted))) {
        // Its entries play in turn from the first; it replaces a playlist asked for before.
        own_.assign(1, blockFromRecord(wanted));
        takeNext();
      } else if (!startTrack(wanted)) {
        takeNext();
      }
    }
  }

  if (link.evtOvSkip.test()) {
    link.evtOvSkip.reset();
    leaveTrack();
  }
  // A position asked for while nothing plays must not move the next track.
  const std::int32_t skipTo = link.OvSkipToPos.number();
  if (skipTo != 0) link.OvSkipToPos.setNumber(0);

  if (playing_) {
    if (!link.evtOvPlay.test()) {
      leaveTrack();
    } else {
      const std::uint64_t t = now();
      const bool pause = link.evtOvPause.test();
      if (pause && !timeline_.paused()) {
        timeline_.pause(t);
        output_.pause();
      } else if (!pause && timeline_.paused()) {
        timeline_.resume(t);
        output_.resume();
      }
      if (timeline_.applySkipRequest(skipTo, t)) output_.seek(timeline_.elapsed(t));
      // With sound the device says when the last sample has played; the clock alone would cut
      // off what is still in its buffers. A device that stalls is given up on a while later.
      if (output_.pump()) timeline_.finish(t);
      const bool over = output_.withSound() ? timeline_.finished() ||
                                                  (timeline_.length() != 0 &&
                                                   timeline_.unclampedElapsed(t) >= timeline_.length() + kStalledDeviceMs)
                                            : timeline_.ended(t);
      if (timeline_.takePlayedMark(t)) countPlay();
      if (over) leaveTrack();
    }
  }

  // After a skip or an end the next track comes at once, in the same look.
  if (!playing_ && multiplayer && link.evtOvPlay.test()) takeNext();
  // Closed only when nothing plays after the look, so they stay up from one track to the next.
  if (!playing_) visuals_.trackEnded();
  publish();
  return true;
}

void Player::publish() {
  CommonSet& link = commonSet();
  const std::uint64_t t = now();
  TrackTime time{};
  time.lengthMs = playing_ ? timeline_.length() : 0;
  time.elapsedMs = playing_ ? timeline_.elapsed(t) : 0;
  time.state = !playing_ ? kPlayerStopped : timeline_.paused() ? kPlayerPaused : kPlayerPlaying;
  if (time.lengthMs != published_.length || time.elapsedMs != published_.elapsed || time.state != published_.state) {
    link.OvTrackTime.set(&time);
    published_ = {time.lengthMs, time.elapsedMs, time.state};
  }
  const char* stateText = time.state == kPlayerPlaying ? "Playing" : time.state == kPlayerPaused ? "Paused" : "Stopped";
  std::string state = stateText;
  if (playing_) state += "  " + clockText(time.elapsedMs) + " / " + clockText(time.lengthMs);
  window_.setTexts(playing_ ? displayName(current_) : "Not Playing", state);
}

}  // namespace orvane
