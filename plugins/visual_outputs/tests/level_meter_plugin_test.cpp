// The installed "Level Meter" library loaded into the test: its window is driven through the
// entries and what it draws is read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/plugin_library.h"
#include "foundation/portable/visual_output_plugin.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

constexpr COLORREF kLit = RGB(40, 220, 60);
constexpr COLORREF kLoud = RGB(240, 210, 40);  // the last quarter of a bar

class LevelMeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = testing::installDir() + "Visual Outputs\\Level Meter.dll";
    module = loadPluginLibrary(path);
    ASSERT_TRUE(module) << path;
    lookUpEntry(module.get(), "OpenVisualOutput", open);
    lookUpEntry(module.get(), "ShowVisualOutput", show);
    lookUpEntry(module.get(), "VisualOutputWaveData", waveData);
    lookUpEntry(module.get(), "CloseVisualOutput", close);
    lookUpEntry(module.get(), "ShowAboutOptionsPage", about);
    ASSERT_TRUE(open && show && waveData && close && about);
  }
  void TearDown() override {
    if (close) close();
  }
  static HWND window() { return ::FindWindowA("OrvaneLevelMeter", nullptr); }
  // Lit pixels of the bar of one channel (0 left, 1 right) between two x.
  static int litIn(const testing::WindowPicture& picture, int channel, int fromX, int toX) {
    const int y = channel == 0 ? 19 : 45;
    int lit = 0;
    for (int x = fromX; x < toX; ++x) lit += picture.pixel(x, y) == kLit || picture.pixel(x, y) == kLoud;
    return lit;
  }

  UniqueModule module;
  VisOpenVisualOutput open = nullptr;
  VisShowVisualOutput show = nullptr;
  VisVisualOutputWaveData waveData = nullptr;
  VisCloseVisualOutput close = nullptr;
  VisShowAboutOptionsPage about = nullptr;
};

std::vector<std::int16_t> stereoBlock(std::int16_t left, std::int16_t right) {
  std::vector<std::int16_t> block;
  for (int i = 0; i < 441; ++i) block.insert(block.end(), {i % 2 ? left : static_cast<std::int16_t>(-left), right});
  return block;
}

TEST_F(LevelMeterTest, OpensHiddenShowsAndHidesAndClosesOnce) {
  ASSERT_EQ(open(), 1);
  ASSERT_NE(window(), nullptr);
  EXPECT_FALSE(::IsWindowVisible(window()));
  EXPECT_EQ(open(), 1);
  show(1);
  EXPECT_TRUE(::IsWindowVisible(window()));
  ::SendMessageA(window(), WM_CLOSE, 0, 0);
  EXPECT_NE(window(), nullptr) << "closing by the user only puts it away";
  EXPECT_FALSE(::IsWindowVisible(window()));
  close();
  EXPECT_EQ(window(), nullptr);
  close();
}

TEST_F(LevelMeterTest, BarsFollowEachChannelsPeakAndTheClockComesWhenDataStops) {
  ASSERT_EQ(open(), 1);
  show(1);
  const CodecWaveFormat format{1, 2, 44100, 44100 * 4, 4, 16, 0};
  const auto block = stereoBlock(32767, 8192);  // full scale left, a quarter right
  waveData(block.data(), static_cast<std::uint32_t>(block.size() * 2), &format);
  const testing::WindowPicture loud(window());
  // The bars run from x 24 to 192; left is lit to its end, right to a quarter.
  EXPECT_GT(litIn(loud, 0, 150, 190), 30);
  EXPECT_EQ(loud.pixel(185, 19), kLoud) << "full scale reaches the loud end";
  EXPECT_GT(litIn(loud, 1, 30, 60), 20);
  EXPECT_EQ(litIn(loud, 1, 90, 180), 0);

  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(900));
  const testing::WindowPicture quiet(window());
  EXPECT_EQ(litIn(quiet, 0, 100, 180), 0) << "no bars without data";
  int clock = 0;
  for (int y = 0; y < quiet.height(); ++y) clock += quiet.pixel(30, y) == kLit;  // the dial's top and bottom
  EXPECT_GE(clock, 2) << "the clock picture";

  // A block of another size or format is measured by its own format; a broken one is ignored.
  const CodecWaveFormat mono8{1, 1, 8000, 8000, 1, 8, 0};
  const std::vector<std::uint8_t> quietMono(800, 128);
  waveData(quietMono.data(), static_cast<std::uint32_t>(quietMono.size()), &mono8);
  const CodecWaveFormat odd{1, 2, 44100, 0, 0, 12, 0};
  waveData(block.data(), 3, &odd);
  waveData(nullptr, 100, &format);
  const testing::WindowPicture silent(window());
  EXPECT_EQ(litIn(silent, 0, 30, 180) + litIn(silent, 1, 30, 180), 0) << "silence lights nothing";
}

}  // namespace
}  // namespace orvane
