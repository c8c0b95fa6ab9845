#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <cstring>

#include "foundation/portable/track_record_ops.h"
#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

// The record is a file format shared with the player: fill each field with a marker and find
// the marker at its offset in the raw bytes.
TEST(TrackRecordLayout, FieldsSitAtTheirOffsets) {
  TrackRecord r{};
  r.artist[0] = 'A';
  r.title[0] = 'T';
  r.album[0] = 'L';
  r.path[0] = 'P';
  r.preference = 7;
  r.bitrateKbps = 0x0102;
  r.sampleRate = 0x03040506;
  r.volumeBoost = 0x0708;
  r.genreIds[0] = 0x090A;
  r.genreIds[19] = 0x0B0C;
  r.year = 0x0D0E;
  r.channels = 2;
  r.fileSize = 0x11121314;
  r.lengthMs = 0x15161718;
  r.flags = 0x191A1B1C;
  r.timesPlayed = 0x1D1E1F20;
  r.dateAdded = 0x2122232425262728ull;
  r.trackNumber = 9;
  unsigned char b[sizeof r];
  std::memcpy(b, &r, sizeof r);
  EXPECT_EQ(b[0], 'A');
  EXPECT_EQ(b[100], 'T');
  EXPECT_EQ(b[200], 'L');
  EXPECT_EQ(b[300], 'P');
  EXPECT_EQ(b[560], 7);
  EXPECT_EQ(b[561], 0);
  EXPECT_EQ(b[562], 0x02);
  EXPECT_EQ(b[563], 0x01);  // little-endian
  EXPECT_EQ(b[564], 0x06);
  EXPECT_EQ(b[568], 0x08);
  EXPECT_EQ(b[570], 0x0A);
  EXPECT_EQ(b[608], 0x0C);
  EXPECT_EQ(b[610], 0x0E);
  EXPECT_EQ(b[612], 2);
  EXPECT_EQ(b[616], 0x14);
  EXPECT_EQ(b[620], 0x18);
  EXPECT_EQ(b[624], 0x1C);
  EXPECT_EQ(b[628], 0x20);
  EXPECT_EQ(b[632], 0x28);
  EXPECT_EQ(b[639], 0x21);
  EXPECT_EQ(b[644], 9);
}

TEST(CollapseBackslashes, DoubledSeparatorsBecomeOne) {
  struct Case {
    const char* stored;
    const char* loaded;
  } cases[] = {
      {"c:\\music\\\\song.mp3", "c:\\music\\song.mp3"},
      {"\\\\server\\share\\\\a.mp3", "\\\\server\\share\\a.mp3"},  // the network prefix survives
      {"c:\\\\\\music\\a.mp3", "c:\\music\\a.mp3"},                  // a run collapses to one
      {"c:\\music\\a.mp3", "c:\\music\\a.mp3"},
      {"\\\\", "\\\\"},
      {"\\\\\\x", "\\\\\\x"},          // a third leading backslash is kept
      {"\\\\\\\\x", "\\\\\\x"},      // a fourth joins it
      {"c:\\a\\b\\\\", "c:\\a\\b\\"},  // at the very end
      {"", ""},
  };
  for (const Case& c : cases) {
    TrackRecord r{};
    copyBounded(r.path, c.stored);
    collapseDoubledBackslashes(r.path);
    EXPECT_STREQ(r.path, c.loaded) << c.stored;
  }
}

TEST(CollapseBackslashes, ADoubledPairIsFoundAtEveryPlace) {
  // A pair at each place of the eight-byte steps the search takes, alone or after a single
  // backslash, compared with collapsing byte by byte.
  const auto byteByByte = [](std::string path) {
    std::string out = path.substr(0, std::min<std::size_t>(path.size(), 2));
    for (std::size_t in = out.size(); in < path.size(); ++in)
      if (!(path[in] == '\\' && out.size() > 2 && out.back() == '\\')) out += path[in];
    return out;
  };
  for (std::size_t length : {3u, 9u, 10u, 17u, 18u, 40u}) {
    for (std::size_t place = 0; place + 1 < length; ++place) {
      for (const bool singleBefore : {false, true}) {
        std::string path(length, 'a');
        path[place] = path[place + 1] = '\\';
        if (singleBefore && place >= 2) path[place - 2] = '\\';
        TrackRecord r{};
        copyBounded(r.path, path);
        collapseDoubledBackslashes(r.path);
        EXPECT_EQ(fieldText(r.path), byteByByte(path)) << path;
      }
    }
  }
}

TEST(NormalizeLoadedRecord, FlagsAndUnterminatedTexts) {
  struct Case {
    std::uint32_t stored;
    std::uint32_t loaded;
  } cases[] = {
      {TRACK_MISSING | TRACK_NEW, TRACK_NEW},
      {0x80000001u, 0},  // a negative word is dropped whole
      {TRACK_SPECIAL2 | TRACK_INACTIVE, TRACK_SPECIAL2 | TRACK_INACTIVE},
  };
  for (const Case& c : cases) {
    TrackRecord r = testing::makeTrack({});
    r.flags = c.stored;
    normalizeLoadedRecord(r);
    EXPECT_EQ(r.flags, c.loaded) << c.stored;
  }

  TrackRecord r{};
  std::memset(&r, 'x', offsetof(TrackRecord, preference));  // no terminator in any text
  normalizeLoadedRecord(r);
  EXPECT_EQ(std::strlen(r.artist), kTagChars - 1);
  EXPECT_EQ(std::strlen(r.album), kTagChars - 1);
  EXPECT_EQ(std::strlen(r.path), kPathChars - 1);
}

TEST(SpecialState, AtMostOneOfFour) {
  TrackRecord r = testing::makeTrack({.flags = TRACK_NEW});
  setSpecialState(r, 2);
  EXPECT_EQ(r.flags, TRACK_NEW | TRACK_SPECIAL2);
  setSpecialState(r, 4);
  EXPECT_EQ(r.flags, TRACK_NEW | TRACK_SPECIAL4);
  EXPECT_EQ(specialState(r), 4);
  setSpecialState(r, 0);
  EXPECT_EQ(r.flags, TRACK_NEW);
  EXPECT_EQ(specialState(r), 0);
}

}  // namespace
}  // namespace orvane
