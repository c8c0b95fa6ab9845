#include "editor/export/portable/export_document.h"

#include <gtest/gtest.h>

#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::makeTrack;

std::vector<const TrackRecord*> pointers(const std::vector<TrackRecord>& tracks) {
  std::vector<const TrackRecord*> out;
  for (const TrackRecord& t : tracks) out.push_back(&t);
  return out;
}

std::vector<TrackRecord> sample() {
  std::vector<TrackRecord> tracks = {
      makeTrack({.artist = "", .title = "Loose", .album = "", .trackNumber = 1}),
      makeTrack({.artist = "Amy", .title = "One", .album = "First", .trackNumber = 1}),
      makeTrack({.artist = "amy", .title = "Two", .album = "first", .trackNumber = 2}),
      makeTrack({.artist = "Amy", .title = "Three", .album = "Second", .trackNumber = 1}),
      makeTrack({.artist = "Bob", .title = "Four", .album = "Second", .trackNumber = 12}),
  };
  tracks[1].lengthMs = 61'999;
  tracks[1].fileSize = 3 * 1024 * 1024;
  tracks[2].lengthMs = 3'600'500;
  tracks[2].fileSize = 512 * 1024;
  return tracks;
}

TEST(ExportDocument, TotalsCountWholeSecondsPerTrack) {
  const std::vector<TrackRecord> tracks = sample();
  const ExportTotals totals = exportTotals(pointers(tracks), "Home", nullptr);
  EXPECT_EQ(totals.lengthText, "1 hours 1 minutes");  // 61 + 3600 seconds
  EXPECT_EQ(totals.sizeText, "3.50 MB");
  EXPECT_EQ(totals.trackCount, 5u);
  EXPECT_EQ(exportTotals({}, "", nullptr).lengthText, "0 seconds");
  EXPECT_EQ(exportTotals({}, "", nullptr).sizeText, "0 bytes");
}

TEST(ExportDocument, TitlesWhereArtistOrAlbumChangeIgnoringCase) {
  const std::vector<TrackRecord> tracks = sample();
  ExportSettings s;
  s.top = "[mmc] has [track count][ret]";
  s.layout = "[track number xx] [title]";
  s.bottom = "end";
  s.beforeArtist = "== ";
  s.afterArtist = " ==";
  s.beforeAlbum = "[tab]";
  const ExportTotals totals = exportTotals(pointers(tracks), "Home", nullptr);
  EXPECT_EQ(exportText(s, totals, pointers(tracks)),
            "Home has 5\r\n"
            "01 Loose\r\n"  // an empty artist at the start has no title; nor an empty album
            "== Amy ==\r\n\tFirst\r\n01 One\r\n02 Two\r\n"
            "\tSecond\r\n01 Three\r\n"
            "== Bob ==\r\n\tSecond\r\n12 Four\r\n"  // a new artist brings its album title again
            "end");
  s.artistTitles = false;
  s.html = true;
  s.top.clear();
  s.bottom.clear();
  EXPECT_EQ(exportText(s, totals, pointers(tracks)),
            "01 Loose<br>\r\n"
            "&nbsp;&nbsp;&nbsp;First<br>\r\n01 One<br>\r\n02 Two<br>\r\n"
            "&nbsp;&nbsp;&nbsp;Second<br>\r\n01 Three<br>\r\n12 Four<br>\r\n");
}

TEST(ExportDocument, ALayoutThatExpandsToNothingAddsNoLine) {
  const std::vector<TrackRecord> tracks = {makeTrack({.artist = "A"}), makeTrack({.artist = "B", .year = 2000})};
  ExportSettings s;
  s.artistTitles = s.albumTitles = false;
  s.layout = "[year]\r\n";  // a typed line break is no [ret]
  EXPECT_EQ(exportText(s, exportTotals(pointers(tracks), "", nullptr), pointers(tracks)), "2000\r\n");
}

TEST(ExportDocument, DefaultsOnlyWhenTheStoredLayoutIsEmpty) {
  ExportSettings s;
  s.fillDefaultsWhenEmpty();
  EXPECT_EQ(s.layout, kDefaultLayout);
  EXPECT_EQ(s.top, kDefaultTop);
  EXPECT_EQ(s.beforeArtist, "[ret]");
  EXPECT_EQ(s.beforeAlbum, "[tab]");
  ExportSettings mine;
  mine.layout = "[title]";
  mine.fillDefaultsWhenEmpty();
  EXPECT_EQ(mine.top, "");
  EXPECT_EQ(mine.beforeArtist, "");
  // The default top text: its typed line breaks vanish, its [ret]s break the lines.
  const std::vector<TrackRecord> none;
  s.artistTitles = s.albumTitles = false;
  EXPECT_EQ(exportText(s, exportTotals(pointers(none), "Mine", nullptr), pointers(none)),
            "Mines Music Collection\r\n\r\nContaining 0 tracks (0 bytes)\r\nTotal Length: 0 seconds\r\n\r\n");
}

ExportSettings everyField() {
  ExportSettings s;
  s.layout = "L";
  s.top = "T\r\nT";
  s.bottom = "B";
  s.artistTitles = false;
  s.beforeArtist = "ba";
  s.afterArtist = "aa";
  s.albumTitles = true;
  s.beforeAlbum = "bl";
  s.afterAlbum = "al";
  s.toClipboard = true;
  s.html = true;
  return s;
}

bool same(const ExportSettings& a, const ExportSettings& b) {
  return a.layout == b.layout && a.top == b.top && a.bottom == b.bottom && a.artistTitles == b.artistTitles &&
         a.beforeArtist == b.beforeArtist && a.afterArtist == b.afterArtist && a.albumTitles == b.albumTitles &&
         a.beforeAlbum == b.beforeAlbum && a.afterAlbum == b.afterAlbum && a.toClipboard == b.toClipboard &&
         a.html == b.html;
}

TEST(ExportPreset, RoundTripsEveryFieldInItsLayout) {
  const ExportSettings s = everyField();
  const std::vector<std::uint8_t> bytes = presetBytes(s);
  const std::vector<std::uint8_t> expected = {
      2, 0, 0, 0, 'L', 0,  5, 0, 0, 0, 'T', '\r', '\n', 'T', 0, 2, 0, 0, 0, 'B', 0, 0,
      3, 0, 0, 0, 'b', 'a', 0, 3, 0, 0, 0, 'a', 'a', 0, 1,
      3, 0, 0, 0, 'b', 'l', 0, 3, 0, 0, 0, 'a', 'l', 0, 1, 1};
  EXPECT_EQ(bytes, expected);
  const auto back = readPreset(bytes.data(), bytes.size());
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(same(*back, s));
}

TEST(ExportPreset, ABadPresetIsRefusedWhole) {
  const std::vector<std::uint8_t> good = presetBytes(everyField());
  ExportSettings longLayout = everyField();
  longLayout.layout.assign(kLayoutLimit - 1, 'x');
  const std::vector<std::uint8_t> widest = presetBytes(longLayout);
  struct Case {
    const char* why;
    std::vector<std::uint8_t> bytes;
    bool accepted;
  } cases[] = {
      {"the widest layout the field holds", widest, true},
      {"a layout one past its limit", [&] {
         std::vector<std::uint8_t> b = widest;
         b[0] = static_cast<std::uint8_t>((kLayoutLimit + 1) & 0xFF);
         b[1] = static_cast<std::uint8_t>((kLayoutLimit + 1) >> 8);
         b.insert(b.begin() + 4, 'x');
         return b;
       }(), false},
      {"a length of four thousand million", [&] {
         std::vector<std::uint8_t> b = good;
         b[0] = b[1] = b[2] = b[3] = 0xFF;
         return b;
       }(), false},
      {"a text of the limit without its NUL", [&] {
         std::vector<std::uint8_t> b = widest;
         b[4 + kLayoutLimit - 1] = 'x';
         return b;
       }(), false},
      {"a title text past 260", [&] {
         ExportSettings s = everyField();
         s.beforeAlbum.assign(300, 'y');
         std::vector<std::uint8_t> b = presetBytes(s);  // the writer cuts it ...
         return b;
       }(), true},
      {"ends before the HTML byte", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false},
      {"ends inside a text", std::vector<std::uint8_t>(good.begin(), good.begin() + 12), false},
      {"empty", {}, false},
      {"trailing bytes are ignored", [&] {
         std::vector<std::uint8_t> b = good;
         b.push_back(9);
         return b;
       }(), true},
  };
  for (const Case& c : cases) EXPECT_EQ(readPreset(c.bytes.data(), c.bytes.size()).has_value(), c.accepted) << c.why;
  ExportSettings tooLong = everyField();
  tooLong.beforeAlbum.assign(300, 'y');
  const std::vector<std::uint8_t> cut = presetBytes(tooLong);
  EXPECT_EQ(readPreset(cut.data(), cut.size())->beforeAlbum.size(), kTitleTextLimit - 1)
      << "... to what its field holds";
}

}  // namespace
}  // namespace orvane
