#include "player/portable/player_options.h"

#include "foundation/portable/text.h"

namespace orvane {

std::uint32_t clockSpeedFromSetting(std::uint32_t value) {
  if (value <= 1) return 1;
  return value > kMaxClockSpeed ? kMaxClockSpeed : value;
}

PlayerOptions parsePlayerCommandLine(std::string_view commandLine, PlayerOptions defaults) {
  PlayerOptions options = defaults;
  constexpr std::string_view kWord = "clockspeed:";
  std::size_t at = 0;
  while (at < commandLine.size()) {
    while (at < commandLine.size() && (commandLine[at] == ' ' || commandLine[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < commandLine.size() && commandLine[end] != ' ' && commandLine[end] != '\t') ++end;
    std::string_view word = commandLine.substr(at, end - at);
    at = end;
    if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) continue;
    word.remove_prefix(1);
    if (word.size() <= kWord.size() || !equalsNoCase(word.substr(0, kWord.size()), kWord)) continue;
    std::string_view digits = word.substr(kWord.size());
    std::uint64_t value = 0;
    bool valid = !digits.empty() && digits.size() <= 9;
    for (char c : digits) {
      if (c < '0' || c > '9') valid = false;
      else value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (valid) options.clockSpeed = clockSpeedFromSetting(static_cast<std::uint32_t>(value));
  }
  return options;
}

}  // namespace orvane
