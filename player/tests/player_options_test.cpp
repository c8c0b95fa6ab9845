#include "player/portable/player_options.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PlayerOptions, ReadsTheClockSpeedFromTheCommandLine) {
  struct Case {
    const char* line;
    std::uint32_t speed;
  };
  const Case cases[] = {
      {"", 7},
      {"/clockspeed:20", 20},
      {"  -ClockSpeed:3 other", 3},
      {"/clockspeed:0", 1},
      {"/clockspeed:999999", kMaxClockSpeed},
      {"/clockspeed:12x", 7},
      {"/clockspeed:", 7},
      {"clockspeed:20", 7},
      {"/clockspeed:99999999999999999999", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parsePlayerCommandLine(c.line, PlayerOptions{7}).clockSpeed, c.speed) << '"' << c.line << '"';
  }
}

TEST(PlayerOptions, SettingValuesBecomeSpeeds) {
  EXPECT_EQ(clockSpeedFromSetting(0), 1u);
  EXPECT_EQ(clockSpeedFromSetting(1), 1u);
  EXPECT_EQ(clockSpeedFromSetting(40), 40u);
  EXPECT_EQ(clockSpeedFromSetting(0xFFFFFFFF), kMaxClockSpeed);
}

}  // namespace
}  // namespace orvane
