#include "editor/app/portable/list_cells.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

TEST(CellText, NumbersThatComeOutAsZeroAreEmpty) {
  TrackEntry e{};
  EXPECT_EQ(cellText(kColumnKbps, e, nullptr), "");
  EXPECT_EQ(cellText(kColumnYear, e, nullptr), "");
  EXPECT_EQ(cellText(kColumnPlayed, e, nullptr), "");
  EXPECT_EQ(cellText(kColumnSize, e, nullptr), "0KB");
  EXPECT_EQ(cellText(kColumnLength, e, nullptr), "0:00");
  e.record.bitrateKbps = 192;
  e.record.sampleRate = 44100;
  e.record.channels = 2;
  e.record.trackNumber = 7;
  EXPECT_EQ(cellText(kColumnKbps, e, nullptr), "192");
  EXPECT_EQ(cellText(kColumnKhz, e, nullptr), "44100");
  EXPECT_EQ(cellText(kColumnChannels, e, nullptr), "2");
  EXPECT_EQ(cellText(kColumnTrackNumber, e, nullptr), "7");
}

TEST(CellText, LengthAndSize) {
  struct Case { std::uint32_t ms; const char* text; } lengths[] = {
      {59999, "0:59"}, {60000, "1:00"}, {61500, "1:01"}, {3599000, "59:59"}, {3600000, "60:00"}};
  for (const auto& c : lengths) {
    TrackEntry e{};
    e.record.lengthMs = c.ms;
    EXPECT_EQ(cellText(kColumnLength, e, nullptr), c.text) << c.ms;
  }
  struct SizeCase { std::uint32_t bytes; const char* text; } sizes[] = {
      {1, "1KB"}, {1023, "1KB"}, {1024, "2KB"}, {4096000, "4001KB"}};
  for (const auto& c : sizes) {
    TrackEntry e{};
    e.record.fileSize = c.bytes;
    EXPECT_EQ(cellText(kColumnSize, e, nullptr), c.text) << c.bytes;
  }
}

TEST(CellText, UnterminatedTextStaysInsideItsField) {
  TrackEntry e{};
  std::memset(e.record.artist, 'A', sizeof(e.record.artist));
  std::memset(e.record.title, 'T', sizeof(e.record.title));
  EXPECT_EQ(cellText(kColumnArtist, e, nullptr), std::string(100, 'A'));
}

TEST(FitText, CutsUntilTheDotsFit) {
  auto measure = [](std::string_view s) { return static_cast<int>(s.size()) * 5; };  // 5 px a character
  EXPECT_EQ(fitText("Hello", 25, measure), "Hello");
  EXPECT_EQ(fitText("Hello World", 40, measure), "Hello...");
  EXPECT_EQ(fitText("Hello World", 10, measure), "...");  // nothing is left but the dots
  for (int width : {12, 17, 33, 54}) {
    EXPECT_LE(measure(fitText("A long title that never fits", width, measure)), std::max(width, 15)) << width;
  }
}

TEST(FitText, TheLengthsAgreeWithTheBuiltTextAndGiveItsWidth) {
  int calls = 0;
  auto measure = [&calls](std::string_view s) {
    ++calls;
    int width = 0;
    for (char c : s) width += c == 'W' ? 9 : c == '.' ? 2 : 5;  // uneven, as a real font
    return width;
  };
  struct Case { const char* text; int width; } cases[] = {
      {"", 0}, {"", -5}, {"Hello", 25}, {"Hello", 24}, {"WWWWWWWW", 40}, {"W", 3}, {"Hello World", 6}, {"ab", -1},
  };
  for (const auto& c : cases) {
    const FittedText fitted = fitTextTo(c.text, c.width, measure);
    const std::string built = fitText(c.text, c.width, measure);
    const std::string shown = std::string(c.text).substr(0, fitted.kept) + (fitted.cut ? "..." : "");
    EXPECT_EQ(shown, built) << c.text << " in " << c.width;
    EXPECT_EQ(fitted.width, measure(shown)) << c.text << " in " << c.width;
  }
  calls = 0;
  fitTextTo("Fits", 100, measure);
  EXPECT_EQ(calls, 1) << "a text that fits is measured once";
}

TEST(Sliders, PositionAndVolume) {
  EXPECT_EQ(skipToPosRequest(kPositionSliderLeft - 50), 1);
  EXPECT_EQ(skipToPosRequest(kPositionSliderLeft), 1);
  EXPECT_EQ(skipToPosRequest(339 + 115), 101);
  EXPECT_EQ(skipToPosRequest(900), 101);
  EXPECT_EQ(volumeFromX(531), 50);
  EXPECT_EQ(volumeFromX(0), 0);
  EXPECT_EQ(volumeFromX(495 + 72), 100);
  EXPECT_EQ(volumeFromX(2000), 100);
  // The wedge's fill ends where the click was, at every pixel of the wedge.
  for (int x = kVolumeWedgeLeft; x <= kVolumeWedgeLeft + 72; ++x) EXPECT_EQ(volumeLevelX(volumeFromX(x)), x) << x;
  EXPECT_EQ(volumeLevelX(-5), kVolumeWedgeLeft);
  EXPECT_EQ(volumeLevelX(250), kVolumeWedgeLeft + 72);
}

TEST(Wheel, SixteenPixelsPerNotchRoundedUp) {
  EXPECT_EQ(wheelScrollPixels(120), -16);
  EXPECT_EQ(wheelScrollPixels(-120), 16);
  EXPECT_EQ(wheelScrollPixels(30), -16);
  EXPECT_EQ(wheelScrollPixels(-250), 48);
  EXPECT_EQ(wheelScrollPixels(0), 0);
}

TEST(StatusText, CountsAndSelection) {
  EXPECT_EQ(statusText(1, 0, 12), "12 Tracks Loaded");
  EXPECT_EQ(statusText(0, 5, 12), "5 Active of 12 Tracks");
  EXPECT_EQ(statusText(2, 5, 12), "2 Tracks Selected");
}

TEST(SelectionSummary, TimeFormsAndSize) {
  EXPECT_EQ(selectionSummary(2, 59, 1000), "2 Tracks Selected - Time: 59 seconds  Size: 1000 bytes");
  EXPECT_EQ(selectionSummary(3, 61, 2048), "3 Tracks Selected - Time: 1.01  Size: 2.00 KB");
  EXPECT_EQ(selectionSummary(9, 3600 + 120 + 5, 0), "9 Tracks Selected - Time: 1:02.05  Size: 0 bytes");
}

TEST(ColumnLayout, StoredOrderUsedOnlyWhenAnyValueIsSet) {
  std::uint32_t order[kColumnCount] = {};
  std::uint32_t width[kColumnCount] = {};
  ColumnLayout layout = columnLayoutFrom(order, width);
  for (int i = 0; i < kColumnCount; ++i) {
    EXPECT_EQ(layout.order[i], i);
    EXPECT_EQ(layout.width[i], columnInfo(i).defaultWidth);
  }
  order[0] = 2;
  order[1] = 1;
  order[2] = 0xFFFFFFFF;  // an empty position
  order[3] = 2;           // a repeat of a shown column
  order[4] = 99;
  width[2] = 333;
  layout = columnLayoutFrom(order, width);
  EXPECT_EQ(layout.order[0], 2);
  EXPECT_EQ(layout.order[1], 1);
  EXPECT_EQ(layout.order[2], -1);
  EXPECT_EQ(layout.order[3], -1);
  EXPECT_EQ(layout.order[4], -1);
  EXPECT_EQ(layout.order[5], 0);  // the remaining zeros name column 0 once
  EXPECT_EQ(layout.order[6], -1);
  EXPECT_EQ(layout.width[2], 333);
  EXPECT_EQ(layout.width[1], columnInfo(1).defaultWidth) << "a stored 0 keeps the default";
}

}  // namespace
}  // namespace orvane
