#include "menu/portable/eq_positions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orvane {
namespace {

std::vector<std::uint8_t> bytesOf(const EqPositions& eq) {
  std::vector<std::uint8_t> bytes(sizeof(eq));
  std::memcpy(bytes.data(), &eq, sizeof(eq));
  return bytes;
}

TEST(EqSliders, PickingFollowsTheKnobColumns) {
  struct Case {
    int x, y, expected;
    const char* shows;
  } cases[] = {
      {121, 100, 0, "left edge of band 1"},     {135, 100, 0, "right edge of band 1"},
      {136, 100, -1, "between bands"},          {145, 100, 1, "band 2"},
      {337, 147, 9, "band 10 at the bottom"},   {376, 120, kEqPreampSlider, "pre-amplification"},
      {389, 91, kEqPreampSlider, "its right edge"}, {128, 90, -1, "above the sliders"},
      {128, 148, -1, "below them"},             {390, 120, -1, "right of the pre-amplification"},
  };
  for (const Case& c : cases) EXPECT_EQ(eqSliderAt(c.x, c.y), c.expected) << c.shows;
}

TEST(EqSliders, SnapZoneAndEnds) {
  struct Case {
    int y, value;
    const char* shows;
  } cases[] = {
      {200, -200, "far below"}, {147, -200, "bottom"},      {122, -22, "a = 178: below the zone"},
      {121, 0, "a = 185: snaps"}, {117, 0, "a = 214: snaps"}, {116, 21, "a = 221: above the zone"},
      {91, 200, "top"},         {40, 200, "far above"},
  };
  for (const Case& c : cases) EXPECT_EQ(eqSliderValue(c.y), c.value) << c.shows;
}

TEST(EqSliders, PreampCoversMinusHundredToZero) {
  EqPositions eq;
  setEqSlider(eq, kEqPreampSlider, eqSliderValue(119));
  EXPECT_EQ(eq.preamp, -50) << "middle";
  setEqSlider(eq, kEqPreampSlider, eqSliderValue(60));
  EXPECT_EQ(eq.preamp, 0) << "top";
  setEqSlider(eq, kEqPreampSlider, eqSliderValue(160));
  EXPECT_EQ(eq.preamp, -100) << "bottom";
  EXPECT_EQ(eqPreampFromSliderValue(-199), -99) << "the division truncates toward zero";
  setEqSlider(eq, 3, 77);
  EXPECT_EQ(eq.bands[3], 77);
  setEqSlider(eq, 11, 77);
  EXPECT_EQ(eq.bands[11], 0) << "no slider 11";
}

TEST(EqKnobs, PlacesOfValues) {
  EXPECT_EQ(eqKnobY(200), 91);
  EXPECT_EQ(eqKnobY(-200), 147);
  EXPECT_EQ(eqKnobY(0), 119);
  EXPECT_EQ(eqKnobY(100000), 91) << "a stray value stays on the slider";
  EXPECT_EQ(eqPreampKnobY(0), 91);
  EXPECT_EQ(eqPreampKnobY(-100), 147);
  EXPECT_EQ(eqPreampKnobY(-50), 119);
  EXPECT_EQ(eqBandKnobX(9), 344);
}

TEST(EqReset, KeepsTheBandModeOnly) {
  EqPositions eq;
  eq.bandMode = 0x1234;
  eq.preamp = -40;
  for (int k = 0; k < kEqBands; ++k) eq.bands[k] = k * 10 - 100;
  resetEq(eq);
  EqPositions expected;
  expected.bandMode = 0x1234;
  EXPECT_EQ(bytesOf(eq), bytesOf(expected));
}

TEST(DeqFile, EightyEightBytesFromItsStart) {
  EqPositions stored;
  stored.bandMode = 1;
  stored.preamp = -20;
  stored.bands[0] = 200;
  stored.bands[19] = -200;
  std::vector<std::uint8_t> bytes = bytesOf(stored);
  EqPositions read;
  read.preamp = 5;
  ASSERT_TRUE(readDeq(bytes, read));
  EXPECT_EQ(bytesOf(read), bytes);

  bytes.resize(1000, 0xAB);  // a huge file: only its first 88 bytes count
  EqPositions fromHuge;
  ASSERT_TRUE(readDeq(bytes, fromHuge));
  EXPECT_EQ(bytesOf(fromHuge), bytesOf(stored));

  bytes.resize(87);
  EqPositions untouched;
  untouched.preamp = -7;
  EXPECT_FALSE(readDeq(bytes, untouched));
  EXPECT_EQ(untouched.preamp, -7) << "a short file changes nothing";
}

TEST(EqfImport, BandsPreampAndShortFiles) {
  // The mapping of the bands: 200 - c * 400 / 63. The pre-amplification: 0 for bytes 0 to 32
  // (0 dB and above: the block cannot amplify), then -(c - 32) * 100 / 31 down to -100 at 63.
  struct Mapping {
    std::uint8_t byte;
    int band, preamp;
  } mappings[] = {{0, 200, 0}, {31, 4, 0}, {32, -3, 0}, {33, -9, -3}, {47, -98, -48}, {63, -200, -100}, {255, -200, -100}};
  for (const Mapping& m : mappings) {
    EXPECT_EQ(eqfBandValue(m.byte), m.band) << int(m.byte);
    EXPECT_EQ(eqfPreampValue(m.byte), m.preamp) << int(m.byte);
  }

  for (std::uint8_t fill : {std::uint8_t{0}, std::uint8_t{63}}) {
    std::vector<std::uint8_t> file(299, 0x55);  // a header, then the 11 bytes at the end
    for (int k = 0; k < 11; ++k) file[file.size() - 11 + k] = fill;
    EqPositions eq;
    eq.bandMode = 0;
    eq.bands[15] = 33;
    ASSERT_TRUE(importEqf(file, eq));
    EXPECT_EQ(eq.bandMode, 1);
    for (int k = 0; k < kEqShownBands; ++k) EXPECT_EQ(eq.bands[k], fill == 0 ? 200 : -200) << k;
    EXPECT_EQ(eq.bands[15], 0) << "the block is cleared first";
    EXPECT_EQ(eq.preamp, fill == 0 ? 0 : -100);
  }

  std::vector<std::uint8_t> shortFile(10, 0);
  EqPositions untouched;
  untouched.bands[2] = 9;
  EXPECT_FALSE(importEqf(shortFile, untouched));
  EXPECT_EQ(untouched.bands[2], 9);
}

TEST(EqCurve, TenBandsAndTwentyBands) {
  double points[kEqCurvePoints];
  EqPositions flat;
  flat.bandMode = 1;
  eqResponseCurve(flat, points);
  for (double p : points) EXPECT_DOUBLE_EQ(p, 0.0);
  EXPECT_EQ(eqCurveY(200), 44);
  EXPECT_EQ(eqCurveY(-200), 81);
  EXPECT_EQ(eqCurveY(-0.9), 63) << "truncated toward zero first";
  EXPECT_EQ(eqCurveY(199.9999999), 44) << "but not a whole value that the averaging left a hair below";

  // Bands 11 to 20 raised: ten-band settings do not see them, twenty-band settings do.
  EqPositions eq;
  for (int k = 10; k < kEqBands; ++k) eq.bands[k] = 200;
  eq.bandMode = 0x100;  // only the low byte counts: 0, twenty bands
  eqResponseCurve(eq, points);
  EXPECT_DOUBLE_EQ(points[0], 0.0);
  EXPECT_NEAR(points[kEqCurvePoints - 1], 200.0, 1e-6);
  EXPECT_GT(points[140], 100.0);
  eq.bandMode = 1;
  eqResponseCurve(eq, points);
  for (double p : points) EXPECT_DOUBLE_EQ(p, 0.0);

  // A step between bands 1 and 2: points 0 to 6 stay as interpolated, the rest is smoothed and
  // never leaves the range.
  EqPositions step;
  step.bandMode = 1;
  step.bands[0] = -200;
  for (int k = 1; k < kEqShownBands; ++k) step.bands[k] = 200;
  eqResponseCurve(step, points);
  EXPECT_DOUBLE_EQ(points[0], -200.0);
  EXPECT_NEAR(points[6], -200.0 + 400.0 * 6 / (221.0 / 9), 1e-9);
  for (double p : points) {
    EXPECT_GE(p, -200.0);
    EXPECT_LE(p, 200.0);
  }
  EXPECT_NEAR(points[220], 200.0, 1e-6);
}

}  // namespace
}  // namespace orvane
