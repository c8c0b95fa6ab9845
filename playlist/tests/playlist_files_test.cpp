#include "playlist/playlist_files.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/standard_paths.h"
#include "testing/win32/test_support.h"

namespace orvane {
namespace {

using testing::CleanSettings;
using testing::TempFolder;

std::string fileText(const std::string& path) {
  auto bytes = testing::readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(PlaylistFiles, SaveReplacesTheFileAndLoadReadsItBack) {
  TempFolder folder;
  const std::string path = folder.file("list.pls");
  ASSERT_TRUE(testing::writeFileBytes(path, "old content that is longer than the new one", 44));
  const std::vector<PlaylistEntry> entries = {makePlaylistEntry(folder.file("Sub\\a.mp3"), "A", 2000)};
  ASSERT_TRUE(savePlaylistFile(path.c_str(), entries));
  EXPECT_EQ(fileText(path),
            "[playlist]\r\nFile1=Sub\\a.mp3\r\nTitle1=A\r\nLength1=2\r\nNumberOfEntries=1\r\nVersion=2\r\n");
  auto back = loadPlaylistFile(path.c_str());
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].pathText(), folder.file("Sub\\a.mp3"));
  EXPECT_EQ(back[0].lengthMs, 2000u);
}

TEST(PlaylistFiles, FailuresAreSilentAndChangeNothing) {
  TempFolder folder;
  EXPECT_TRUE(loadPlaylistFile(folder.file("missing.m3u").c_str()).empty());
  EXPECT_FALSE(savePlaylistFile(folder.file("no such folder\\x.m3u").c_str(), {makePlaylistEntry("C:\\a.mp3", "a")}));
}

TEST(PlaylistFiles, AnUntitledPlaylistUsesTheUsersDefaultFile) {
  TempFolder folder;
  CleanSettings clean(folder.path());
  PlaylistModel playlist;
  playlist.append(makePlaylistEntry(folder.file("x.mp3"), "X", 0));
  ASSERT_TRUE(savePlaylist(playlist));
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  EXPECT_EQ(playlistFileOf(playlist), defaultFile);
  EXPECT_EQ(fileText(defaultFile), "#EXTM3U\r\n#EXTINF:0,X\r\nx.mp3\r\n");

  PlaylistModel reloaded;
  reloaded.append(makePlaylistEntry("C:\\stale.mp3", "stale"));
  loadPlaylist(reloaded);
  ASSERT_EQ(reloaded.size(), 1u);
  EXPECT_EQ(reloaded.at(0).pathText(), folder.file("x.mp3"));
}

}  // namespace
}  // namespace orvane
