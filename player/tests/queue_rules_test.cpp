#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "player/portable/playlist_lookup.h"
#include "player/portable/queue_block.h"
#include "player/portable/random_track.h"

namespace orvane {
namespace {

TEST(PlaylistLookup, FindsTheNthEntryOfM3uAndPls) {
  const std::string m3u = "#EXTM3U\r\n#EXTINF:12,A\r\none.wav\r\n\r\nsub\\two.wav\nC:\\abs\\three.wav\n";
  const std::string pls = "[playlist]\nFile2=second.wav\nFile1=first.wav\nFile10=tenth.wav\nNumberOfEntries=3\n";
  struct Case {
    const std::string* text;
    const char* playlist;
    int n;
    const char* entry;
  };
  const Case cases[] = {
      {&m3u, "D:\\lists\\mix.m3u", 1, "D:\\lists\\one.wav"},
      {&m3u, "D:\\lists\\mix.m3u", 2, "D:\\lists\\sub\\two.wav"},
      {&m3u, "D:\\lists\\mix.M3U", 3, "C:\\abs\\three.wav"},
      {&m3u, "D:\\lists\\mix.m3u", 4, ""},
      {&m3u, "D:\\lists\\mix.m3u", 0, ""},
      {&pls, "D:\\lists\\mix.pls", 1, "D:\\lists\\first.wav"},
      {&pls, "D:\\lists\\mix.PLS", 2, "D:\\lists\\second.wav"},
      {&pls, "D:\\lists\\mix.pls", 3, ""},
      {&pls, "D:\\lists\\mix.pls", 10, "D:\\lists\\tenth.wav"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(playlistEntryFromText(*c.text, c.playlist, c.n), c.entry) << c.playlist << " #" << c.n;
  }
}

TEST(PlaylistLookup, MakesEntriesAbsoluteAgainstThePlaylist) {
  struct Case {
    const char* entry;
    const char* absolute;
  };
  const Case cases[] = {
      {"x.wav", "D:\\lists\\x.wav"},
      {"E:\\m\\x.wav", "E:\\m\\x.wav"},
      {"\\\\server\\share\\x.wav", "\\\\server\\share\\x.wav"},
      {"\\m\\x.wav", "D:\\m\\x.wav"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(absoluteEntry(c.entry, "D:\\lists\\mix.m3u"), c.absolute) << c.entry;
}

TEST(PlaylistLookup, LongLinesCountAsALineReaderCutsThem) {
  const std::string longLine(kPlaylistLineChars + 5, 'a');
  const std::string text = longLine + "\nnext.wav\n";
  EXPECT_EQ(playlistEntryFromText(text, "C:\\p.m3u", 2), "C:\\aaaaa") << "the rest of a long line is its own line";
  EXPECT_EQ(playlistEntryFromText(text, "C:\\p.m3u", 3), "C:\\next.wav");
}

PlayerQueueBlock blockWithPath(const char* path) {
  PlayerQueueBlock b{};
  std::strcpy(b.record.path, path);
  return b;
}

TEST(QueueBlock, TellsTracksPlaylistsAndDamage) {
  EXPECT_EQ(classifyQueueBlock(blockWithPath("C:\\a.wav")), QueueBlockKind::kTrack);
  EXPECT_EQ(classifyQueueBlock(blockWithPath("C:\\a.M3u")), QueueBlockKind::kPlaylist);
  EXPECT_EQ(classifyQueueBlock(blockWithPath("C:\\a.pls")), QueueBlockKind::kPlaylist);
  EXPECT_EQ(classifyQueueBlock(blockWithPath("C:\\m3u")), QueueBlockKind::kTrack);
  EXPECT_EQ(classifyQueueBlock(blockWithPath("")), QueueBlockKind::kDamaged);
  PlayerQueueBlock unterminated{};
  std::memset(unterminated.record.path, 'x', kPathChars);
  EXPECT_EQ(classifyQueueBlock(unterminated), QueueBlockKind::kDamaged);
}

TrackRecord track(const char* path, std::uint8_t preference) {
  TrackRecord r{};
  std::strcpy(r.path, path);
  r.preference = preference;
  return r;
}

// Answers a scripted sequence, then 0.
RandomBelow scripted(std::deque<std::uint32_t> answers) {
  auto queue = std::make_shared<std::deque<std::uint32_t>>(std::move(answers));
  return [queue](std::uint32_t n) {
    std::uint32_t v = 0;
    if (!queue->empty()) {
      v = queue->front();
      queue->pop_front();
    }
    EXPECT_LT(v, n);
    return v;
  };
}

TEST(RandomTrack, DrawsOnlyFromTheActiveList) {
  const std::vector<TrackRecord> records = {track("a", 9), track("b", 9), track("c", 9), track("d", 9)};
  const std::vector<std::uint32_t> active = {1, 3};
  for (std::uint32_t draw = 0; draw < 2; ++draw) {
    EXPECT_EQ(pickRandomTrack(records, active, {}, scripted({draw, 0})), static_cast<int>(active[draw]));
  }
  EXPECT_EQ(pickRandomTrack(records, {}, {}, scripted({2, 0})), 2) << "no list: every track";
}

TEST(RandomTrack, WeighsPreferenceAndRefusesPlayedTracks) {
  const std::vector<TrackRecord> records = {track("C:\\Low.wav", 0), track("C:\\High.wav", 9)};
  // Preference 0 counts as 1: it needs the 1-in-9 answer 0; the first draw answers 5.
  EXPECT_EQ(pickRandomTrack(records, {}, {}, scripted({0, 5, 0, 0})), 0);
  const PlayedPaths played = {"C:\\HIGH.WAV"};
  EXPECT_EQ(pickRandomTrack(records, {}, played, scripted({1, 0, 1, 0, 0, 0})), 0)
      << "a played track is refused whatever its case";
}

TEST(RandomTrack, GivesUpAfterItsDrawsAndSkipsBadIndexes) {
  const std::vector<TrackRecord> records = {track("a", 9)};
  const PlayedPaths played = {"A"};
  EXPECT_EQ(pickRandomTrack(records, {}, played, scripted({})), -1);
  EXPECT_EQ(pickRandomTrack(records, {7, 9}, {}, scripted({})), -1) << "indexes past the collection";
  EXPECT_EQ(pickRandomTrack({}, {}, {}, scripted({})), -1);
  std::vector<TrackRecord> damaged = {track("", 9)};
  std::memset(damaged[0].path, 'z', kPathChars);
  EXPECT_EQ(pickRandomTrack(damaged, {}, {}, scripted({})), -1);
}

}  // namespace
}  // namespace orvane
