#include "editor/collection/portable/track_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::makeTrack;
using testing::TrackSpec;

std::vector<std::unique_ptr<TrackEntry>> entriesOf(std::initializer_list<TrackSpec> specs) {
  std::vector<std::unique_ptr<TrackEntry>> entries;
  for (const TrackSpec& fields : specs) {
    entries.push_back(std::make_unique<TrackEntry>());
    entries.back()->record = makeTrack(fields);
  }
  return entries;
}

std::vector<std::string> titlesAfterSort(std::vector<std::unique_ptr<TrackEntry>>& entries, SortState state,
                                         const GenreTable* genres = nullptr) {
  if (!entries.empty()) sortTracks(entries.data(), 0, static_cast<std::ptrdiff_t>(entries.size()) - 1, state, genres);
  std::vector<std::string> titles;
  for (auto& e : entries) titles.push_back(e->record.title);
  return titles;
}

TEST(SortTracks, ArtistTwiceIsDescendingWithTitlesAscending) {
  auto entries = entriesOf({{.artist = "b", .title = "2"}, {.artist = "A", .title = "3"},
                            {.artist = "B", .title = "1"}, {.artist = "a", .title = "4"}});
  using V = std::vector<std::string>;
  EXPECT_EQ(titlesAfterSort(entries, {kColumnArtist, false, -1}), (V{"3", "4", "1", "2"}));
  EXPECT_EQ(titlesAfterSort(entries, {kColumnArtist, true, -1}), (V{"1", "2", "3", "4"}));
}

TEST(SortTracks, AlbumByTrackNumberOrBySecondaryArtist) {
  auto entries = entriesOf({{.artist = "Zed", .title = "z2", .album = "Same", .trackNumber = 2},
                            {.artist = "Amy", .title = "a2", .album = "Same", .trackNumber = 2},
                            {.artist = "Zed", .title = "z1", .album = "Same", .trackNumber = 1},
                            {.artist = "Amy", .title = "a1", .album = "Same", .trackNumber = 1},
                            {.artist = "Amy", .title = "x", .album = "Other", .trackNumber = 9}});
  using V = std::vector<std::string>;
  // Automatic: Album, then Track Number; the order within a number comes from the Artist pass
  // only where the quicksort happens to keep it, so check the numbers.
  titlesAfterSort(entries, {kColumnAlbum, false, -1});
  EXPECT_STREQ(entries[0]->record.title, "x");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(entries[i]->record.trackNumber, i <= 2 ? 1 : 2) << i;
  // "MMC2ndSortOn" = 2 means secondary Artist: then Track Number only within one artist.
  EXPECT_EQ(titlesAfterSort(entries, {kColumnAlbum, false, kColumnArtist}), (V{"x", "a1", "a2", "z1", "z2"}));
}

TEST(CompareByColumn, TypesAndSignedness) {
  TrackEntry a{makeTrack({})}, b{makeTrack({})};
  struct Case {
    int column;
    void (*set)(TrackRecord& lower, TrackRecord& higher);
  } cases[] = {
      {kColumnChannels, [](TrackRecord& l, TrackRecord& h) { l.channels = 0xFF; h.channels = 1; }},  // signed byte
      {kColumnPreference, [](TrackRecord& l, TrackRecord& h) { l.preference = 1; h.preference = 0xFF; }},
      {kColumnKhz, [](TrackRecord& l, TrackRecord& h) { l.sampleRate = 0x80000000u; h.sampleRate = 1; }},
      {kColumnLength, [](TrackRecord& l, TrackRecord& h) { l.lengthMs = 1; h.lengthMs = 0x80000000u; }},
      {kColumnYear, [](TrackRecord& l, TrackRecord& h) { l.year = -5; h.year = 1990; }},
      {kColumnDateAdded, [](TrackRecord& l, TrackRecord& h) { l.dateAdded = 5; h.dateAdded = 1ull << 63; }},
      {kColumnState, [](TrackRecord& l, TrackRecord& h) { l.flags = TRACK_SPECIAL4; h.flags = TRACK_MISSING; }},
      {kColumnState, [](TrackRecord& l, TrackRecord& h) { l.flags = TRACK_NEW | TRACK_SPECIAL1; h.flags = TRACK_INACTIVE; }},
      {kColumnState, [](TrackRecord& l, TrackRecord& h) { l.flags = TRACK_INACTIVE; h.flags = TRACK_SPECIAL1; }},
      {kColumnFilename, [](TrackRecord& l, TrackRecord& h) { copyBounded(l.path, "C:\\a_"); copyBounded(h.path, "c:\\AB"); }},
  };
  for (const Case& c : cases) {
    a.record = makeTrack({});
    b.record = makeTrack({});
    c.set(a.record, b.record);
    ColumnOrder ab = compareByColumn(c.column, a, b, nullptr);
    ColumnOrder ba = compareByColumn(c.column, b, a, nullptr);
    EXPECT_TRUE(ab.less && !ab.equal && !ba.less) << c.column;
  }
  EXPECT_TRUE(compareByColumn(kColumnArtist, a, a, nullptr).equal);
}

TEST(CompareByColumn, GenreWithoutTableIsNeitherLessNorEqual) {
  TrackEntry a{makeTrack({.genres = {1}})}, b{makeTrack({.genres = {2}})};
  ColumnOrder order = compareByColumn(kColumnGenre, a, b, nullptr);
  EXPECT_FALSE(order.less);
  EXPECT_FALSE(order.equal);
}

// Descending by Genre without a table makes every comparison true: the sort must stay inside
// its range and end.
TEST(SortTracks, InconsistentComparisonStaysInRange) {
  std::vector<std::unique_ptr<TrackEntry>> entries;
  for (int i = 0; i < 200; ++i) {
    entries.push_back(std::make_unique<TrackEntry>());
    entries.back()->record = makeTrack({.title = "t"});
  }
  titlesAfterSort(entries, {kColumnGenre, true, -1});
  EXPECT_EQ(entries.size(), 200u);
  for (auto& e : entries) EXPECT_NE(e, nullptr);
}

TEST(SortTracks, MatchesAnOrderingSortOnRandomInput) {
  std::mt19937 random(7);
  std::vector<std::unique_ptr<TrackEntry>> entries;
  for (int i = 0; i < 3000; ++i) {
    entries.push_back(std::make_unique<TrackEntry>());
    std::string artist = "artist" + std::to_string(random() % 50);
    std::string title = "title" + std::to_string(i);
    entries.back()->record = makeTrack({.artist = artist.c_str(), .title = title.c_str(), .year = int(random() % 30)});
  }
  SortState state{kColumnYear, true, -1};
  titlesAfterSort(entries, state);
  TrackLess less(kColumnYear, true, -1, nullptr);
  for (std::size_t i = 1; i < entries.size(); ++i) ASSERT_FALSE(less(*entries[i], *entries[i - 1])) << i;
}

TEST(SortTracks, SortedAndReversedInputOfManyRecordsDoNotRecurseDeeply) {
  std::vector<std::unique_ptr<TrackEntry>> entries;
  for (int i = 0; i < 100000; ++i) {
    entries.push_back(std::make_unique<TrackEntry>());
    entries.back()->record = makeTrack({.trackNumber = (i * 7919) % 256, .flags = 0});
    entries.back()->record.fileSize = static_cast<std::uint32_t>(100000 - i);
  }
  titlesAfterSort(entries, {kColumnSize, false, -1});
  for (std::size_t i = 1; i < entries.size(); ++i) ASSERT_LE(entries[i - 1]->record.fileSize, entries[i]->record.fileSize);
}

// The ranked keys must answer every comparison as the records do, so both methods must give the
// same order for every column, direction and secondary choice, ties and all. The texts share
// long prefixes, differ in letter case only, and hold bytes above 0x7F.
TEST(SortTracks, RankedKeysGiveTheRecordComparisonsOrder) {
  std::mt19937 random(11);
  const char* stems[] = {"The Longwinded Band", "the longwinded band", "The Longwinded Bandit", "Abba", "abba ",
                         "", "Z", "\xC4lpler", "the Longwinded"};
  GenreTable genres;
  genres.setIdSource([n = std::uint16_t{0}]() mutable { return ++n; });
  for (const char* name : {"Rock", "rock and roll", "Jazz", "Blues"}) genres.findGenre(name, true);
  std::vector<std::string> types = {"MP3 Audio", "mp3 audio", "FLAC Audio", ""};
  std::vector<std::unique_ptr<TrackEntry>> original;
  for (int i = 0; i < 250; ++i) {
    auto entry = std::make_unique<TrackEntry>();
    const std::string title = std::string(stems[random() % 9]) + std::to_string(random() % 4);
    const std::string path = "C:\\Music\\" + std::string(stems[random() % 9]) + "\\" + std::to_string(random() % 5);
    entry->record = makeTrack({.artist = stems[random() % 9], .title = title.c_str(), .album = stems[random() % 9],
                               .path = path.c_str(), .preference = int(random() % 10), .year = int(random() % 5) - 2,
                               .genres = {std::uint16_t(random() % 6), std::uint16_t(random() % 6)},
                               .trackNumber = int(random() % 300), .flags = std::uint32_t(random() % 64)});
    TrackRecord& r = entry->record;
    r.channels = static_cast<std::uint8_t>(random() % 3 == 0 ? 0xFF : random() % 3);
    r.bitrateKbps = static_cast<std::int16_t>(int(random() % 5) * 100 - 100);
    r.sampleRate = random() % 4 == 0 ? 0x80000000u : 44100u * (random() % 2);
    r.volumeBoost = static_cast<std::int16_t>(random() % 3 == 0 ? kVolumeBoostAuto : random() % 1000);
    r.fileSize = static_cast<std::uint32_t>(random() % 7) << 29;
    r.lengthMs = static_cast<std::uint32_t>(random() % 5) * 0x40000000u;
    r.timesPlayed = random() % 3 == 0 ? 0xFFFFFFFFu : random() % 3;
    r.dateAdded = (random() % 2 ? std::uint64_t{1} << 63 : 0) + random() % 3;
    entry->typeText = &types[random() % types.size()];
    original.push_back(std::move(entry));
  }
  std::vector<const TrackEntry*> entries;
  for (const auto& e : original) entries.push_back(e.get());
  for (const GenreTable* table : {static_cast<const GenreTable*>(&genres), static_cast<const GenreTable*>(nullptr)}) {
    for (int column = 0; column <= kColumnCount; ++column) {
      for (int secondary : {-1, int{kColumnAlbum}, int{kColumnTrack}, int{kColumnGenre}, column, 99}) {
        for (bool descending : {false, true}) {
          const SortState state{column, descending, secondary};
          EXPECT_EQ(sortedTrackOrder(entries, state, table, SortMethod::kRankedKeys),
                    sortedTrackOrder(entries, state, table, SortMethod::kCompareRecords))
              << "column " << column << " secondary " << secondary << (descending ? " descending" : "")
              << (table ? " with genres" : " without genres");
        }
      }
    }
  }
}

// A sub-range sorts on its own and leaves the rows around it in place.
TEST(SortTracks, RangeLeavesTheRestInPlace) {
  auto entries = entriesOf({{.artist = "z", .title = "1"}, {.artist = "c", .title = "2"}, {.artist = "b", .title = "3"},
                            {.artist = "a", .title = "4"}, {.artist = "0", .title = "5"}});
  sortTracks(entries.data(), 1, 3, SortState{kColumnArtist, false, -1}, nullptr);
  std::vector<std::string> titles;
  for (auto& e : entries) titles.push_back(e->record.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"1", "4", "3", "2", "5"}));
}

}  // namespace
}  // namespace orvane
