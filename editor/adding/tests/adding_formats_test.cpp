#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/adding/portable/file_drop_list.h"
#include "editor/adding/portable/gathering_rules.h"
#include "editor/adding/portable/hand_over.h"
#include "editor/adding/portable/new_track_defaults.h"

namespace orvane {
namespace {

std::string record(const std::string& path) {
  std::string r(kPathChars, '\0');
  std::memcpy(r.data(), path.data(), std::min(path.size(), kPathChars));
  return r;
}

TEST(HandOverFile, WholeRecordsOnly) {
  std::string bytes = record("C:\\a.mp3") + record("") + record("C:\\b.ogg") + std::string(100, 'x');
  EXPECT_EQ(handOverPaths(bytes), (PathList{"C:\\a.mp3", "C:\\b.ogg"}));
  EXPECT_TRUE(handOverPaths("").empty());
  EXPECT_TRUE(handOverPaths(std::string(kPathChars - 1, 'a')).empty());
}

TEST(HandOverFile, RecordWithoutTerminatorIsCutToFit) {
  PathList paths = handOverPaths(std::string(kPathChars, 'p'));
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].size(), kPathChars - 1);
}

TEST(HandOverQuiet, EachSignalRestartsThePeriod) {
  HandOverQuietPeriod quiet(0);
  EXPECT_FALSE(quiet.over(1500));
  quiet.signalled(1500);
  EXPECT_FALSE(quiet.over(2000));  // 2000 after the first signal is not enough
  EXPECT_FALSE(quiet.over(3499));
  EXPECT_TRUE(quiet.over(3500));
}

TEST(FileDropList, Layout) {
  PathList paths{"C:\\Music\\a.mp3", "", "D:\\b c.flac"};
  std::vector<std::uint8_t> list = fileDropList(paths);
  std::string expected = std::string("\x14\0\0\0", 4) + std::string(16, '\0') + "C:\\Music\\a.mp3" + '\0' +
                         "D:\\b c.flac" + '\0' + '\0';
  EXPECT_EQ(std::string(list.begin(), list.end()), expected) << "ANSI, an empty path left out, a second NUL at the end";
  std::vector<std::uint8_t> empty = fileDropList({});
  EXPECT_EQ(empty.size(), kFileDropHeaderSize + 2) << "an empty list still ends in two NULs";
}

TEST(GatheringRules, RecyclerAndPlaylists) {
  EXPECT_TRUE(isRecyclerFolderName("Recycler"));
  EXPECT_TRUE(isRecyclerFolderName("RECYCLER"));
  EXPECT_FALSE(isRecyclerFolderName("Recycled"));
  EXPECT_TRUE(isDotEntry(".."));
  EXPECT_FALSE(isDotEntry("...x"));
}

TEST(NewTrackDefaults, PreferenceIsStoredPlusOne) {
  const struct {
    std::uint32_t stored;
    std::uint8_t preference;
  } cases[] = {{0, 4}, {1, 0}, {5, 4}, {10, 9}, {11, 9}, {0xFFFFFFFF, 9}};
  for (const auto& c : cases) EXPECT_EQ(defaultPreference(c.stored), c.preference) << c.stored;
}

TEST(NewTrackDefaults, AppliedOverTheTags) {
  TrackRecord record{};
  std::strcpy(record.artist, "Tag Artist");
  std::strcpy(record.album, "Tag Album");
  record.year = 1999;
  record.genreIds[0] = 7;
  record.volumeBoost = 500;
  NewTrackDefaults defaults;
  defaults.storedPreference = 10;
  defaults.album = std::string(150, 'a');  // longer than the field
  defaults.genreIds[0] = 3;
  defaults.genreIds[5] = 9;
  applyNewTrackDefaults(record, defaults);
  EXPECT_STREQ(record.artist, "Tag Artist") << "an empty default keeps the tag";
  EXPECT_EQ(std::strlen(record.album), kTagChars - 1);
  EXPECT_EQ(record.year, 1999);
  EXPECT_EQ(record.preference, 9);
  EXPECT_EQ(record.genreIds[0], 7);
  EXPECT_EQ(record.genreIds[1], 3);
  EXPECT_EQ(record.genreIds[2], 9);
  EXPECT_EQ(record.volumeBoost, 500);

  defaults.year = 2004;
  defaults.autoVolume = true;
  applyNewTrackDefaults(record, defaults);
  EXPECT_EQ(record.year, 2004);
  EXPECT_EQ(record.volumeBoost, kVolumeBoostAuto);
}

TEST(NewTrackDefaults, FullGenreSlotsIgnoreTheDefault) {
  std::uint16_t ids[kMaxGenresPerTrack];
  for (std::size_t i = 0; i < kMaxGenresPerTrack; ++i) ids[i] = static_cast<std::uint16_t>(i + 1);
  EXPECT_FALSE(addGenreId(ids, 99));
  EXPECT_EQ(ids[kMaxGenresPerTrack - 1], kMaxGenresPerTrack);
}

}  // namespace
}  // namespace orvane
