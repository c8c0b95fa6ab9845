#include "player/portable/track_timeline.h"

namespace orvane {

void TrackTimeline::start(std::uint32_t lengthMs, std::uint64_t now) {
  *this = TrackTimeline{};
  active_ = true;
  lengthMs_ = lengthMs;
  refTime_ = now;
}

void TrackTimeline::stop() { *this = TrackTimeline{}; }

void TrackTimeline::pause(std::uint64_t now) {
  if (!active_ || paused_) return;
  base_ = rawElapsed(now);
  paused_ = true;
}

void TrackTimeline::resume(std::uint64_t now) {
  if (!active_ || !paused_) return;
  paused_ = false;
  refTime_ = now;
}

std::uint64_t TrackTimeline::rawElapsed(std::uint64_t now) const {
  if (!active_) return 0;
  if (paused_) return base_;
  // A clock that went backwards must not make the position jump.
  return base_ + (now > refTime_ ? now - refTime_ : 0);
}

std::uint32_t TrackTimeline::elapsed(std::uint64_t now) const {
  std::uint64_t e = rawElapsed(now);
  if (lengthMs_ != 0 && e > lengthMs_) e = lengthMs_;
  if (e > UINT32_MAX) e = UINT32_MAX;
  return static_cast<std::uint32_t>(e);
}

void TrackTimeline::seekTo(std::uint32_t positionMs, std::uint64_t now) {
  if (!active_) return;
  if (lengthMs_ != 0 && positionMs > lengthMs_) positionMs = lengthMs_;
  base_ = positionMs;
  refTime_ = now;
  finished_ = false;
}

bool TrackTimeline::applySkipRequest(std::int32_t request, std::uint64_t now) {
  if (!active_ || request < 1 || request > 101) return false;
  const std::uint64_t target =
      static_cast<std::uint64_t>(lengthMs_) * static_cast<std::uint64_t>(request - 1) / 100;
  seekTo(static_cast<std::uint32_t>(target), now);
  return true;
}

void TrackTimeline::finish(std::uint64_t) {
  if (active_) finished_ = true;
}

bool TrackTimeline::ended(std::uint64_t now) const {
  if (!active_) return false;
  if (finished_) return true;
  return lengthMs_ != 0 && rawElapsed(now) >= lengthMs_;
}

bool TrackTimeline::takePlayedMark(std::uint64_t now) {
  if (!active_ || counted_) return false;
  const bool enough =
      ended(now) || (lengthMs_ != 0 && static_cast<std::uint64_t>(elapsed(now)) * 2 > lengthMs_);
  if (enough) counted_ = true;
  return enough;
}

}  // namespace orvane
