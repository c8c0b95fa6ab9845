#include "player/portable/track_timeline.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TrackTimeline, RunsWithTheClockAndEndsAtItsLength) {
  TrackTimeline t;
  t.start(10000, 5000);
  EXPECT_EQ(t.elapsed(5000), 0u);
  EXPECT_EQ(t.elapsed(8000), 3000u);
  EXPECT_FALSE(t.ended(14999));
  EXPECT_TRUE(t.ended(15000));
  EXPECT_EQ(t.elapsed(99999), 10000u) << "the position is held at the end";
  EXPECT_EQ(t.unclampedElapsed(99999), 94999u);
  EXPECT_FALSE(t.finished()) << "only the decoder finishes a track";
}

TEST(TrackTimeline, PauseStopsTheClockAndResumeGoesOnFromThere) {
  TrackTimeline t;
  t.start(10000, 0);
  t.pause(2000);
  EXPECT_TRUE(t.paused());
  EXPECT_EQ(t.elapsed(9000), 2000u);
  EXPECT_FALSE(t.ended(50000)) << "a paused track never ends";
  t.pause(9000);  // a second pause must not move the mark
  t.resume(9000);
  EXPECT_EQ(t.elapsed(10000), 3000u);
  EXPECT_TRUE(t.ended(17000));
}

TEST(TrackTimeline, SkipRequestsMoveByPercentOfTheLength) {
  struct Case {
    std::int32_t request;
    bool moves;
    std::uint32_t position;
    const char* what;
  };
  const Case cases[] = {
      {1, true, 0, "1 restarts"},
      {51, true, 100000, "51 is half way"},
      {101, true, 200000, "101 is the end"},
      {0, false, 60000, "0 is no request"},
      {102, false, 60000, "past 101 is no request"},
      {-7, false, 60000, "negative is no request"},
  };
  for (const Case& c : cases) {
    TrackTimeline t;
    t.start(200000, 1000);
    EXPECT_EQ(t.applySkipRequest(c.request, 61000), c.moves) << c.what;
    EXPECT_EQ(t.elapsed(61000), c.position) << c.what;
  }
}

TEST(TrackTimeline, SeekWhilePausedStaysPausedAtTheNewPlace) {
  TrackTimeline t;
  t.start(10000, 0);
  t.pause(4000);
  t.seekTo(7000, 6000);
  EXPECT_EQ(t.elapsed(9000), 7000u);
  t.resume(9000);
  EXPECT_EQ(t.elapsed(10000), 8000u);
  t.seekTo(50000, 10000);
  EXPECT_EQ(t.elapsed(10000), 10000u);
  EXPECT_TRUE(t.ended(10000));
}

TEST(TrackTimeline, RestartAfterTheEndPlaysAgain) {
  TrackTimeline t;
  t.start(1000, 0);
  t.finish(500);
  EXPECT_TRUE(t.ended(500));
  EXPECT_TRUE(t.applySkipRequest(1, 600));
  EXPECT_FALSE(t.ended(600)) << "a seek undoes the decoder's end";
}

TEST(TrackTimeline, CountsAsPlayedPastHalfOrAtTheEndOnce) {
  TrackTimeline t;
  t.start(10000, 0);
  EXPECT_FALSE(t.takePlayedMark(5000)) << "exactly half is not past half";
  EXPECT_TRUE(t.takePlayedMark(5001));
  EXPECT_FALSE(t.takePlayedMark(9000)) << "counted once per start";
  t.applySkipRequest(1, 9000);
  EXPECT_FALSE(t.takePlayedMark(16000)) << "a restart is the same play";
  t.start(10000, 20000);
  EXPECT_TRUE(t.takePlayedMark(26000)) << "a new start counts again";
}

TEST(TrackTimeline, UnknownLengthEndsOnlyWhenFinished) {
  TrackTimeline t;
  t.start(0, 0);
  EXPECT_FALSE(t.ended(1000000));
  EXPECT_FALSE(t.takePlayedMark(1000000));
  EXPECT_EQ(t.elapsed(123456), 123456u);
  t.finish(123456);
  EXPECT_TRUE(t.ended(123456));
  EXPECT_TRUE(t.takePlayedMark(123456));
}

TEST(TrackTimeline, StoppedAnswersNothing) {
  TrackTimeline t;
  EXPECT_FALSE(t.active());
  EXPECT_FALSE(t.applySkipRequest(1, 0));
  EXPECT_FALSE(t.ended(100));
  EXPECT_FALSE(t.takePlayedMark(100));
  EXPECT_EQ(t.elapsed(100), 0u);
  t.start(5000, 0);
  t.stop();
  EXPECT_FALSE(t.active());
  EXPECT_EQ(t.elapsed(100), 0u);
}

TEST(TrackTimeline, ClockGoingBackwardsDoesNotJump) {
  TrackTimeline t;
  t.start(10000, 5000);
  EXPECT_EQ(t.elapsed(4000), 0u);
}

}  // namespace
}  // namespace orvane
