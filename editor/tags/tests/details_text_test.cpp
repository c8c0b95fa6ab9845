#include "editor/tags/portable/details_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

TrackRecord song() {
  TrackRecord r{};
  std::strcpy(r.path, "C:\\Music\\Band\\Song.mp3");
  r.lengthMs = 180000;
  r.fileSize = 3 * 1024 * 1024;
  r.sampleRate = 44100;
  r.channels = 2;
  r.preference = 8;
  r.year = 1999;
  r.timesPlayed = 4;
  r.volumeBoost = 600;
  return r;
}

TEST(DetailsText, FileLinesCompressionAndCollectionFields) {
  TrackRecord r = song();
  const std::string text = detailsText({&r, "MP3 File", "Friday, 1 January 2021", true, {}});
  EXPECT_EQ(text,
            "File :\t\tSong.mp3\r\nLocation :\t\tC:\\Music\\Band\r\nType :\t\tMP3 File\r\nExtension : \t.mp3\r\n"
            "Length (m:ss) :\t3:00\r\nSize :\t\t3073KB"
            "\r\nOriginal Size :\t31007KB\r\nCompression Ratio :\t10 to 1   (9 %)\r\n"
            "\r\nPreferrence :\t4.5\r\nYear :\t\t1999\r\nTimes Played :\t4\r\nDate Added :\tFriday, 1 January 2021"
            "\r\nVolume Boost :\t2 dB");
}

TEST(DetailsText, RatioForms) {
  struct Case { std::uint32_t fileKb; const char* ratio; } cases[] = {
      {31007, "Compression Ratio :\t1 to 1   (100 %)"},
      {12403, "Compression Ratio :\t2.4 to 1   (100 %)"},  // 2.49...: one decimal, cut
      {10000, "Compression Ratio :\t3 to 1   (32 %)"},      // ten times the ratio is 31
  };
  for (const auto& c : cases) {
    TrackRecord r = song();
    r.fileSize = (c.fileKb - 1) * 1024;
    const std::string text = detailsText({&r, "", "", false, {}});
    std::string expected = c.ratio;
    if (c.fileKb == 12403) expected = "Compression Ratio :\t2.4 to 1   (40 %)";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(text.find("Preferrence"), std::string::npos);  // not a collection track
  }
}

TEST(DetailsText, UnknownFormatAndNothingPlaying) {
  TrackRecord r = song();
  r.sampleRate = 0;
  r.fileSize = 0;
  const std::string text = detailsText({&r, "", "", false, "Codec says hi"});
  EXPECT_EQ(text.find("Original Size"), std::string::npos);
  EXPECT_NE(text.find("Size :\t\t0KB"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\nCodec says hi"), std::string::npos);
  // A known format but an empty file: the uncompressed size shows, a ratio to 0 KB does not.
  TrackRecord unsized = song();
  unsized.fileSize = 0;
  const std::string noRatio = detailsText({&unsized, "", "", false, {}});
  EXPECT_NE(noRatio.find("Original Size :\t31007KB"), std::string::npos);
  EXPECT_EQ(noRatio.find("Compression Ratio"), std::string::npos);
  TrackRecord empty{};
  EXPECT_EQ(detailsText({&empty}), "Not Playing");
  EXPECT_EQ(detailsText({}), "Not Playing");
}

}  // namespace
}  // namespace orvane
