#pragma once
// The play position of a decoder that gives no samples: the player plays silently while the
// track's length passes in real time. Times are milliseconds of any steady clock.

#include <cstdint>

namespace orvane::codec {

class SilentClock {
 public:
  SilentClock(std::uint64_t lengthMs, std::uint64_t nowMs) : length_(lengthMs), startedAt_(nowMs) {}

  std::uint64_t position(std::uint64_t nowMs) const {
    std::uint64_t at = paused_ ? pausedAt_ : nowMs;
    std::uint64_t played = at > startedAt_ ? at - startedAt_ : 0;
    return played < length_ ? played : length_;
  }
  bool ended(std::uint64_t nowMs) const { return position(nowMs) >= length_; }

  void pause(std::uint64_t nowMs) {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = nowMs;
  }
  void resume(std::uint64_t nowMs) {
    if (!paused_) return;
    paused_ = false;
    startedAt_ += nowMs - pausedAt_;
  }
  void skipTo(std::uint64_t positionMs, std::uint64_t nowMs) {
    std::uint64_t at = paused_ ? pausedAt_ : nowMs;
    if (positionMs > length_) positionMs = length_;
    startedAt_ = at - positionMs;
  }

 private:
  std::uint64_t length_;
  std::uint64_t startedAt_;
  std::uint64_t pausedAt_ = 0;
  bool paused_ = false;
};

}  // namespace orvane::codec
