// The rules of the Playlist window that need no window: its sorts and shuffle, its texts, its
// command line and the file of music files the Editor hands it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/portable/text.h"
#include "playlist/portable/playlist_command_line.h"
#include "playlist/portable/playlist_sort.h"
#include "playlist/portable/playlist_text.h"

namespace orvane {
namespace {

PlaylistModel listOf(const std::vector<std::string>& titles) {
  PlaylistModel list;
  for (std::size_t i = 0; i < titles.size(); ++i)
    list.append(makePlaylistEntry("C:\\" + std::to_string(i) + ".mp3", titles[i], static_cast<std::uint32_t>(i)));
  return list;
}

// Entries are told apart by their length, which is their place before the sort.
std::vector<std::uint32_t> places(const PlaylistModel& list) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list.at(i).lengthMs);
  return out;
}

// The neighbour exchange that scans from the top again after every exchange: the order the
// window always gave, taken here as the reference for the fast sorts.
template <typename Greater>
std::vector<std::uint32_t> exchangeSorted(const std::vector<std::string>& titles, Greater greater) {
  std::vector<std::pair<std::string, std::uint32_t>> rows;
  for (std::size_t i = 0; i < titles.size(); ++i) rows.emplace_back(titles[i], static_cast<std::uint32_t>(i));
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      if (greater(rows[i].first, rows[i + 1].first)) {
        std::swap(rows[i], rows[i + 1]);
        exchanged = true;
        break;
      }
    }
  }
  std::vector<std::uint32_t> out;
  for (const auto& row : rows) out.push_back(row.second);
  return out;
}

bool artistGreater(const std::string& a, const std::string& b) { return compareNoCase(a, b) > 0; }
bool trackGreater(const std::string& a, const std::string& b) {
  const auto da = a.find('-'), db = b.find('-');
  if (da == std::string::npos) return false;
  if (db == std::string::npos) return true;
  return compareNoCase(std::string_view(a).substr(da), std::string_view(b).substr(db)) > 0;
}

std::vector<std::string> randomTitles(std::mt19937& random, std::size_t count) {
  // Few distinct words and cases, so equal keys are common and stability shows.
  // Bytes above 127 and the signs between the two alphabets keep their byte order.
  const char* const words[] = {"Ash", "ash", "Bell", "BELL", "cove", "", "-", " - ", "Zed", "zed - b", "a-B", "A-b",
                               "\xc9" "cho", "\xe9" "cho", "_u", "[b", "Zz"};
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < count; ++i) {
    std::string title = words[random() % std::size(words)];
    if (random() % 2) title += std::string(" - ") + words[random() % std::size(words)];
    titles.push_back(title);
  }
  return titles;
}

TEST(PlaylistSort, BothSortsGiveTheExchangeOrderExactly) {
  std::mt19937 random(7);
  for (std::size_t count : {0u, 1u, 2u, 3u, 17u, 60u}) {
    for (int round = 0; round < 5; ++round) {
      const std::vector<std::string> titles = randomTitles(random, count);
      PlaylistModel byArtist = listOf(titles);
      sortByArtist(byArtist);
      EXPECT_EQ(places(byArtist), exchangeSorted(titles, artistGreater)) << "count " << count;
      PlaylistModel byTrack = listOf(titles);
      sortByTrack(byTrack);
      EXPECT_EQ(places(byTrack), exchangeSorted(titles, trackGreater)) << "count " << count;
    }
  }
}

TEST(PlaylistSort, ByTrackPutsTitlesWithoutADashFirstInTheirOrder) {
  PlaylistModel list = listOf({"B - two", "plain", "A - one", "other", "C - ONE"});
  sortByTrack(list);
  EXPECT_EQ(places(list), (std::vector<std::uint32_t>{1, 3, 2, 4, 0}))
      << "no dash first; then \"- one\" and \"- ONE\" equal without case, in their order, then \"- two\"";
}

TEST(PlaylistSort, ByArtistIgnoresCaseAndAOneEntryListStaysUnmodified) {
  PlaylistModel list = listOf({"beta", "Alpha", "ALPHA", "alpha"});
  sortByArtist(list);
  EXPECT_EQ(places(list), (std::vector<std::uint32_t>{1, 2, 3, 0}));
  PlaylistModel one = listOf({"only"});
  one.markUnmodified();
  sortByArtist(one);
  sortByTrack(one);
  shufflePlaylist(one);
  EXPECT_FALSE(one.modified()) << "fewer than two entries: nothing to sort";
}

TEST(PlaylistSort, ShuffleGivesEveryEntryOnceAndFollowsTheRandomSource) {
  PlaylistModel list = listOf(std::vector<std::string>(50, "t"));
  std::mt19937 source(3);
  shufflePlaylist(list, [&](std::uint32_t bound) { return static_cast<std::uint32_t>(source() % bound); });
  std::vector<std::uint32_t> got = places(list);
  std::vector<std::uint32_t> sorted = got;
  std::sort(sorted.begin(), sorted.end());
  for (std::uint32_t i = 0; i < 50; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(got, sorted) << "50 entries in a fixed random order are not left as they were";
  // A source that always answers its highest number walks every entry one place back.
  PlaylistModel two = listOf({"a", "b", "c"});
  shufflePlaylist(two, [](std::uint32_t bound) { return bound - 1; });
  EXPECT_EQ(places(two), (std::vector<std::uint32_t>{0, 1, 2}));
  shufflePlaylist(two, [](std::uint32_t) { return 0u; });
  EXPECT_EQ(places(two), (std::vector<std::uint32_t>{1, 2, 0}));
}

TEST(PlaylistModelOrder, ReorderRefusesAnythingButAPermutation) {
  PlaylistModel list = listOf({"a", "b", "c"});
  EXPECT_FALSE(list.reorder({0, 1}));
  EXPECT_FALSE(list.reorder({0, 0, 1}));
  EXPECT_FALSE(list.reorder({0, 1, 3}));
  EXPECT_EQ(places(list), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_TRUE(list.reorder({2, 0, 1}));
  EXPECT_EQ(places(list), (std::vector<std::uint32_t>{2, 0, 1}));
}

TEST(PlaylistModelOrder, ChangesMarkTheListModifiedUntilItsFileIsWritten) {
  PlaylistModel list;
  EXPECT_FALSE(list.modified());
  list.append(makePlaylistEntry("C:\\a.mp3", "a"));
  EXPECT_TRUE(list.modified());
  list.markUnmodified();
  EXPECT_FALSE(list.removeEntry(5));
  EXPECT_EQ(list.moveEntryUp(0), 0);
  EXPECT_FALSE(list.modified()) << "commands that change nothing leave it";
  list.setCurrentPlaylistPath("C:\\Lists\\new.m3u");
  EXPECT_TRUE(list.modified()) << "a new file does not hold the list yet";
}

TEST(PlaylistText, TotalLineSwitchesToHoursAtExactlyOneHour) {
  struct Case {
    std::size_t count;
    std::uint64_t ms;
    const char* text;
  } cases[] = {
      {0, 0, "0 Tracks    Total Length 0:00"},
      {3, 3599999, "3 Tracks    Total Length 59:59"},
      {1, 3600000, "1 Tracks    Total Length 1:00:00"},
      {2, 3600000 + 61000 + 999, "2 Tracks    Total Length 1:01:01"},
      // 20,000 tracks of four minutes pass 2^32 ms: the total does not wrap.
      {20000, 20000ull * 240000, "20000 Tracks    Total Length 1333:20:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(totalLineText(c.count, c.ms), c.text) << c.ms;
}

TEST(PlaylistText, RowsNamesAndSuggestedFileNames) {
  EXPECT_EQ(playlistRowText(0, makePlaylistEntry("C:\\a.mp3", "Art - Song", 59999)), " 1.  Art - Song   [0:59]");
  EXPECT_EQ(playlistRowText(99, makePlaylistEntry("C:\\a.mp3", "x", 3600000)), "100.  x   [60:00]");
  EXPECT_EQ(playlistShownName(""), "[Untitled]");
  EXPECT_EQ(playlistShownName("C:\\Lists\\Road Trip.m3u"), "Road Trip");
  EXPECT_EQ(playlistShownName("C:\\Lists.d\\noext"), "noext");
  EXPECT_EQ(suggestedPlaylistName("AC/DC", "Back: In Black?"), "AC-DC - Back; In Black\xBF");
  EXPECT_EQ(suggestedPlaylistName("Artist", "Vol. 2..."), "Artist - Vol. 2");
  EXPECT_EQ(suggestedPlaylistName("Artist", ""), "Artist");
  EXPECT_EQ(suggestedPlaylistName("", ""), "");
}

TEST(PlaylistCommandLine, MarkersAndTheirPaths) {
  struct Case {
    const char* line;
    PlaylistStart::Kind kind;
    const char* path;
  } cases[] = {
      {"", PlaylistStart::kCurrent, ""},
      {"something else", PlaylistStart::kCurrent, ""},
      {"<edit>C:\\Lists\\a b.m3u", PlaylistStart::kEdit, "C:\\Lists\\a b.m3u"},
      {"<edit> \"C:\\Lists\\a b.pls\" ", PlaylistStart::kEdit, "C:\\Lists\\a b.pls"},
      {"\"<edit>C:\\Lists\\a b.m3u\"", PlaylistStart::kEdit, "C:\\Lists\\a b.m3u"},  // the shell quoted it whole
      {"<passfiles>C:\\Temp\\pf.tmp", PlaylistStart::kPassFiles, "C:\\Temp\\pf.tmp"},
      {"<edit>C:\\odd<passfiles>name.m3u", PlaylistStart::kEdit, "C:\\odd<passfiles>name.m3u"},
      {"<passfiles>", PlaylistStart::kPassFiles, ""},
  };
  for (const Case& c : cases) {
    const PlaylistStart start = parsePlaylistCommandLine(c.line);
    EXPECT_EQ(start.kind, c.kind) << c.line;
    EXPECT_EQ(start.path, c.path) << c.line;
  }
}

TEST(PlaylistCommandLine, PassedFileRecords) {
  std::string bytes(3 * kPassedRecordBytes, '\0');
  bytes.replace(0, 8, "C:\\a.mp3");
  // record 2 is empty and skipped; record 3 has no NUL at all
  bytes.replace(2 * kPassedRecordBytes, kPassedRecordBytes, std::string(kPassedRecordBytes, 'x'));
  std::vector<std::string> paths = passedFilePaths(bytes + "C:\\partial");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "C:\\a.mp3");
  EXPECT_EQ(paths[1], std::string(kPassedRecordBytes - 1, 'x'));
  EXPECT_TRUE(passedFilePaths("").empty());
  EXPECT_TRUE(passedFilePaths(std::string(259, 'y')).empty()) << "a file shorter than one record names nothing";
}

}  // namespace
}  // namespace orvane
