#pragma once
// The time line of the track now playing, driven by the caller's clock (milliseconds of the
// player's clock, which tests may run faster). It knows the position, pauses, seeks, when the
// track has ended and whether it has played long enough to count as played.

#include <cstdint>

namespace orvane {

class TrackTimeline {
 public:
  // Starts a track at position 0. A length of 0 means unknown: the track then ends only when
  // the caller says so (finish), as a decoder with wave data does.
  void start(std::uint32_t lengthMs, std::uint64_t now);
  void stop();
  bool active() const { return active_; }

  void pause(std::uint64_t now);
  void resume(std::uint64_t now);
  bool paused() const { return paused_; }

  // Positions past the end are held at the end.
  void seekTo(std::uint32_t positionMs, std::uint64_t now);
  // "OvSkipToPos": 1 restarts, n goes to n - 1 percent of the length; 0 and values above 101
  // are no request. Returns whether it moved.
  bool applySkipRequest(std::int32_t request, std::uint64_t now);

  // The decoder gave its last data and the output has drained.
  void finish(std::uint64_t now);

  std::uint32_t elapsed(std::uint64_t now) const;
  // The clock's view without holding the position at the end: how far past it the clock ran.
  std::uint64_t unclampedElapsed(std::uint64_t now) const { return rawElapsed(now); }
  bool finished() const { return finished_; }
  std::uint32_t length() const { return lengthMs_; }
  bool ended(std::uint64_t now) const;

  // Played to its end or past half its length. True once per start, so a restart or a seek
  // back does not count the same play twice.
  bool takePlayedMark(std::uint64_t now);

 private:
  std::uint64_t rawElapsed(std::uint64_t now) const;

  bool active_ = false;
  bool paused_ = false;
  bool finished_ = false;
  bool counted_ = false;
  std::uint32_t lengthMs_ = 0;
  std::uint64_t base_ = 0;     // position at refTime_ (the whole position while paused)
  std::uint64_t refTime_ = 0;
};

}  // namespace orvane
