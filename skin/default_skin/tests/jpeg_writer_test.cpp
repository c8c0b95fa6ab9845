// The JPEG encoder against an independent decoder (ImageMagick, when installed): the pictures
// must decode without warnings and come back close to what was encoded.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "skin/default_skin/generator/portable/jpeg_writer.h"
#include "skin/default_skin/generator/portable/skin_catalogue.h"
#include "skin/default_skin/tests/skin_folder.h"

namespace orvane::skingen {
namespace {

using testing::haveImageMagick;
using testing::runCommand;

struct Picture {
  const char* what;
  int width, height;
  std::function<void(int x, int y, std::uint8_t* rgb)> pixel;
  double meanLimit;  // average error per channel that the encoding may add
};

std::vector<std::uint8_t> render(const Picture& p) {
  std::vector<std::uint8_t> rgb(std::size_t(p.width) * p.height * 3);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.pixel(x, y, &rgb[(std::size_t(y) * p.width + x) * 3]);
  }
  return rgb;
}

std::optional<std::vector<std::uint8_t>> decode(const std::vector<std::uint8_t>& jpeg, const std::string& tag) {
  // Unique per run: other build directories may run this test at the same time.
  const auto path = std::filesystem::temp_directory_path() /
                    ("orvane_jpeg_" + tag + "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".jpg");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
  }
  const auto raw = runCommand("convert -regard-warnings '" + path.string() + "' -depth 8 rgb:- 2>/dev/null");
  std::filesystem::remove(path);
  if (!raw) return std::nullopt;
  return std::vector<std::uint8_t>(raw->begin(), raw->end());
}

TEST(JpegWriter, DecodesCloseToTheSourceInAnotherDecoder) {
  if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  const Picture pictures[] = {
      {"flat colour", 16, 16, [](int, int, std::uint8_t* p) { p[0] = 40, p[1] = 46, p[2] = 61; }, 1.5},
      {"gradients, width and height not multiples of 8", 37, 21,
       [](int x, int y, std::uint8_t* p) { p[0] = std::uint8_t(x * 6), p[1] = std::uint8_t(y * 11), p[2] = 128; }, 2.5},
      {"one pixel", 1, 1, [](int, int, std::uint8_t* p) { p[0] = 255, p[1] = 0, p[2] = 0; }, 6},
      {"hard edges and saturated colours", 64, 40,
       [](int x, int y, std::uint8_t* p) {
         const bool a = (x / 5 + y / 7) % 2;
         p[0] = a ? 255 : 0, p[1] = a ? 176 : 20, p[2] = a ? 64 : 255;
       },
       9},
      {"extremes that stress the largest coefficients", 24, 24,
       [](int x, int y, std::uint8_t* p) { p[0] = p[1] = p[2] = (x + y) % 2 ? 255 : 0; }, 20},
  };
  for (const Picture& p : pictures) {
    const auto rgb = render(p);
    const auto jpeg = encodeJpeg(rgb, p.width, p.height, kJpegQuality);
    const auto decoded = decode(jpeg, std::to_string(p.width));
    ASSERT_TRUE(decoded) << p.what << ": the decoder rejected it";
    ASSERT_EQ(decoded->size(), rgb.size()) << p.what;
    double total = 0;
    for (std::size_t i = 0; i < rgb.size(); ++i) total += std::abs(int(rgb[i]) - int((*decoded)[i]));
    EXPECT_LT(total / double(rgb.size()), p.meanLimit) << p.what;
  }
}

TEST(JpegWriter, RefusesImpossibleSizes) {
  const std::vector<std::uint8_t> few(12);
  EXPECT_TRUE(encodeJpeg(few, 0, 4, 90).empty());
  EXPECT_TRUE(encodeJpeg(few, 4, -1, 90).empty());
  EXPECT_TRUE(encodeJpeg(few, 4, 4, 90).empty()) << "fewer pixels than the size says";
  EXPECT_TRUE(encodeJpeg(few, 70000, 1, 90).empty());
}

TEST(JpegWriter, EveryCheckedInBackdropDecodesWithoutWarnings) {
  if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
  for (const char* skin : {"Default", "Daylight"}) {
    for (const CatalogueEntry& e : catalogue()) {
      if (e.kind != FileKind::Backdrop) continue;
      const auto path = testing::findSkinFile(testing::checkedInSkins() / skin, e.name);
      ASSERT_TRUE(path) << skin << ": " << e.name;
      const auto size = runCommand("convert -regard-warnings '" + path->string() + "' -format '%w %h' info: 2>/dev/null");
      ASSERT_TRUE(size) << *path;
      EXPECT_EQ(*size, std::to_string(e.width) + " " + std::to_string(e.height)) << *path;
    }
  }
}

}  // namespace
}  // namespace orvane::skingen
