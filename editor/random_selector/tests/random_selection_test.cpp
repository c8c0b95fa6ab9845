// The Random Selector's choice over a collection, with the next-track choice played by a script.
#include "editor/random_selector/portable/random_selection.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using orvane::testing::makeTrack;

// Tracks p0..p(n-1), each lengthMs long.
void fill(TrackCollection& collection, int count, std::uint32_t lengthMs = 60000) {
  for (int i = 0; i < count; ++i) {
    const std::string path = "c:\\m\\p" + std::to_string(i) + ".mp3";
    TrackRecord r = makeTrack({.path = path.c_str()});
    r.lengthMs = lengthMs;
    collection.addRecord(r);
  }
}

// Hands out the paths given, in turn; nothing once they are used up.
struct Script {
  std::deque<std::string> paths;
  int calls = 0;
  NextTrack next() {
    return [this](TrackRecord& out) {
      ++calls;
      if (paths.empty()) return false;
      out = makeTrack({.path = paths.front().c_str()});
      paths.pop_front();
      return true;
    };
  }
};

std::vector<std::size_t> markedRows(const TrackCollection& collection) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < collection.size(); ++i)
    if (collection.record(i).flags & TRACK_SPECIAL4) rows.push_back(i);
  return rows;
}

TEST(RandomSelection, CountModeMarksWhatIsDrawnAndClearsOldMarks) {
  TrackCollection collection;
  fill(collection, 5);
  collection.record(4).flags |= TRACK_SPECIAL4 | TRACK_SPECIAL1;  // set by hand before the run
  Script script{{"c:\\m\\p2.mp3", "c:\\m\\p0.mp3", "c:\\m\\p3.mp3"}};
  const RandomSelectorResult result = selectRandomTracks(collection, {.countMode = true, .tracks = 2}, script.next());
  EXPECT_EQ(markedRows(collection), (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(result.marked, 2u);
  EXPECT_EQ(result.turns, 2);
  EXPECT_EQ(collection.record(4).flags & TRACK_SPECIAL_MASK, std::uint32_t{TRACK_SPECIAL1}) << "only mark 4 goes";
  EXPECT_EQ(script.paths.size(), 1u) << "no draw after the last turn";
}

TEST(RandomSelection, FailedAttemptsAndDuplicates) {
  TrackCollection collection;
  fill(collection, 3);
  // Turn 1: unknown path, then p1. Turn 2: p1 again (marked) and nine more failures: no mark.
  // Turn 3: p0. Paths compare byte for byte, so "C:\M\P2.MP3" is not p2.
  Script script;
  script.paths = {"c:\\nowhere.mp3", "c:\\m\\p1.mp3"};
  for (int i = 0; i < 10; ++i) script.paths.push_back(i % 2 ? "c:\\m\\p1.mp3" : "C:\\M\\P2.MP3");
  script.paths.push_back("c:\\m\\p0.mp3");
  const RandomSelectorResult result = selectRandomTracks(collection, {.countMode = true, .tracks = 3}, script.next());
  EXPECT_EQ(markedRows(collection), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(result.turns, 3);
  EXPECT_EQ(script.calls, 13);
}

TEST(RandomSelection, TheFirstRecordOfAPathIsTheOneMarked) {
  TrackCollection collection;
  fill(collection, 4);
  collection.record(3) = collection.record(1);
  Script script{{"c:\\m\\p1.mp3", "c:\\m\\p1.mp3"}};
  selectRandomTracks(collection, {.countMode = true, .tracks = 2}, script.next());
  EXPECT_EQ(markedRows(collection), (std::vector<std::size_t>{1}));
}

TEST(RandomSelection, LengthModeStopsAtTheFirstTrackReachingTheLimit) {
  struct Case {
    const char* what;
    std::int64_t minutes;
    std::vector<std::size_t> marked;
  };
  // Tracks of 1, 2, 3, 4 and 1 minutes drawn in that order.
  const Case cases[] = {
      {"0 minutes: the first candidate reaches the limit", 0, {}},
      {"1 minute: a 1-minute track reaches it", 1, {}},
      {"4 minutes: 1 + 2 = 3, the 3-minute track would pass", 4, {0, 1}},
      {"6 minutes: 1 + 2 + 3 reaches 6 exactly", 6, {0, 1}},
      {"7 minutes: 6 fits, then the 4-minute track passes even though the last would fit", 7, {0, 1, 2}},
      {"negative: nothing", -5, {}},
  };
  for (const Case& c : cases) {
    TrackCollection collection;
    fill(collection, 5);
    const std::uint32_t lengths[] = {60000, 120000, 180000, 240000, 60000};
    for (std::size_t i = 0; i < 5; ++i) collection.record(i).lengthMs = lengths[i];
    Script script{{"c:\\m\\p0.mp3", "c:\\m\\p1.mp3", "c:\\m\\p2.mp3", "c:\\m\\p3.mp3", "c:\\m\\p4.mp3"}};
    const RandomSelectorResult result = selectRandomTracks(collection, {.minutes = c.minutes}, script.next());
    EXPECT_EQ(markedRows(collection), c.marked) << c.what;
    EXPECT_LT(result.totalMs, static_cast<std::uint64_t>(std::max<std::int64_t>(c.minutes, 1) * 60000)) << c.what;
  }
}

TEST(RandomSelection, NothingToDrawEndsAfterTheTurnLimit) {
  struct Case {
    const char* what;
    RandomSelectorRequest request;
    std::int64_t turns;
  };
  const Case cases[] = {
      {"count mode: N turns", {.countMode = true, .tracks = 7}, 7},
      {"count mode with N = 0: no turn", {.countMode = true, .tracks = 0}, 0},
      {"length mode: 32,002 turns", {.minutes = 60}, 32001},
      {"count mode past the limit", {.countMode = true, .tracks = 50000}, 32001},
  };
  for (const Case& c : cases) {
    TrackCollection collection;
    fill(collection, 3);
    Script script;
    const RandomSelectorResult result = selectRandomTracks(collection, c.request, script.next());
    EXPECT_EQ(result.marked, 0u) << c.what;
    EXPECT_EQ(result.turns, c.turns) << c.what;
    // Each turn makes its ten attempts; the last counted turn is made too.
    const std::int64_t made = c.turns == 32001 ? 32002 : c.turns;
    EXPECT_EQ(script.calls, made * kSelectorAttemptsPerTurn) << c.what;
  }
}

TEST(RandomSelection, Calculator) {
  struct Case {
    std::int64_t sizeMb, kbps, minutes;
    const char* what;
  };
  const Case cases[] = {
      {650, 128, 693, "a CD at 128 kbps"},
      {2048, 128, 2184, "2 GB"},
      {4096, 192, 2912, "4 GB at 192 kbps"},
      {2147483647, 128, 2290649223, "the largest size a field holds"},
      {700, 0, -1, "0 kbps does nothing"},
      {0, 128, -1, "0 MB does nothing"},
      {-650, 128, -1, "a negative size does nothing"},
      {650, -128, -1, "a negative bit rate does nothing"},
      {1, 1, 146, "1 kbps: 7 KB a minute"},
  };
  for (const Case& c : cases) EXPECT_EQ(storageMinutes(c.sizeMb, c.kbps), c.minutes) << c.what;
}

}  // namespace
}  // namespace orvane
