#include "menu/portable/multiplayer_display.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

TrackRecord track(const char* artist, const char* title, const char* path) {
  TrackRecord t{};
  copyBounded(t.artist, artist);
  copyBounded(t.title, title);
  copyBounded(t.path, path);
  return t;
}

TEST(MultiplayerTexts, TheTitleLine) {
  struct Case {
    TrackRecord record;
    const char* line;
  } cases[] = {
      {track("Nina Vale", "Harbour", "C:\\m\\a.mp3"), "Nina Vale - Harbour"},
      {track("", "Harbour", "C:\\m\\a.mp3"), "Harbour"},
      {track("Nina Vale", "", "C:\\m\\a.mp3"), "Nina Vale - "},
      {track("", "", "C:\\m\\a.mp3"), "C:\\m\\a.mp3"},
      {track("", "", ""), "Not Playing"},
  };
  for (const Case& c : cases) EXPECT_EQ(trackDisplayTexts(c.record).title, c.line);

  // A path that fills its whole field, unterminated, gives a line of 259 characters.
  TrackRecord full{};
  std::memset(full.path, 'p', sizeof(full.path));
  EXPECT_EQ(trackDisplayTexts(full).title, std::string(259, 'p'));
}

TEST(MultiplayerTexts, ChannelsRateAndBitRate) {
  struct Case {
    std::uint8_t channels;
    std::uint32_t rate;
    std::int16_t kbps;
    const char *channelText, *rateText, *bitText;
  } cases[] = {
      {0, 0, 0, "", "", ""},
      {1, 44100, 128, "Mono", "44.1 KHz", "128 kbps"},
      {2, 48000, 320, "Stereo", "48.0 KHz", "320 kbps"},
      {6, 22050, 1, "Stereo", "22.1 KHz", "1 kbps"},
  };
  for (const Case& c : cases) {
    TrackRecord t = track("a", "b", "c");
    t.channels = c.channels;
    t.sampleRate = c.rate;
    t.bitrateKbps = c.kbps;
    const TrackDisplayTexts texts = trackDisplayTexts(t);
    EXPECT_EQ(texts.channels, c.channelText);
    EXPECT_EQ(texts.sampleRate, c.rateText);
    EXPECT_EQ(texts.bitRate, c.bitText);
  }
}

TEST(MultiplayerTexts, PlayTimes) {
  EXPECT_EQ(playTimeText(0), "0:00");
  EXPECT_EQ(playTimeText(59999), "0:59");
  EXPECT_EQ(playTimeText(61000), "1:01");
  EXPECT_EQ(playTimeText(3600000), "60:00");
}

TEST(MultiplayerSeek, DragEndsGiveZeroAndHundredAndTheMarkerFollows) {
  constexpr int w = 11;
  EXPECT_EQ(multiDragPercent(-500, w), 0);
  EXPECT_EQ(multiDragPercent(77, w), 0);
  EXPECT_EQ(multiDragPercent(349, w), 100);
  EXPECT_EQ(multiDragPercent(5000, w), 100);
  EXPECT_EQ(multiDragPercent(75 + w / 2 + (275 - w) / 2, w), 50);

  EXPECT_EQ(multiMarkerLeft(0, w), 75);
  EXPECT_EQ(multiMarkerLeft(100, w), 278 - w + 75);
  EXPECT_EQ(multiMarkerLeft(250, w), 278 - w + 75) << "held at 100";
  EXPECT_EQ(multiPlayedPercent(30000, 0), 0) << "an unknown length puts the marker at the left";
  EXPECT_EQ(multiPlayedPercent(30000, 60000), 50);
  EXPECT_EQ(multiPlayedPercent(4000000000u, 4000000000u), 100) << "no 32-bit overflow on long tracks";

  struct Press {
    int x, y;
    bool starts;
  } presses[] = {{77, 39, true}, {349, 52, true}, {76, 45, false}, {350, 45, false}, {200, 38, false},
                 {200, 53, false}};
  for (const Press& p : presses) EXPECT_EQ(inMultiSeekBar(p.x, p.y), p.starts) << p.x << "," << p.y;
}

TEST(MultiplayerMarquee, ASecondCopyFollowsAndTakesOver) {
  Marquee m;
  const int width = 200;
  // The first copy moves a pixel per drawing; its right end passes 130 after 71 moves.
  for (int i = 0; i < 70; ++i) m.advance(width);
  EXPECT_EQ(m.first, -70);
  EXPECT_FALSE(m.hasSecond);
  m.advance(width);
  EXPECT_TRUE(m.hasSecond);
  EXPECT_EQ(m.second, kMarqueeWidth);
  // The first copy leaves the strip when its right end reaches 0: the second takes its place.
  while (m.first + width > 1) m.advance(width);
  const int secondBefore = m.second;
  m.advance(width);
  EXPECT_FALSE(m.hasSecond);
  EXPECT_EQ(m.first, secondBefore - 1);
}

TEST(MultiplayerMarquee, AShortTitleGetsItsSecondCopyAtOnceAndANewTrackCancelsIt) {
  Marquee m;
  m.advance(50);
  EXPECT_TRUE(m.hasSecond) << "50 - 1 is already left of 130";
  m.cancelSecond();
  EXPECT_FALSE(m.hasSecond);
}

}  // namespace
}  // namespace orvane
