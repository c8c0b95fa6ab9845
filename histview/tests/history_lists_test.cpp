#include "histview/portable/history_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace orvane {
namespace {

TrackRecord track(const char* title, std::uint32_t played = 0, std::uint64_t added = 0) {
  TrackRecord r{};
  std::strncpy(r.title, title, sizeof(r.title) - 1);
  r.timesPlayed = played;
  r.dateAdded = added;
  return r;
}

std::vector<std::string> titles(const TrackList& list) {
  std::vector<std::string> out;
  for (const TrackRecord& r : list) out.emplace_back(r.title);
  return out;
}

TEST(MostPlayed, HighestCountsFirstTiesInFileOrderUnplayedLeftOut) {
  MostPlayedBuilder most;
  for (const TrackRecord& r : {track("a", 3), track("never"), track("b", 5), track("c", 3), track("d", 5), track("e", 1)})
    most.offer(r);
  EXPECT_EQ(titles(most.list()), (std::vector<std::string>{"b", "d", "a", "c", "e"}));

  MostPlayedBuilder none;
  none.offer(track("x"));
  EXPECT_TRUE(none.list().empty()) << "a collection nobody played gives an empty list";
}

TEST(MostPlayed, KeepsTheFiftyHighest) {
  MostPlayedBuilder most;
  for (int i = 0; i < 60; ++i) most.offer(track(std::to_string(i).c_str(), 100 - i));  // falling counts
  most.offer(track("top", 1000));
  most.offer(track("low", 1));
  ASSERT_EQ(most.list().size(), kHistoryListLimit);
  EXPECT_EQ(titles(most.list()).front(), "top");
  EXPECT_EQ(titles(most.list()).back(), "48");
}

TEST(Newest, LatestFirstAndFiftyOfOneMomentInFileOrder) {
  NewestBuilder newest;
  for (int i = 0; i < 51; ++i) newest.offer(track(std::to_string(i).c_str(), 0, 777));
  ASSERT_EQ(newest.list().size(), kHistoryListLimit);
  EXPECT_EQ(titles(newest.list()).front(), "0");
  EXPECT_EQ(titles(newest.list()).back(), "49") << "the 51st record of the same moment is not taken";

  NewestBuilder mixed;
  for (const TrackRecord& r : {track("old", 0, 10), track("new", 0, 30), track("mid", 0, 20), track("new2", 0, 30)})
    mixed.offer(r);
  EXPECT_EQ(titles(mixed.list()), (std::vector<std::string>{"new", "new2", "mid", "old"}));
}

TEST(PreviouslyPlayed, WholeBlocksInFileOrderPartialTailIgnored) {
  std::vector<std::uint8_t> bytes(2 * sizeof(TrackRecord) + 100);
  TrackRecord a = track("first"), b = track("second");
  std::memcpy(bytes.data(), &a, sizeof(a));
  std::memcpy(bytes.data() + sizeof(a), &b, sizeof(b));
  EXPECT_EQ(titles(previouslyPlayedFrom(bytes)), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(previouslyPlayedFrom({}).empty());
}

TEST(HistoryMode, StoredValueAndToggleOrder) {
  struct Case {
    std::uint32_t stored;
    HistoryMode mode;
  } cases[] = {{0, HistoryMode::kPreviouslyPlayed}, {1, HistoryMode::kMostPlayed}, {2, HistoryMode::kNewest},
               {3, HistoryMode::kPreviouslyPlayed}, {0xFFFFFFFF, HistoryMode::kPreviouslyPlayed}};
  for (const Case& c : cases) EXPECT_EQ(historyModeFromSetting(c.stored), c.mode) << c.stored;
  EXPECT_EQ(nextHistoryMode(HistoryMode::kPreviouslyPlayed), HistoryMode::kMostPlayed);
  EXPECT_EQ(nextHistoryMode(HistoryMode::kMostPlayed), HistoryMode::kNewest);
  EXPECT_EQ(nextHistoryMode(HistoryMode::kNewest), HistoryMode::kPreviouslyPlayed);
}

TEST(HistoryRowText, NumberArtistAndTitleWithCountInMostPlayed) {
  TrackRecord r = track("Lanterns", 7);
  std::strcpy(r.artist, "Tallow Bay");
  HistoryRowText row = historyRowText(r, 4, HistoryMode::kMostPlayed);
  EXPECT_EQ(row.number, "  5.");
  EXPECT_EQ(row.artist, "Tallow Bay ");
  EXPECT_EQ(row.title, "Lanterns");
  EXPECT_EQ(row.count, " [7]");
  EXPECT_EQ(historyRowText(r, 122, HistoryMode::kNewest).title, "Lanterns");
  EXPECT_EQ(historyRowText(r, 122, HistoryMode::kNewest).count, "");
  EXPECT_EQ(historyRowText(r, 122, HistoryMode::kNewest).number, "123.");

  TrackRecord unterminated{};
  std::memset(unterminated.title, 'z', sizeof(unterminated.title));  // a damaged record without its NUL
  EXPECT_EQ(historyRowText(unterminated, 0, HistoryMode::kPreviouslyPlayed).title.size(), kTagChars);
}

}  // namespace
}  // namespace orvane
