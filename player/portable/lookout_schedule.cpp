#include "player/portable/lookout_schedule.h"

#include <unordered_set>

#include "foundation/portable/text.h"

namespace orvane {

std::uint32_t lookoutMinutes(std::string_view text) {
  std::uint64_t minutes = 0;
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    minutes = minutes * 10 + static_cast<std::uint64_t>(text[at] - '0');
    if (minutes > 0xFFFFFFFFull / 60000) return 0;  // beyond any wait the clock can count
  }
  return static_cast<std::uint32_t>(minutes);
}

bool LookoutClock::due(std::uint64_t nowMs, std::uint32_t schedule, std::uint32_t everyMinutes, bool triggered) {
  bool isDue = triggered;
  if (schedule == static_cast<std::uint32_t>(LookoutSchedule::kAtStart) && !startRoundDone_) isDue = true;
  if (schedule == static_cast<std::uint32_t>(LookoutSchedule::kEveryMinutes) && everyMinutes > 0 &&
      nowMs - lastRoundMs_ >= static_cast<std::uint64_t>(everyMinutes) * 60000)
    isDue = true;
  startRoundDone_ = true;  // "at start" means the first look only, whatever it found
  if (isDue) lastRoundMs_ = nowMs;
  return isDue;
}

std::vector<std::string> newLookoutFiles(const std::vector<std::string>& found, const std::vector<std::string>& seen) {
  std::unordered_set<std::string> known;
  known.reserve(seen.size());
  for (const std::string& path : seen) known.insert(upperCased(path));
  std::vector<std::string> fresh;
  for (const std::string& path : found)
    if (known.count(upperCased(path)) == 0) fresh.push_back(path);
  return fresh;
}

}  // namespace orvane
