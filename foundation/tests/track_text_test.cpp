#include "foundation/portable/track_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

TrackRecord recordWith(const char* artist, const char* title, const char* path) {
  TrackRecord record{};
  copyBounded(record.artist, artist);
  copyBounded(record.title, title);
  copyBounded(record.path, path);
  return record;
}

TEST(DisplayName, ArtistTitleOrPath) {
  struct Case {
    const char* artist;
    const char* title;
    const char* path;
    const char* expected;
  } cases[] = {
      {"Nina", "Song", "c:\\a.mp3", "Nina - Song"},
      {"", "Song", "c:\\a.mp3", "Song"},
      {"", "", "c:\\a.mp3", "c:\\a.mp3"},
      {"Nina", "", "c:\\a.mp3", "Nina - "},  // an artist alone still forms the pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayName(recordWith(c.artist, c.title, c.path)), c.expected) << c.artist << "|" << c.title;
  }
}

TEST(DisplayName, FieldWithoutTerminatorEndsAtItsWidth) {
  TrackRecord record{};
  std::memset(record.artist, 'a', sizeof record.artist);
  std::memset(record.title, 't', sizeof record.title);  // runs into album without a NUL
  std::memset(record.album, 'x', sizeof record.album);
  EXPECT_EQ(displayName(record), std::string(100, 'a') + " - " + std::string(100, 't'));
}

TEST(PreferenceText, HalfStarSteps) {
  const char* expected[] = {"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
  for (int p = 0; p < 10; ++p) EXPECT_EQ(preferenceText(static_cast<std::uint8_t>(p)), expected[p]) << p;
}

TEST(VolumeBoostText, DecibelsOrAuto) {
  struct Case {
    std::int16_t boost;
    const char* expected;
  } cases[] = {{600, "2 dB"}, {400, "-2 dB"}, {500, "0 dB"}, {4000, "Auto [Yet to set]"},
               {525, "0 dB"}, {1000, "10 dB"}, {1, "-9 dB"}};
  for (const Case& c : cases) EXPECT_EQ(volumeBoostText(c.boost), c.expected) << c.boost;
}

}  // namespace
}  // namespace orvane
