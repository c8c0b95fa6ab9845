// The writers of the skin's file formats, byte by byte where the loaders depend on it.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "skin/default_skin/generator/portable/skin_formats.h"
#include "skin/default_skin/generator/portable/skin_output.h"
#include "skin/default_skin/tests/skin_folder.h"

namespace orvane::skingen {
namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

TEST(BmpWriter, RowsArePaddedToFourBytesAndStoredBottomUpAsBgr) {
  struct Case {
    int width, height;
    std::uint32_t stride;
  };
  for (const Case c : {Case{1, 1, 4}, Case{3, 2, 12}, Case{4, 3, 12}, Case{5, 2, 16}, Case{7, 1, 24}}) {
    std::vector<std::uint8_t> rgb(std::size_t(c.width) * c.height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i * 7 + 1);
    const auto bmp = encodeBmp(rgb, c.width, c.height);
    ASSERT_EQ(bmp.size(), 54 + c.stride * c.height) << c.width;
    EXPECT_EQ(le32(bmp, 2), bmp.size()) << "file size field";
    EXPECT_EQ(le32(bmp, 10), 54u) << "pixel offset";
    EXPECT_EQ(le32(bmp, 34), c.stride * c.height) << "image size field";
    // The first stored row is the picture's bottom row, blue first.
    const std::size_t bottom = std::size_t(c.height - 1) * c.width * 3;
    EXPECT_EQ(bmp[54], rgb[bottom + 2]);
    EXPECT_EQ(bmp[55], rgb[bottom + 1]);
    EXPECT_EQ(bmp[56], rgb[bottom]);
    for (std::uint32_t pad = std::uint32_t(c.width) * 3; pad < c.stride; ++pad) EXPECT_EQ(bmp[54 + pad], 0);
    const auto back = testing::readBmp(bmp);
    ASSERT_TRUE(back.valid);
    EXPECT_EQ(back.rgb, rgb) << c.width << " x " << c.height;
  }
}

TEST(RegionWriter, PointsAreSigned32BitLittleEndianPairs) {
  const std::vector<Point> points{{0, 0}, {300, -2}, {-1, 70000}};
  const auto bytes = encodeRegion(points);
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(le32(bytes, 8), 300u);
  EXPECT_EQ(le32(bytes, 12), 0xFFFFFFFEu);
  EXPECT_EQ(le32(bytes, 16), 0xFFFFFFFFu);
  EXPECT_EQ(le32(bytes, 20), 70000u);
  EXPECT_EQ(decodeRegion(bytes), points);
}

TEST(RegionWriter, RoundedOutlineHasNoRepeatedCornersAndStaysInTheRectangle) {
  for (const auto& [w, h, r] : {std::tuple{280, 320, 14}, std::tuple{40, 20, 10}, std::tuple{100, 50, 0}}) {
    const auto points = roundedOutline(w, h, r);
    ASSERT_GE(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NE(points[i], points[(i + 1) % points.size()]) << w << "x" << h << " r " << r;
      EXPECT_TRUE(points[i].first >= 0 && points[i].first <= w && points[i].second >= 0 && points[i].second <= h);
    }
  }
  EXPECT_EQ(roundedOutline(100, 50, 0), (std::vector<Point>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
}

TEST(ColourWriter, ThreeCrLfLinesPerColourRounded) {
  EXPECT_EQ(encodeColours({rgb(255, 0, 12), Colour{9.6, 100.4, 0.5}}), "255\r\n0\r\n12\r\n10\r\n100\r\n1\r\n");
  EXPECT_EQ(encodeColours({}), "");
}

TEST(SkinOutput, FoldersAreSpeltOneWayOnDisk) {
  const std::pair<const char*, const char*> cases[] = {
      {"Menu\\UpArrow.bmp", "menu/UpArrow.bmp"},         {"menu\\LEDOff.bmp", "menu/LEDOff.bmp"},
      {"playlist\\rgn.bin", "Playlist/rgn.bin"},         {"PreviouslyPlayed\\histview.bmp", "PreviouslyPlayed/histview.bmp"},
      {"EDITOR\\Colors.txt", "Editor/Colors.txt"},       {"Orvane.ovskin", "Orvane.ovskin"},
  };
  for (const auto& [name, onDisk] : cases) EXPECT_EQ(diskPath(name).generic_string(), onDisk) << name;
}

TEST(SkinOutput, AFolderThatCannotBeWrittenIsReported) {
  const auto blocker = std::filesystem::temp_directory_path() /
                       ("orvane_skin_blocker_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  { std::ofstream(blocker) << "a file where the skins folder should be"; }
  SkinOutput skin{defaultTheme(), {{"Orvane.ovskin", {'x'}}}};
  EXPECT_FALSE(writeSkins(blocker, {skin}));
  std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace orvane::skingen
