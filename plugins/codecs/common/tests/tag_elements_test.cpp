#include "plugins/codecs/common/portable/tag_elements.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/portable/codec_plugin.h"
#include "plugins/codecs/common/portable/technical_info.h"

namespace orvane::codec {
namespace {

TEST(TagElements, SetReplacesAddsAndRemoves) {
  TagElements tags;
  tags.set("ARTIST", "A");
  tags.add("TXXX", "one");
  tags.add("TXXX", "two");
  tags.set("artist", "B");
  EXPECT_EQ(tags.value("Artist"), "B");
  ASSERT_EQ(tags.items().size(), 3u);
  EXPECT_EQ(tags.items()[0].name, "ARTIST");  // replaced in its place, name as first given
  tags.set("TXXX", "");
  EXPECT_FALSE(tags.has("TXXX"));
  EXPECT_EQ(tags.value("nothing"), "");
}

TEST(TagElements, YearAndTrackNumbers) {
  const std::pair<std::string_view, int> years[] = {{"2004", 2004}, {"2004-05-06", 2004}, {"", 0}, {"abc", 0}, {"123456", 1234}};
  for (auto [text, year] : years) EXPECT_EQ(yearOf(text), year) << text;
  const std::pair<std::string_view, int> tracks[] = {{"7", 7}, {"7/12", 7}, {" 07", 7}, {"x", 0}, {"", 0}};
  for (auto [text, track] : tracks) EXPECT_EQ(trackNumberOf(text), track) << text;
}

TEST(TrackInfo, OutputsAreBoundedAndPacked) {
  TechnicalInfo info;
  info.recognised = true;
  info.bitrateKbps = 128;
  info.sampleRate = 44100;
  info.channels = 2;
  info.lengthMs = 5000000000ull;  // longer than 32 bits of milliseconds
  info.fileSize = 1234;
  TagElements tags;
  tags.set("ARTIST", std::string(300, 'a'));
  tags.set("TITLE", "T");
  tags.set("YEAR", "1999");
  tags.set("TRACK", "3/9");
  char artist[kCodecTagChars + 8];
  std::memset(artist, 'Z', sizeof artist);
  char title[kCodecTagChars], album[kCodecTagChars] = "old";
  std::int16_t kbps;
  std::uint32_t rate, length, size, yearTrack;
  std::uint8_t channels;
  TrackInfoOutputs out{&kbps, &rate, &channels, &length, &size, artist, title, album, &yearTrack, nullptr, nullptr};
  clearTrackInfo(out);
  writeTrackInfo(out, info, tags);
  EXPECT_EQ(kbps, 128);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(length, UINT32_MAX);
  EXPECT_EQ(size, 1234u);
  EXPECT_EQ(std::strlen(artist), kCodecTagChars - 1);
  EXPECT_EQ(artist[kCodecTagChars], 'Z');  // nothing written past the width
  EXPECT_STREQ(title, "T");
  EXPECT_STREQ(album, "");
  EXPECT_EQ(yearTrack, 1999u | 3u << 16);
}

TEST(TrackInfo, StringInfoLines) {
  TechnicalInfo info;
  EXPECT_EQ(stringInfoText(info), "");
  info.addFact("Format", "MPEG 1 Layer III");
  info.addFact("Channel Mode", "Joint Stereo");
  EXPECT_EQ(stringInfoText(info), "Format: MPEG 1 Layer III\r\nChannel Mode: Joint Stereo");
}

}  // namespace
}  // namespace orvane::codec

#include "plugins/codecs/common/portable/silent_clock.h"

namespace orvane::codec {
namespace {

TEST(ElementChange, OnlyAChangeGoesOnToTheFile) {
  struct Case {
    ElementChange change;
    std::optional<bool> settled;
    const char* error;
  };
  for (const Case& c : {Case{ElementChange::kChanged, std::nullopt, "before"}, Case{ElementChange::kUnchanged, true, "before"},
                        Case{ElementChange::kBadName, false, "no such name"}}) {
    std::string error = "before";
    EXPECT_EQ(settledWithoutWriting(c.change, "no such name", &error), c.settled);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(settledWithoutWriting(c.change, "no such name", nullptr), c.settled);
  }
}

TEST(SilentClock, PausesSkipsAndEnds) {
  SilentClock clock(1000, 50000);
  EXPECT_EQ(clock.position(50400), 400u);
  clock.pause(50400);
  EXPECT_EQ(clock.position(90000), 400u);  // time stands while paused
  clock.resume(90000);
  EXPECT_FALSE(clock.ended(90500));
  EXPECT_TRUE(clock.ended(90600));
  clock.skipTo(100, 90600);
  EXPECT_EQ(clock.position(90700), 200u);
  clock.skipTo(5000, 90700);  // past the end: the end
  EXPECT_TRUE(clock.ended(90700));
  SilentClock empty(0, 7);
  EXPECT_TRUE(empty.ended(7));
}

}  // namespace
}  // namespace orvane::codec
