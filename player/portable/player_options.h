#pragma once
// How the player is asked to run. Only tests change the clock speed: "/clockspeed:N" on the
// command line, or the setting "AmpClockSpeed" (a number, 0 or 1 = real time), makes the
// player's clock run N times as fast (at most kMaxClockSpeed). With a speed above 1 the player
// plays silently on its clock, because a sound device cannot play faster.

#include <cstdint>
#include <string_view>

namespace orvane {

inline constexpr std::uint32_t kMaxClockSpeed = 1000;

struct PlayerOptions {
  std::uint32_t clockSpeed = 1;
};

// The setting's value as a speed: 0 and 1 are real time, larger values are held to the limit.
std::uint32_t clockSpeedFromSetting(std::uint32_t value);

// Reads "/clockspeed:N" (any case, "-" also allowed) from a command line; other words and
// malformed numbers leave the defaults as they are.
PlayerOptions parsePlayerCommandLine(std::string_view commandLine, PlayerOptions defaults);

}  // namespace orvane
