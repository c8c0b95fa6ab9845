#include "editor/collection/portable/genre_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

GenreEntry entry(std::uint16_t id, const char* name) {
  GenreEntry e{};
  e.id = id;
  copyBounded(e.name, name);
  return e;
}

GenreTable tableOf(std::initializer_list<GenreEntry> entries) {
  std::vector<GenreEntry> list(entries);
  MemoryReader source(list.data(), list.size() * sizeof(GenreEntry));
  GenreTable table;
  table.load(source);
  return table;
}

TEST(GenreTableFile, LoadsWholeEntriesAndDropsAShortTail) {
  std::vector<GenreEntry> list = {entry(7, "Rock"), entry(9, "Pop")};
  std::vector<std::uint8_t> bytes(list.size() * sizeof(GenreEntry) + 50, 0);
  std::memcpy(bytes.data(), list.data(), list.size() * sizeof(GenreEntry));
  MemoryReader source(bytes.data(), bytes.size());
  GenreTable table;
  table.load(source);
  ASSERT_EQ(table.entries().size(), 2u);
  EXPECT_TRUE(table.exists());
  VectorSink sink;
  ASSERT_TRUE(table.save(sink));
  EXPECT_EQ(sink.bytes().size(), 204u);
  EXPECT_EQ(std::memcmp(sink.bytes().data(), bytes.data(), 204), 0);
}

TEST(GenreTableFile, NameWithoutTerminatorEndsAtItsWidth) {
  GenreEntry e{};
  e.id = 3;
  std::memset(e.name, 'g', sizeof e.name);
  MemoryReader source(&e, sizeof e);
  GenreTable table;
  table.load(source);
  std::uint16_t ids[kMaxGenresPerTrack] = {3};
  EXPECT_EQ(table.genreText(ids).size(), kTagChars - 1);
}

TEST(FindGenre, MatchesAnyCaseAndCreatesWithAnUnusedId) {
  GenreTable table = tableOf({entry(5, "Rock"), entry(6, "Jazz")});
  EXPECT_EQ(table.findGenre("rOCK", false), 5);
  EXPECT_EQ(table.findGenre("Blues", false), 0);
  std::deque<std::uint16_t> draws = {5, 6, 0, 65521, 42};  // taken, taken, out of range, then free
  table.setIdSource([&] {
    std::uint16_t id = draws.front();
    draws.pop_front();
    return id;
  });
  EXPECT_EQ(table.findGenre("Blues", true), 42);
  EXPECT_EQ(table.findGenre("blues", false), 42);
  EXPECT_EQ(table.entries().size(), 3u);
  std::string longName(150, 'n');
  table.setIdSource([] { return std::uint16_t{77}; });
  EXPECT_EQ(table.findGenre(longName, true), 77);
  EXPECT_EQ(std::string(table.entryById(77)->name), std::string(99, 'n'));  // cut to the field
}

TEST(FindGenre, GivesUpWhenEveryIdIsTaken) {
  std::vector<GenreEntry> all;
  for (int id = 1; id <= kMaxGenreId; ++id) all.push_back(entry(static_cast<std::uint16_t>(id), "g"));
  MemoryReader source(all.data(), all.size() * sizeof(GenreEntry));
  GenreTable table;
  table.load(source);
  table.setIdSource([] { return std::uint16_t{1}; });  // would never find a free one
  EXPECT_EQ(table.findGenre("one more", true), 0);
}

TEST(GenreText, KnownIdsInSlotOrder) {
  GenreTable table = tableOf({entry(1, "Rock"), entry(2, "Pop")});
  std::uint16_t ids[kMaxGenresPerTrack] = {2, 0, 99, 1};
  EXPECT_EQ(table.genreText(ids), "Pop; Rock");
  std::uint16_t none[kMaxGenresPerTrack] = {};
  EXPECT_EQ(table.genreText(none), "");
}

TEST(CleanGenreIds, DropsUnknownPacksAndOrdersByName) {
  GenreTable table = tableOf({entry(1, "rock"), entry(2, "Pop"), entry(3, "Ambient"), entry(4, "Zydeco")});
  struct Case {
    std::vector<std::uint16_t> before;
    std::vector<std::uint16_t> after;
  } cases[] = {
      {{1, 0, 2, 77, 3}, {3, 2, 1}},  // byte-wise: "Ambient" < "Pop" < "rock"
      {{0, 0, 4}, {4}},
      {{77, 78}, {}},
      {{4, 3, 2, 1}, {3, 2, 4, 1}},  // capitals first: "Zydeco" < "rock"
  };
  for (const Case& c : cases) {
    std::uint16_t ids[kMaxGenresPerTrack] = {};
    std::copy(c.before.begin(), c.before.end(), ids);
    table.cleanGenreIds(ids);
    std::vector<std::uint16_t> expected = c.after;
    expected.resize(kMaxGenresPerTrack, 0);
    EXPECT_EQ(std::vector<std::uint16_t>(ids, ids + kMaxGenresPerTrack), expected);
  }
}

TEST(DeleteGenre, RemovesTheEntryRecordsLoseItAtTheNextClean) {
  GenreTable table = tableOf({entry(1, "Rock"), entry(2, "Pop")});
  table.deleteGenre(1);
  std::uint16_t ids[kMaxGenresPerTrack] = {1, 2};
  EXPECT_EQ(table.genreText(ids), "Pop");
  table.cleanGenreIds(ids);
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(ids[1], 0);
}

}  // namespace
}  // namespace orvane
