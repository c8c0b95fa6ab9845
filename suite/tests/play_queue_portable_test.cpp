#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "suite/portable/queue_block.h"
#include "suite/portable/queue_list.h"
#include "suite/portable/random_pick.h"

namespace orvane {
namespace {

TrackRecord track(const char* path, const char* artist = "", const char* title = "", std::uint8_t preference = 9) {
  TrackRecord record = recordFromPath(path);
  copyBounded(record.artist, artist);
  copyBounded(record.title, title);
  record.preference = preference;
  return record;
}

std::string bytesOf(const std::vector<TrackRecord>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(TrackRecord));
}

std::string indexesOf(const std::vector<std::uint32_t>& indexes) {
  return std::string(reinterpret_cast<const char*>(indexes.data()), indexes.size() * 4);
}

// A random source that answers from a script and records the bounds it was asked for.
struct ScriptedRandom {
  std::vector<std::uint32_t> answers;
  std::vector<std::uint32_t> bounds;
  std::size_t next = 0;
  RandomBelow source() {
    return [this](std::uint32_t bound) {
      bounds.push_back(bound);
      std::uint32_t answer = next < answers.size() ? answers[next++] : 0;
      return answer % bound;
    };
  }
};

TEST(QueueBlock, LayoutAndPlaylistNames) {
  QueueBlock block = blockFromPath(std::string(400, 'x'));
  EXPECT_EQ(recordPath(block.record).size(), kPathChars - 1);
  EXPECT_EQ(block.playlistPosition, 0u);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&block);
  for (std::size_t i = 0; i < kQueueBlockSize; ++i) {
    if (i < 300 || i >= 560) {
      ASSERT_EQ(bytes[i], 0) << "byte " << i << " of a block from a path";
    }
  }
  EXPECT_TRUE(isPlaylistBlock(blockFromPath("C:\\a.Pls")));
  EXPECT_FALSE(isPlaylistBlock(blockFromPath("C:\\a.m3u8")));
}

TEST(QueueBlock, OnlyWholeBlocksAndRecordsAreRead) {
  std::vector<QueueBlock> written = {blockFromPath("C:\\a.mp3"), blockFromPath("C:\\b.m3u")};
  written[1].playlistPosition = 7;
  std::string bytes(reinterpret_cast<const char*>(written.data()), 2 * kQueueBlockSize);
  bytes.append(100, '\x7f');
  auto blocks = blocksFromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(recordPath(blocks[1].record), "C:\\b.m3u");
  EXPECT_EQ(blocks[1].playlistPosition, 7u);
  EXPECT_EQ(recordsFromBytes(bytes.data(), 1295).size(), 1u);
  EXPECT_TRUE(blocksFromBytes(bytes.data(), 651).empty());
  // A path field without its terminator is read to the field's end, never beyond.
  QueueBlock damaged;
  std::memset(&damaged, 'z', sizeof(damaged));
  EXPECT_EQ(recordPath(damaged.record).size(), kPathChars);
}

TEST(QueueList, RowsWithTheirExactTexts) {
  QueueListInput input;
  input.playing = track("C:\\p.mp3", "Art", "Song");
  input.queued.push_back({blockFromRecord(track("C:\\q.mp3", "", "Only Title")), {}});
  QueueBlock playlist = blockFromPath("C:\\L\\x.m3u");
  playlist.playlistPosition = 1;
  std::vector<std::string> entries;
  for (int i = 2; i <= 11; ++i) entries.push_back("C:\\L\\" + std::to_string(i) + ".mp3");
  input.queued.push_back({playlist, entries});
  input.queued.push_back({blockFromPath("C:\\r.mp3"), {}});
  input.queued.push_back({blockFromPath("C:\\L\\y.PLS"), {"C:\\L\\z.mp3"}});
  input.randomPlay = true;
  input.activeCollection = "C:\\Orvane\\Mine.mcc";

  std::vector<std::string> want = {"Playing 'Art - Song'", "Queued 'Only Title'", "Queued Playlist 'C:\\L\\x.m3u'"};
  for (int i = 1; i <= 10; ++i) {
    char row[64];
    std::snprintf(row, sizeof(row), "%2d.  'C:\\L\\%d.mp3'", i, i + 1);
    want.push_back(row);
  }
  for (const char* row : {"Queued 'C:\\r.mp3'", "Queued Playlist 'C:\\L\\y.PLS'", " 1.  'C:\\L\\z.mp3'",
                          "Randomly Play Music Collection 'Mine'"})
    want.push_back(row);

  auto rows = queueListRows(input);
  ASSERT_EQ(rows.size(), want.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].text, want[i]) << "row " << i;
  EXPECT_EQ(rows[0].kind, QueueRowKind::kPlaying);
  EXPECT_EQ(rows[1].kind, QueueRowKind::kQueuedTrack);
  EXPECT_EQ(rows[2].kind, QueueRowKind::kQueuedPlaylist);
  EXPECT_EQ(rows[3].kind, QueueRowKind::kPlaylistEntry);
  EXPECT_EQ(rows.back().kind, QueueRowKind::kRandomPlay);
  EXPECT_EQ(rows[12].text, "10.  'C:\\L\\11.mp3'");
}

TEST(QueueList, NothingPlayingAndSelectivePlay) {
  QueueListInput input;
  input.randomPlay = true;
  input.activeCollection = "C:\\Orvane\\user.mcc";
  input.selectivePlay = true;
  input.selectivePlayName = "Rock";
  auto rows = queueListRows(input);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "Not Playing");
  EXPECT_EQ(rows[0].kind, QueueRowKind::kNotPlaying);
  EXPECT_EQ(rows[1].text, "Randomly Play Music Collection 'user' [Selective PlayRock");
  input.randomPlay = false;
  EXPECT_EQ(queueListRows(input).size(), 1u);
}

TEST(RandomPick, AcceptanceIsOneInTenMinusClampedPreference) {
  struct Case {
    std::uint8_t preference;
    std::uint32_t bound;
  } cases[] = {{0, 9}, {1, 9}, {2, 8}, {5, 5}, {8, 2}, {9, 1}, {200, 1}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.answers = {0};
    EXPECT_TRUE(acceptByPreference(c.preference, random.source()));
    EXPECT_EQ(random.bounds, std::vector<std::uint32_t>{c.bound}) << int(c.preference);
    ScriptedRandom refusing;
    refusing.answers = {1};
    EXPECT_EQ(acceptByPreference(c.preference, refusing.source()), c.bound == 1) << int(c.preference);
  }
  // Over many draws the rate matches 1/(10 - p).
  std::mt19937 engine(12345);
  RandomBelow seeded = [&engine](std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
  };
  int accepted = 0;
  for (int i = 0; i < 9000; ++i) accepted += acceptByPreference(1, seeded);
  EXPECT_NEAR(accepted, 1000, 150);
}

TEST(RandomPick, DrawsOnlyActiveUnplayedTracks) {
  const std::string collection =
      bytesOf({track("C:\\0.mp3"), track("C:\\1.mp3"), track("C:\\2.mp3"), track("C:\\3.mp3")});
  const PlayedPaths played(std::vector<TrackRecord>{track("c:\\2.MP3")});

  // Selective play in force: indexes come from the active list; a stale index or a played track
  // costs a draw.
  const std::string active = indexesOf({9, 2, 3});
  MemoryCandidates candidates(collection, active);
  ScriptedRandom random;
  random.answers = {0, 1, 2, 0};  // index 9 (stale), index 2 (played), index 3 then accepted
  TrackRecord out{};
  ASSERT_TRUE(pickRandomTrack(candidates, played, random.source(), out));
  EXPECT_EQ(recordPath(out), "C:\\3.mp3");
  EXPECT_EQ(random.bounds, (std::vector<std::uint32_t>{3, 3, 3, 1}));

  // Without an active list every track is a candidate.
  MemoryCandidates all(collection, "");
  ScriptedRandom plain;
  plain.answers = {1, 0};
  ASSERT_TRUE(pickRandomTrack(all, played, plain.source(), out));
  EXPECT_EQ(recordPath(out), "C:\\1.mp3");
  EXPECT_EQ(plain.bounds.front(), 4u);
}

// Fifty refused draws, then the answers for the look at every candidate.
ScriptedRandom refusingDrawsThen(std::vector<std::uint32_t> then) {
  ScriptedRandom random;
  for (int draw = 0; draw < kRandomPickDraws; ++draw) {
    random.answers.push_back(0);  // the candidate
    random.answers.push_back(1);  // refused by its preference
  }
  random.answers.insert(random.answers.end(), then.begin(), then.end());
  return random;
}

TEST(RandomPick, WhenEveryDrawFailsAnUnplayedTrackIsChosenByItsPreference) {
  // Weights 1/(10 - p): preference 0 or 1 weighs 280 of 2520, preference 8 weighs 1260.
  const std::string collection = bytesOf({track("C:\\low.mp3", "", "", 0), track("C:\\played.mp3", "", "", 9),
                                          track("C:\\high.mp3", "", "", 8), track("", "", "", 9)});
  const PlayedPaths played(std::vector<TrackRecord>{track("C:\\PLAYED.mp3")});
  struct Case {
    std::uint32_t ticket;
    const char* expected;
  } cases[] = {{0, "C:\\low.mp3"}, {279, "C:\\low.mp3"}, {280, "C:\\high.mp3"}, {1539, "C:\\high.mp3"}};
  for (const Case& c : cases) {
    MemoryCandidates candidates(collection, "");
    ScriptedRandom random = refusingDrawsThen({c.ticket});
    TrackRecord out{};
    ASSERT_TRUE(pickRandomTrack(candidates, played, random.source(), out)) << c.ticket;
    EXPECT_EQ(recordPath(out), c.expected) << c.ticket;
    EXPECT_EQ(random.bounds.back(), 280u + 1260u) << "the played track and the empty record weigh nothing";
  }

  // Selective play still holds: only the active list's tracks are looked at.
  const std::string activeList = indexesOf({2, 7});
  MemoryCandidates active(collection, activeList);
  ScriptedRandom random = refusingDrawsThen({0});
  TrackRecord out{};
  ASSERT_TRUE(pickRandomTrack(active, played, random.source(), out));
  EXPECT_EQ(recordPath(out), "C:\\high.mp3");
}

TEST(RandomPick, WhenEveryCandidateWasPlayedTheOnePlayedLongestAgoComesNext) {
  const std::string collection = bytesOf({track("C:\\a.mp3"), track("C:\\b.mp3"), track("C:\\c.mp3")});
  // Newest first: b was played last, then c, a, and b again before that.
  const PlayedPaths played(std::vector<TrackRecord>{track("C:\\b.mp3"), track("C:\\c.mp3"), track("C:\\a.mp3"),
                                                    track("C:\\b.mp3")});
  EXPECT_EQ(played.playsSince("c:\\B.MP3"), 0u) << "the latest play counts";
  EXPECT_EQ(played.playsSince("C:\\a.mp3"), 2u);
  EXPECT_EQ(played.playsSince("C:\\d.mp3"), PlayedPaths::kNotPlayed);

  MemoryCandidates candidates(collection, "");
  ScriptedRandom random;  // every draw lands on a played track
  TrackRecord out{};
  ASSERT_TRUE(pickRandomTrack(candidates, played, random.source(), out));
  EXPECT_EQ(recordPath(out), "C:\\a.mp3");
  EXPECT_EQ(random.bounds.size(), std::size_t{kRandomPickDraws}) << "no ticket is drawn among played tracks";

  // Playing it makes the next one the track played longest ago after it.
  PlayedPaths after(std::vector<TrackRecord>{track("C:\\a.mp3"), track("C:\\b.mp3"), track("C:\\c.mp3")});
  ASSERT_TRUE(pickRandomTrack(candidates, after, ScriptedRandom().source(), out));
  EXPECT_EQ(recordPath(out), "C:\\c.mp3");
}

TEST(RandomPick, RefusedTracksAreNeverChosenNotEvenAsTheOnePlayedLongestAgo) {
  const std::string collection = bytesOf({track("C:\\a.mp3"), track("C:\\b.mp3"), track("C:\\c.mp3")});
  MemoryCandidates file(collection, "");
  PlayedPaths refused;
  refused.add("c:\\A.MP3");
  RefusingCandidates candidates(file, refused);
  TrackRecord out{};
  ScriptedRandom drawsA;  // every draw lands on the refused first track
  ASSERT_TRUE(pickRandomTrack(candidates, PlayedPaths(), drawsA.source(), out));
  EXPECT_NE(recordPath(out), "C:\\a.mp3");

  // a was played longest ago, but it would not start: b, the next oldest, comes instead.
  const PlayedPaths played(std::vector<TrackRecord>{track("C:\\c.mp3"), track("C:\\b.mp3"), track("C:\\a.mp3")});
  ASSERT_TRUE(pickRandomTrack(candidates, played, ScriptedRandom().source(), out));
  EXPECT_EQ(recordPath(out), "C:\\b.mp3");

  refused.add("C:\\b.mp3");
  refused.add("C:\\c.mp3");
  out = track("C:\\untouched.mp3");
  EXPECT_FALSE(pickRandomTrack(candidates, played, ScriptedRandom().source(), out));
  EXPECT_EQ(recordPath(out), "C:\\untouched.mp3");
}

TEST(RandomPick, FindsNothingOnlyWhereNothingCanPlay) {
  TrackRecord out = track("C:\\untouched.mp3");
  const std::string oneIndex = indexesOf({0});
  MemoryCandidates empty("", oneIndex);
  ScriptedRandom none;
  EXPECT_FALSE(pickRandomTrack(empty, PlayedPaths(), none.source(), out));
  EXPECT_TRUE(none.bounds.empty());

  const std::string pathless = bytesOf({track(""), track("")});
  MemoryCandidates noPaths(pathless, "");
  EXPECT_FALSE(pickRandomTrack(noPaths, PlayedPaths(), ScriptedRandom().source(), out));
  const std::string one = bytesOf({track("C:\\a.mp3")});
  const std::string stale = indexesOf({5, 9});
  MemoryCandidates staleList(one, stale);
  EXPECT_FALSE(pickRandomTrack(staleList, PlayedPaths(), ScriptedRandom().source(), out));
  EXPECT_EQ(recordPath(out), "C:\\untouched.mp3");
}

}  // namespace
}  // namespace orvane
