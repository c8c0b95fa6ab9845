#include "playlist/playlist_files.h"

#include <gtest/gtest.h>

#include <string>

#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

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

TEST(PlaylistFiles, APlaylistThatCouldNotBeReadIsNotSavedOver) {
  TempFolder folder;
  const std::string path = folder.file("held.m3u");
  const std::string stored = "#EXTM3U\r\na.mp3\r\nb.mp3\r\n";
  ASSERT_TRUE(testing::writeFileBytes(path, stored.data(), stored.size()));
  PlaylistModel playlist;
  playlist.setCurrentPlaylistPath(path);
  HANDLE holder = ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  loadPlaylist(playlist);
  EXPECT_EQ(playlist.size(), 0u) << "held by another program";
  ::CloseHandle(holder);

  // The user adds to what looks like an empty list; saving it would lose the two entries.
  playlist.append(makePlaylistEntry(folder.file("c.mp3"), "c"));
  EXPECT_FALSE(savePlaylist(playlist));
  EXPECT_EQ(fileText(path), stored);
  EXPECT_TRUE(playlist.modified()) << "the list in memory is unchanged";

  // Read again once let go, it is the user's to save.
  loadPlaylist(playlist);
  ASSERT_EQ(playlist.size(), 2u);
  playlist.append(makePlaylistEntry(folder.file("c.mp3"), "c"));
  EXPECT_TRUE(savePlaylist(playlist));
  EXPECT_EQ(loadPlaylistFile(path.c_str()).size(), 3u);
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

TEST(PlaylistFiles, PlayAndEnqueueHandTheSavedFileToThePlayer) {
  TempFolder folder;
  CleanSettings clean(folder.path());
  commonSet().evtOvAMPRunning.set();  // so that play does not look for a player
  resetPlayNowClock();
  PlaylistModel playlist;
  const std::string path = folder.file("mine.pls");
  playlist.setCurrentPlaylistPath(path);
  playlist.append(makePlaylistEntry(folder.file("a.mp3"), "A"));

  ASSERT_TRUE(enqueuePlaylist(playlist));
  paths::PathBuffer queue;
  paths::queueFile(queue);
  auto blocks = readQueueFile(queue);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(recordPath(blocks[0].record), path);
  EXPECT_EQ(blocks[0].playlistPosition, 0u);
  EXPECT_EQ(loadPlaylistFile(path.c_str()).size(), 1u);

  ASSERT_TRUE(playPlaylist(playlist));
  TrackRecord should{};
  commonSet().OvTrackShouldPlay.get(&should);
  EXPECT_EQ(recordPath(should), path);

  ASSERT_TRUE(newPlaylist(playlist));
  EXPECT_EQ(playlist.size(), 0u);
  EXPECT_TRUE(playlist.currentPlaylistPath().empty());
  const TrackRecord none{};
  commonSet().OvTrackShouldPlay.set(&none);
  commonSet().evtOvAMPRunning.reset();
  commonSet().evtOvPlay.reset();
}

}  // namespace
}  // namespace orvane
