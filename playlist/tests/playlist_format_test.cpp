#include "playlist/portable/playlist_format.h"
#include "playlist/portable/playlist_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

struct Expected {
  std::string path;
  std::string title;
  std::uint32_t lengthMs;
};

void expectEntries(const std::vector<PlaylistEntry>& got, const std::vector<Expected>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].pathText(), want[i].path) << what << " entry " << i;
    EXPECT_EQ(got[i].titleText(), want[i].title) << what << " entry " << i;
    EXPECT_EQ(got[i].lengthMs, want[i].lengthMs) << what << " entry " << i;
  }
}

TEST(PlaylistPaths, StoredFormAgainstThePlaylistFolder) {
  struct Case {
    const char* folder;
    const char* path;
    const char* stored;
    const char* shows;
  } cases[] = {
      {"C:\\Lists\\", "C:\\Lists\\Sub\\a.mp3", "Sub\\a.mp3", "inside the folder: relative"},
      {"C:\\Lists\\", "C:\\Lists\\a.mp3", "a.mp3", "in the folder itself"},
      {"C:\\Lists\\", "C:\\Music\\a.mp3", "\\Music\\a.mp3", "same drive: drive-relative"},
      {"C:\\Lists\\", "D:\\a.mp3", "D:\\a.mp3", "other drive: whole"},
      {"C:\\Lists\\", "c:\\Music\\a.mp3", "c:\\Music\\a.mp3", "drive letter differs in case: whole"},
      {"C:\\Lists\\", "C:\\lists\\a.mp3", "\\lists\\a.mp3", "folder compared case-sensitively"},
      {"\\\\srv\\lists\\", "\\\\srv\\music\\a.mp3", "\\\\srv\\music\\a.mp3", "network path: whole"},
      {"C:\\Lists\\", "\\\\srv\\a.mp3", "\\\\srv\\a.mp3", "network path on a drive playlist"},
      {"C:\\Lists\\", "Cool.mp3", "Cool.mp3", "no backslash at all is kept, not emptied"},
      {"", "C:\\a.mp3", "C:\\a.mp3", "playlist without folder"},
  };
  for (const Case& c : cases) EXPECT_EQ(storedForm(c.path, c.folder), c.stored) << c.shows;
}

TEST(PlaylistPaths, FullFormOfWhatWasRead) {
  struct Case {
    const char* folder;
    const char* entry;
    const char* full;
    const char* shows;
  } cases[] = {
      {"C:\\Lists\\", "Sub\\a.mp3", "C:\\Lists\\Sub\\a.mp3", "relative"},
      {"C:\\Lists\\", "\\Music\\a.mp3", "C:\\Music\\a.mp3", "drive-relative gets the drive"},
      {"C:\\Lists\\", "D:\\a.mp3", "D:\\a.mp3", "drive path unchanged"},
      {"C:\\Lists\\", "\\\\srv\\a.mp3", "\\\\srv\\a.mp3", "network path unchanged"},
      {"C:\\Lists\\", "..\\a.mp3", "C:\\Lists\\..\\a.mp3", "dots are not resolved"},
      {"C:\\Lists\\", "A\\song.mp3", "C:\\Lists\\A\\song.mp3", "a one-letter folder is relative too"},
      {"C:\\Lists\\", ".\\song.mp3", "C:\\Lists\\.\\song.mp3", "a dot folder is joined and kept as written"},
      {"C:\\Lists\\", ".\\..\\.\\..\\x\\good.ogg", "C:\\Lists\\.\\..\\.\\..\\x\\good.ogg", "dots anywhere are joined"},
      {"C:\\Lists\\", "\\\\?\\C:\\a.mp3", "\\\\?\\C:\\a.mp3", "a long-path prefix is a full path"},
      {"C:\\Lists\\", "c:a.mp3", "c:a.mp3", "a drive is kept"},
      {"\\\\srv\\share\\lists\\", "\\a.mp3", "\\\\srv\\share\\a.mp3", "network playlist: the share is the drive"},
      {"\\\\srv\\share\\", "a.mp3", "\\\\srv\\share\\a.mp3", "network playlist: relative"},
      {"", "a.mp3", "a.mp3", "playlist without folder"},
  };
  for (const Case& c : cases) EXPECT_EQ(fullForm(c.entry, c.folder), c.full) << c.shows;
}

TEST(PlaylistPaths, FormatByName) {
  EXPECT_EQ(formatForLoadAndSave("C:\\x\\list.m3u"), PlaylistFormat::kM3u);
  EXPECT_EQ(formatForLoadAndSave("C:\\x\\list.M3U"), PlaylistFormat::kM3u);
  EXPECT_EQ(formatForLoadAndSave("C:\\x\\list.txt"), PlaylistFormat::kPls);
  EXPECT_EQ(formatForLoadAndSave("C:\\x.m3u\\list"), PlaylistFormat::kPls);
  EXPECT_EQ(formatForEntryLookup("C:\\x\\list.PLS"), PlaylistFormat::kPls);
  EXPECT_EQ(formatForEntryLookup("C:\\x\\list.txt"), PlaylistFormat::kM3u);
}

TEST(PlaylistPaths, APathNamesAPlaylistByItsExtensionAlone) {
  const struct {
    const char* path;
    std::optional<PlaylistFormat> format;
  } cases[] = {
      {"C:\\a.m3u", PlaylistFormat::kM3u}, {"C:\\a.M3U", PlaylistFormat::kM3u}, {"list.Pls", PlaylistFormat::kPls},
      {"C:\\a.mp3", std::nullopt},         {"C:\\a.m3u\\b", std::nullopt},       {"", std::nullopt},
      {"C:\\a.m3u8", std::nullopt},        {"C:\\a.m3u.mp3", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(playlistFormatOf(c.path), c.format) << c.path;
    EXPECT_EQ(isPlaylistPath(c.path), c.format.has_value()) << c.path;
  }
  EXPECT_EQ(titleFromPath("C:\\a.b\\Song.live.mp3"), "Song.live");
  EXPECT_EQ(titleFromPath("C:\\a.b\\Song"), "Song");
}

TEST(PlaylistWrite, EmptyPlaylists) {
  EXPECT_EQ(writePlaylist({}, "C:\\Lists\\x.pls"), "[playlist]\r\nNumberOfEntries=0\r\nVersion=2\r\n");
  EXPECT_EQ(writePlaylist({}, "C:\\Lists\\x.m3u"), "#EXTM3U\r\n");
}

TEST(PlaylistWrite, ExactLinesOfBothFormats) {
  std::vector<PlaylistEntry> entries = {makePlaylistEntry("C:\\Lists\\Sub\\a.mp3", "A - One", 59999),
                                        makePlaylistEntry("D:\\b.mp3", "Two", 0)};
  EXPECT_EQ(writePlaylist(entries, "C:\\Lists\\x.m3u"),
            "#EXTM3U\r\n#EXTINF:59,A - One\r\nSub\\a.mp3\r\n#EXTINF:0,Two\r\nD:\\b.mp3\r\n");
  EXPECT_EQ(writePlaylist(entries, "C:\\Lists\\x.pls"),
            "[playlist]\r\nFile1=Sub\\a.mp3\r\nTitle1=A - One\r\nLength1=59\r\n"
            "File2=D:\\b.mp3\r\nTitle2=Two\r\nLength2=0\r\nNumberOfEntries=2\r\nVersion=2\r\n");
}

TEST(PlaylistWrite, RoundTripKeepsPathsTitlesAndWholeSeconds) {
  std::vector<PlaylistEntry> entries = {
      makePlaylistEntry("C:\\Lists\\Sub\\a.mp3", "Relative", 59999),
      makePlaylistEntry("C:\\Music\\a.mp3", "Drive-relative", 1000),
      makePlaylistEntry("D:\\a.mp3", "Other drive", 0),
      makePlaylistEntry("c:\\Music\\b.mp3", "Lower-case drive", 61000),
      makePlaylistEntry("\\\\srv\\share\\c.mp3", "Network", 5),
  };
  const std::vector<Expected> back = {{"C:\\Lists\\Sub\\a.mp3", "Relative", 59000},
                                      {"C:\\Music\\a.mp3", "Drive-relative", 1000},
                                      {"D:\\a.mp3", "Other drive", 0},
                                      {"c:\\Music\\b.mp3", "Lower-case drive", 61000},
                                      {"\\\\srv\\share\\c.mp3", "Network", 0}};
  for (const char* name : {"C:\\Lists\\list.m3u", "C:\\Lists\\list.M3U", "C:\\Lists\\list.pls", "C:\\Lists\\list.txt"}) {
    const std::string text = writePlaylist(entries, name);
    const bool m3u = formatForLoadAndSave(name) == PlaylistFormat::kM3u;
    EXPECT_EQ(text.rfind(m3u ? "#EXTM3U\r\n" : "[playlist]\r\n", 0), 0u) << name;
    expectEntries(readPlaylist(text, name), back, name);
  }
}

TEST(PlaylistRead, M3uCases) {
  struct Case {
    const char* content;
    std::vector<Expected> entries;
    const char* shows;
  } cases[] = {
      {"#EXTM3U\r\n#EXTINF:12,Artist - Song\r\nSub\\s.mp3\r\n", {{"C:\\L\\Sub\\s.mp3", "Artist - Song", 12000}},
       "an extended entry"},
      {"#EXTINF:12\r\nC:\\a\\Song.mp3\r\n", {{"C:\\a\\Song.mp3", "Song", 12000}},
       "a length without a comma keeps the title empty, so it comes from the file name"},
      {"#EXTINF:5,First\nC:\\x\\1.mp3\nC:\\x\\2.mp3\n", {{"C:\\x\\1.mp3", "First", 5000}, {"C:\\x\\2.mp3", "2", 0}},
       "pending values apply to the next path only"},
      {"\n\n#comment\n#EXTVLCOPT:x\nC:\\a.mp3\n\n", {{"C:\\a.mp3", "a", 0}}, "no header, blanks and other # lines"},
      {"#EXTINF:3,A, B\nC:\\a.mp3", {{"C:\\a.mp3", "A, B", 3000}},
       "title after the first comma; last line without line end"},
      {"#EXTINF: 7,T\nC:\\a.mp3\n", {{"C:\\a.mp3", "T", 7000}}, "leading blanks before the number"},
      {"#EXTINF:x,T\nC:\\a.mp3\n", {{"C:\\a.mp3", "T", 0}}, "no number is 0"},
      {"#EXTINF:-1,T\nC:\\a.mp3\n", {{"C:\\a.mp3", "T", 0}}, "an unknown length is no length"},
      {"#EXTINF:99999999999999999999,T\nC:\\a.mp3\n", {{"C:\\a.mp3", "T", 4294967000u}},
       "a huge length saturates"},
      {"#extinf:5,T\nC:\\a.mp3\n", {{"C:\\a.mp3", "a", 0}}, "the key is case-sensitive"},
      {"#EXTINF:1,A\n#EXTINF:2\nC:\\a.mp3\n", {{"C:\\a.mp3", "A", 2000}},
       "a second #EXTINF without comma keeps the pending title"},
      {"C:\\a.mp3\rC:\\b.mp3\r\n", {{"C:\\a.mp3", "a", 0}, {"C:\\b.mp3", "b", 0}},
       "a CR alone ends a line without eating the next character"},
      {"\\Music\\a.mp3\r\n", {{"C:\\Music\\a.mp3", "a", 0}}, "drive-relative"},
  };
  for (const Case& c : cases) expectEntries(readPlaylist(c.content, "C:\\L\\list.m3u"), c.entries, c.shows);
}

TEST(PlaylistRead, PlsCases) {
  struct Case {
    const char* content;
    std::vector<Expected> entries;
    const char* shows;
  } cases[] = {
      {"[playlist]\r\nFile1=a.mp3\r\nTitle1=One\r\nLength1=61\r\nFile2=D:\\b.mp3\r\nNumberOfEntries=2\r\nVersion=2\r\n",
       {{"C:\\L\\a.mp3", "One", 61000}, {"D:\\b.mp3", "b", 0}}, "an ordinary file"},
      {"File1=a.mp3\nFile2=b.mp3\nFile3=c.mp3",
       {{"C:\\L\\a.mp3", "a", 0}, {"C:\\L\\b.mp3", "b", 0}, {"C:\\L\\c.mp3", "c", 0}},
       "numbered 1..3 without NumberOfEntries reads completely"},
      {"[playlist]\nFile0=z.mp3\nTitle0=Zero\nFile1=a.mp3\nFile2=b.mp3\n",
       {{"C:\\L\\a.mp3", "a", 0}, {"C:\\L\\b.mp3", "b", 0}}, "numbered from 0 loses entry 0"},
      {"[playlist]\nfile1=a.mp3\ntitle1=A\n", {}, "keys are case-sensitive"},
      {"File1=a.mp3\nFile3=c.mp3\n", {{"C:\\L\\a.mp3", "a", 0}}, "a gap stops the numbering"},
      {"File1=a.mp3\nTitle2=B\nFile3=c.mp3\n", {{"C:\\L\\a.mp3", "a", 0}, {"C:\\L\\c.mp3", "c", 0}},
       "a number without a File line gives no entry and the numbering goes on"},
      {"File1=a.mp3\nFile2=b.mp3\nTitle1=Late\n", {{"C:\\L\\a.mp3", "a", 0}, {"C:\\L\\b.mp3", "b", 0}},
       "lines of an entry after a higher entry are lost"},
      {"File1=a.mp3\nLength1=-1\n", {{"C:\\L\\a.mp3", "a", 0}}, "an unknown length is no length"},
      {"File1=\nTitle1=T\nFile2=b.mp3\n", {{"C:\\L\\b.mp3", "b", 0}}, "an empty path gives no entry"},
      {"File1=a.mp3\nFile12=l.mp3\nFile2=b.mp3\n", {{"C:\\L\\a.mp3", "a", 0}, {"C:\\L\\b.mp3", "b", 0}},
       "File12= holds \"2=\": entry 1 ends there, File12 is no File2"},
      {"\n", {}, "a lone line end"},
      {"", {}, "an empty file"},
  };
  for (const Case& c : cases) expectEntries(readPlaylist(c.content, "C:\\L\\list.pls"), c.entries, c.shows);
}

TEST(PlaylistRead, LongLinesAreCutToTheFields) {
  const std::string longName(1500, 'n');
  const std::string longTitle(700, 't');
  auto entries = readPlaylist("#EXTINF:1," + longTitle + "\r\nC:\\" + longName + "\r\n", "C:\\L\\x.m3u");
  // The line reader takes 1000 characters at a time, so the path line splits into two entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].pathText(), ("C:\\" + longName).substr(0, kEntryPathChars - 1));
  EXPECT_EQ(entries[0].titleText(), longTitle.substr(0, kEntryTitleChars - 1));
  EXPECT_EQ(entries[1].pathText(), ("C:\\L\\" + longName).substr(0, kEntryPathChars - 1));

  auto pls = readPlaylist("File1=" + longName.substr(0, 900) + "\nTitle1=" + longTitle + "\n", "C:\\L\\x.pls");
  ASSERT_EQ(pls.size(), 1u);
  EXPECT_EQ(pls[0].pathText().size(), kEntryPathChars - 1);
  EXPECT_EQ(pls[0].titleText().size(), kEntryTitleChars - 1);
}

TEST(PlaylistRead, HostileInputIsReadAsFarAsItIsSound) {
  using namespace std::string_literals;
  struct Case {
    std::string content;
    const char* playlist;
    std::vector<Expected> entries;
    const char* shows;
  } cases[] = {
      {"\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:2,A\r\nC:\\a.mp3\r\n", "C:\\L\\x.m3u", {{"C:\\a.mp3", "A", 2000}},
       "a UTF-8 mark before the header is no path"},
      {"\xEF\xBB\xBF" "File1=a.mp3\n", "C:\\L\\x.pls", {{"C:\\L\\a.mp3", "a", 0}}, "nor before a PLS key"},
      {"C:\\a\0b.mp3\r\n"s, "C:\\L\\x.m3u", {{"C:\\a", "a", 0}}, "a NUL ends the path"},
      {"CON\r\n\\\\.\\PhysicalDrive0\r\n", "C:\\L\\x.m3u",
       {{"C:\\L\\CON", "CON", 0}, {"\\\\.\\PhysicalDrive0", "PhysicalDrive0", 0}},
       "device names are paths like any other: the player's open refuses them"},
      {"..\\..\\..\\x.mp3\n", "C:\\L\\x.m3u", {{"C:\\L\\..\\..\\..\\x.mp3", "x", 0}}, "dots stay as written"},
  };
  for (const Case& c : cases) expectEntries(readPlaylist(c.content, c.playlist), c.entries, c.shows);
  EXPECT_EQ(playlistEntryPath("\xEF\xBB\xBF" "C:\\a.mp3\r\n", "C:\\L\\x.m3u", 1), "C:\\a.mp3")
      << "the queue reads past the mark too";

  std::string big = "#EXTM3U\r\n";
  for (int i = 0; i < 100000; ++i) big += "#EXTINF:1,T" + std::to_string(i) + "\r\nD:\\m\\" + std::to_string(i) + ".mp3\r\n";
  const std::vector<PlaylistEntry> entries = readPlaylist(big, "C:\\L\\big.m3u");
  ASSERT_EQ(entries.size(), 100000u);
  EXPECT_EQ(entries.back().pathText(), "D:\\m\\99999.mp3");
  EXPECT_EQ(entries.back().titleText(), "T99999");
}

TEST(PlaylistEntryPath, NthEntryAsTheQueueTakesIt) {
  const char* m3u = "#EXTM3U\r\n#EXTINF:1,A\r\nSub\\a.mp3\r\n\r\n#x\r\n\\Music\\b.mp3\r\nD:\\c.mp3";
  const char* pls = "[playlist]\nFile2=b.mp3\nFile1=a.mp3\nFile1=again.mp3\nFile3=\nFile4=d.mp3\n";
  struct Case {
    const char* content;
    const char* playlist;
    std::uint64_t n;
    const char* path;
  } cases[] = {
      {m3u, "C:\\L\\x.m3u", 0, ""},
      {m3u, "C:\\L\\x.m3u", 1, "C:\\L\\Sub\\a.mp3"},
      {m3u, "C:\\L\\x.m3u", 2, "C:\\Music\\b.mp3"},
      {m3u, "C:\\L\\x.m3u", 3, "D:\\c.mp3"},
      {m3u, "C:\\L\\x.m3u", 4, ""},
      {m3u, "C:\\L\\x.txt", 2, "C:\\Music\\b.mp3"},  // any other name is read as M3U here
      {pls, "C:\\L\\x.PLS", 1, "C:\\L\\a.mp3"},        // the first File1= line counts
      {pls, "C:\\L\\x.pls", 2, "C:\\L\\b.mp3"},        // no order needed for a look-up
      {pls, "C:\\L\\x.pls", 3, ""},                   // an empty value is no entry
      {pls, "C:\\L\\x.pls", 4, "C:\\L\\d.mp3"},
      {pls, "C:\\L\\x.pls", 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(playlistEntryPath(c.content, c.playlist, c.n), c.path) << c.playlist << " #" << c.n;
}

TEST(PlaylistEntryPath, RemainingEntriesStopAtTheFirstMissingOne) {
  const char* pls = "File1=a.mp3\nFile2=b.mp3\nFile4=d.mp3\n";
  EXPECT_EQ(playlistEntryPathsFrom(pls, "C:\\L\\x.pls", 1), (std::vector<std::string>{"C:\\L\\a.mp3", "C:\\L\\b.mp3"}));
  EXPECT_EQ(playlistEntryPathsFrom(pls, "C:\\L\\x.pls", 4), (std::vector<std::string>{"C:\\L\\d.mp3"}));
  EXPECT_TRUE(playlistEntryPathsFrom(pls, "C:\\L\\x.pls", 0).empty());
  const char* m3u = "a.mp3\nb.mp3\nc.mp3\n";
  EXPECT_EQ(playlistEntryPathsFrom(m3u, "C:\\L\\x.m3u", 2, 1), (std::vector<std::string>{"C:\\L\\b.mp3"}));
  EXPECT_EQ(playlistEntryPathsFrom(m3u, "C:\\L\\x.m3u", 3).size(), 1u);
}

}  // namespace
}  // namespace orvane
