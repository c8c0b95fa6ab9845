#pragma once
// When the player's lookout searches the watched folder ("FWFolderToWatch"), and which of the
// files it finds are new. "FWSchedule": 0 never, 1 once when the player starts, 2 every
// "FWScheduleEvery" minutes; "evtOvTriggerFolderWatch" asks for a search at any time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum class LookoutSchedule : std::uint32_t { kNever = 0, kAtStart = 1, kEveryMinutes = 2 };

// The minutes of "FWScheduleEvery" (text): its leading digits; 0 when there are none or they
// do not fit, which turns the timed search off rather than searching without pause.
std::uint32_t lookoutMinutes(std::string_view text);

class LookoutClock {
 public:
  explicit LookoutClock(std::uint64_t startMs) : lastRoundMs_(startMs) {}
  // True when a search is due at nowMs; a due search counts as done from nowMs on. A schedule
  // read again each time takes effect at once.
  bool due(std::uint64_t nowMs, std::uint32_t schedule, std::uint32_t everyMinutes, bool triggered);

 private:
  std::uint64_t lastRoundMs_;
  bool startRoundDone_ = false;
};

// The paths of found that are not in seen (compared without regard to case), in found's order.
std::vector<std::string> newLookoutFiles(const std::vector<std::string>& found, const std::vector<std::string>& seen);

}  // namespace orvane
