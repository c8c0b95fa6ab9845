#include "playlist/portable/playlist_model.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

std::string order(const PlaylistModel& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += std::string(list.at(i).titleText()) + " ";
  return out;
}

TEST(PlaylistModel, AddedFilesOfOneAlbumComeOutInTrackOrderAheadOfUnnumbered) {
  PlaylistModel list;
  list.addMusicFile(makePlaylistEntry("C:\\x.mp3", "x", 0, 0));
  list.addMusicFile(makePlaylistEntry("C:\\3.mp3", "3", 0, 3));
  list.addMusicFile(makePlaylistEntry("C:\\1.mp3", "1", 0, 1));
  list.addMusicFile(makePlaylistEntry("C:\\y.mp3", "y", 0, 0));
  EXPECT_EQ(list.addMusicFile(makePlaylistEntry("C:\\2.mp3", "2", 0, 2)), 1u);
  EXPECT_EQ(order(list), "1 2 3 x y ");
  // Unnumbered entries count as 10000, so a greater number goes behind them.
  list.addMusicFile(makePlaylistEntry("C:\\9.mp3", "9", 0, 20000));
  EXPECT_EQ(order(list), "1 2 3 x y 9 ");
}

TEST(PlaylistModel, RemoveAndMoveIgnoreWhatLiesOutside) {
  PlaylistModel list;
  for (const char* t : {"a", "b", "c"}) list.append(makePlaylistEntry(std::string("C:\\") + t, t));
  EXPECT_FALSE(list.removeEntry(-1));
  EXPECT_FALSE(list.removeEntry(3));
  EXPECT_EQ(list.moveEntryUp(0), 0);
  EXPECT_EQ(list.moveEntryDown(2), 2);
  EXPECT_EQ(list.moveEntryUp(-1), -1);
  EXPECT_EQ(order(list), "a b c ");
  EXPECT_EQ(list.moveEntryDown(0), 1);
  EXPECT_EQ(order(list), "b a c ");
  EXPECT_EQ(list.moveEntryUp(2), 1);
  EXPECT_EQ(order(list), "b c a ");
  EXPECT_TRUE(list.removeEntry(1));
  EXPECT_EQ(order(list), "b a ");
}

TEST(PlaylistModel, TitlesOfAddedFilesAndTheBoundedPath) {
  EXPECT_EQ(entryTitleFor("Art", "Song", "C:\\a.mp3"), "Art - Song");
  EXPECT_EQ(entryTitleFor("", "Song", "C:\\a.mp3"), "Song");
  EXPECT_EQ(entryTitleFor("", "", "C:\\a.mp3"), "C:\\a.mp3");
  PlaylistModel list;
  list.setCurrentPlaylistPath(std::string(400, 'p'));
  EXPECT_EQ(list.currentPlaylistPath().size(), kEntryPathChars - 1);
}

}  // namespace
}  // namespace orvane
