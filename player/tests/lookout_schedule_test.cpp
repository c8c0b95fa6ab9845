#include "player/portable/lookout_schedule.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(LookoutMinutes, LeadingDigitsOrNothing) {
  const struct {
    const char* text;
    std::uint32_t minutes;
    const char* shows;
  } cases[] = {
      {"15", 15, "a plain number"},
      {" 5 minutes", 5, "blanks before, words after"},
      {"", 0, "empty: no timed search"},
      {"soon", 0, "no digits"},
      {"0", 0, "zero would search without pause"},
      {"71582", 71582, "the largest count of minutes the clock can wait"},
      {"71583", 0, "one more overflows a 32-bit millisecond count"},
      {"99999999999999999999", 0, "far too many digits"},
  };
  for (const auto& c : cases) EXPECT_EQ(lookoutMinutes(c.text), c.minutes) << c.shows;
}

constexpr std::uint32_t kNever = 0, kAtStart = 1, kEvery = 2;
constexpr std::uint64_t kMinute = 60000;

TEST(LookoutClock, AtStartSearchesOnTheFirstLookOnly) {
  LookoutClock clock(1000);
  EXPECT_TRUE(clock.due(1000, kAtStart, 0, false));
  EXPECT_FALSE(clock.due(2000, kAtStart, 0, false));
  EXPECT_FALSE(clock.due(1000 + 60 * kMinute, kAtStart, 5, false));
  EXPECT_TRUE(clock.due(1000 + 61 * kMinute, kAtStart, 5, true)) << "the event still asks";
}

TEST(LookoutClock, AScheduleSetWhileRunningDoesNotCountAsAStart) {
  LookoutClock clock(0);
  EXPECT_FALSE(clock.due(0, kNever, 0, false));
  EXPECT_FALSE(clock.due(500, kAtStart, 0, false)) << "the player had started before";
}

TEST(LookoutClock, EveryNMinutesCountsFromTheLastSearch) {
  LookoutClock clock(0);
  EXPECT_FALSE(clock.due(0, kEvery, 2, false)) << "not at start";
  EXPECT_FALSE(clock.due(2 * kMinute - 1, kEvery, 2, false));
  EXPECT_TRUE(clock.due(2 * kMinute, kEvery, 2, false));
  EXPECT_FALSE(clock.due(3 * kMinute, kEvery, 2, false));
  EXPECT_TRUE(clock.due(3 * kMinute + 10, kEvery, 2, true)) << "a search asked for";
  EXPECT_FALSE(clock.due(5 * kMinute, kEvery, 2, false)) << "which starts the count again";
  EXPECT_TRUE(clock.due(5 * kMinute + 10, kEvery, 2, false));
  EXPECT_FALSE(clock.due(60 * kMinute, kEvery, 0, false)) << "no minutes: no timed search";
  EXPECT_FALSE(clock.due(90 * kMinute, kNever, 2, false));
  EXPECT_TRUE(clock.due(90 * kMinute, kNever, 0, true));
}

TEST(NewLookoutFiles, WhatWasNotSeenInFoundOrder) {
  const std::vector<std::string> found{"C:\\In\\b.mp3", "C:\\In\\A.mp3", "C:\\In\\sub\\c.ogg"};
  EXPECT_EQ(newLookoutFiles(found, {}), found);
  EXPECT_EQ(newLookoutFiles(found, {"c:\\in\\a.MP3", "C:\\Elsewhere\\b.mp3"}),
            (std::vector<std::string>{"C:\\In\\b.mp3", "C:\\In\\sub\\c.ogg"}))
      << "seen without regard to case; another folder's file of the same name is not this one";
  EXPECT_TRUE(newLookoutFiles(found, found).empty());
  EXPECT_TRUE(newLookoutFiles({}, found).empty());
}

}  // namespace
}  // namespace orvane
