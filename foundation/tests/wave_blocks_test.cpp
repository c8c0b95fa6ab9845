#include "foundation/portable/wave_blocks.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(WaveBlocks, SixHundredMillisecondsOfWholeFrames) {
  struct Case {
    std::uint16_t align;
    std::uint32_t rate;
    std::uint32_t bytes;
    const char* shows;
  } cases[] = {
      {4, 44100, 105840, "CD stereo"},
      {2, 22050, 26460, "mono 16-bit"},
      {0, 22050, 52920, "no alignment counts as 4"},
      {6, 11025, 39690, "24-bit stereo"},
      {3, 11025, 19845, "a frame of three bytes stays whole"},
      {0xFFFF, 0xFFFFFFFF, 0x7FFFFFFF - 0x7FFFFFFF % 0xFFFF, "a hostile format cannot overflow"},
  };
  for (const Case& c : cases) {
    const std::uint32_t bytes = waveBlockBytes(c.align, c.rate);
    EXPECT_EQ(bytes, c.bytes) << c.shows;
    EXPECT_EQ(bytes % (c.align == 0 ? 4 : c.align), 0u) << c.shows;
  }
  EXPECT_EQ(waveBlockBytes(4, 44100, 250), 44100u) << "a block of another length";
  EXPECT_EQ(waveBlockBytes(0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF), 0x7FFFFFFF - 0x7FFFFFFF % 0xFFFF) << "no overflow";
}

TEST(WaveBlocks, VolumeWordHalves) {
  EXPECT_EQ(waveVolumeWord(100, 100), 0xFFFFFFFFu);
  EXPECT_EQ(waveVolumeWord(0, 0), 0u);
  EXPECT_EQ(waveVolumeWord(100, 0), 0x0000FFFFu) << "left in the low half";
  EXPECT_EQ(waveVolumeWord(0, 100), 0xFFFF0000u);
  EXPECT_EQ(waveVolumeWord(50, 50), (32767u << 16) | 32767u);
  EXPECT_EQ(waveVolumeWord(250, -20), 0x0000FFFFu) << "held to 0 .. 65535";
}

TEST(WaveBlocks, TheLastFreeSlotAndWhetherAllAre) {
  const bool none[kWaveSlots] = {false, false, false, false, false};
  const bool some[kWaveSlots] = {true, false, true, false, false};
  const bool all[kWaveSlots] = {true, true, true, true, true};
  EXPECT_EQ(pickFreeSlot(none).slot, -1);
  EXPECT_FALSE(pickFreeSlot(none).allFree);
  EXPECT_EQ(pickFreeSlot(some).slot, 2);
  EXPECT_FALSE(pickFreeSlot(some).allFree);
  EXPECT_EQ(pickFreeSlot(all).slot, 4);
  EXPECT_TRUE(pickFreeSlot(all).allFree);
}

}  // namespace
}  // namespace orvane
