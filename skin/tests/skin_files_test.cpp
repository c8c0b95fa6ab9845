// Skin files under Wine: pictures through the system loader, region files on real windows, colour
// files, composing with a mask, the "Default" fallback, and a skin of bad files.
#include <gtest/gtest.h>

#include "skin/portable/region_file.h"
#include "skin/skin_picture.h"
#include "skin/skinned_window.h"
#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

using skintest::SkinFolder;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

std::vector<std::uint8_t> regionBytes(const std::vector<POINT>& points) {
  std::vector<std::uint8_t> b;
  for (const auto& p : points) {
    for (LONG v : {p.x, p.y}) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    }
  }
  return b;
}

SkinnedWindowArgs testWindow(const char* className) {
  SkinnedWindowArgs args;
  args.className = className;
  args.title = "Skin test";
  args.x = 50;
  args.y = 50;
  args.width = 120;
  args.height = 120;
  return args;
}

TEST(SkinPicture, LoadsABmpAtItsSize) {
  SkinFolder skin;
  skin.writeBmp("Default", "t\\two.bmp", 30, 20, [](int x, int) { return x < 15 ? kRed : kGreen; });
  UniqueBitmap bitmap = loadPicture(skin.path("Default", "t\\two.bmp").c_str());
  ASSERT_TRUE(bitmap);
  SIZE size = bitmapSize(bitmap.get());
  EXPECT_EQ(size.cx, 30);
  EXPECT_EQ(size.cy, 20);
  EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 2, 2), kRed);
  EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 27, 17), kGreen);
}

// An 8-bit BMP of two palette colours, red in its left half and green in its right one; the
// stored first row is the bottom one unless the height is negative.
std::vector<std::uint8_t> paletteBmp(std::int32_t height) {
  const std::int32_t width = 4, rows = height < 0 ? -height : height;
  std::vector<std::uint8_t> b(54 + 8 + static_cast<std::size_t>(rows) * 4, 0);
  const auto put32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put32(2, static_cast<std::uint32_t>(b.size()));
  put32(10, 62);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  b[26] = 1, b[28] = 8;
  put32(46, 2);
  b[54 + 2] = 0xFF;  // entry 0: red (blue, green, red, 0)
  b[58 + 1] = 0xFF;  // entry 1: green
  for (std::int32_t row = 0; row < rows; ++row) {
    for (int x = 0; x < width; ++x) b[62 + static_cast<std::size_t>(row) * 4 + x] = x < 2 ? 0 : 1;
  }
  // The stored first row begins with green, so the row order shows.
  b[62] = 1;
  return b;
}

TEST(SkinPicture, PlainBmpsKeepTheirPaletteAndRowOrder) {
  SkinFolder skin;
  struct Case {
    const char* name;
    std::int32_t height;
    int firstStoredRowAt;  // where the stored first row shows
  } cases[] = {{"bottom-up.bmp", 3, 2}, {"top-down.bmp", -3, 0}};
  for (const auto& c : cases) {
    skin.writeBytes("Default", c.name, paletteBmp(c.height));
    UniqueBitmap bitmap = loadPicture(skin.path("Default", c.name).c_str());
    ASSERT_TRUE(bitmap) << c.name;
    EXPECT_EQ(bitmapSize(bitmap.get()).cx, 4) << c.name;
    EXPECT_EQ(bitmapSize(bitmap.get()).cy, 3) << c.name;
    EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 3, 1), kGreen) << c.name;
    EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 1, 1), kRed) << c.name;
    EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 0, 1), kRed) << c.name;
    EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 0, c.firstStoredRowAt), kGreen) << c.name;
  }
}

TEST(SkinPicture, LoadsAJpegBackdrop) {
  UniqueBitmap bitmap = loadPicture(skintest::testJpegPath().c_str());
  ASSERT_TRUE(bitmap) << skintest::testJpegPath();
  SIZE size = bitmapSize(bitmap.get());
  EXPECT_EQ(size.cx, 64);
  EXPECT_EQ(size.cy, 48);
  EXPECT_TRUE(skintest::closeTo(skintest::bitmapPixel(bitmap.get(), 8, 24), kRed));
  EXPECT_TRUE(skintest::closeTo(skintest::bitmapPixel(bitmap.get(), 56, 24), kBlue));
}

TEST(SkinPicture, LoadsAPictureFromTheProgramsResources) {
  UniqueBitmap bitmap = loadPictureResource(nullptr, MAKEINTRESOURCEA(102), MAKEINTRESOURCEA(10));  // RT_RCDATA
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmapSize(bitmap.get()).cx, 64);
  EXPECT_TRUE(skintest::closeTo(skintest::bitmapPixel(bitmap.get(), 56, 24), kBlue));
  EXPECT_FALSE(loadPictureResource(nullptr, MAKEINTRESOURCEA(999), MAKEINTRESOURCEA(10)));
}

TEST(SkinPicture, ReplacesTheBackgroundColourWithButtonFace) {
  SkinFolder skin;
  // The colour at (0, 0) is the background wherever it appears, not only around the edge.
  skin.writeBmp("Default", "bg.bmp", 10, 10, [](int x, int y) { return (x >= 3 && x < 7 && y >= 3 && y < 7) ? kRed : kGreen; });
  UniqueBitmap bitmap = loadPicture(skin.path("Default", "bg.bmp").c_str(), true);
  ASSERT_TRUE(bitmap);
  COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 0, 0), face);
  EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 9, 5), face);
  EXPECT_EQ(skintest::bitmapPixel(bitmap.get(), 5, 5), kRed);
  UniqueBitmap plain = loadPicture(skin.path("Default", "bg.bmp").c_str(), false);
  EXPECT_EQ(skintest::bitmapPixel(plain.get(), 0, 0), kGreen);
}

TEST(SkinPicture, BadPicturesGiveNoBitmapAndNoCrash) {
  SkinFolder skin;
  auto good = skintest::bmpBytes(16, 16, skintest::solid(kRed));
  auto truncatedBmp = good;
  truncatedBmp.resize(60);
  auto oversizedBmp = good;
  // Width and height fields claim 100000 x 100000 pixels.
  for (int field : {18, 22}) {
    std::uint32_t v = 100000;
    for (int i = 0; i < 4; ++i) oversizedBmp[field + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  auto jpeg = testing::readFileBytes(skintest::testJpegPath());
  ASSERT_GT(jpeg.size(), 200u);
  auto truncatedJpeg = jpeg;
  truncatedJpeg.resize(jpeg.size() / 3);
  auto oversizedJpeg = jpeg;
  // The frame header's height and width (after FF C0, length, precision) claim 60000 x 60000.
  for (std::size_t i = 0; i + 8 < oversizedJpeg.size(); ++i) {
    if (oversizedJpeg[i] == 0xFF && (oversizedJpeg[i + 1] == 0xC0 || oversizedJpeg[i + 1] == 0xC2)) {
      oversizedJpeg[i + 5] = 0xEA, oversizedJpeg[i + 6] = 0x60, oversizedJpeg[i + 7] = 0xEA, oversizedJpeg[i + 8] = 0x60;
      break;
    }
  }
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool mayLoad;  // the system loader may still show what it could read
  } cases[] = {
      {"empty.bmp", {}, false},
      {"garbage.bmp", std::vector<std::uint8_t>(500, 0x5A), false},
      {"truncated.bmp", truncatedBmp, true},
      {"oversized.bmp", oversizedBmp, false},
      {"truncated.jpg", truncatedJpeg, true},
      {"oversized.jpg", oversizedJpeg, false},
  };
  for (const auto& c : cases) {
    skin.writeBytes("Default", c.name, c.bytes);
    UniqueBitmap bitmap = loadPicture(skin.path("Default", c.name).c_str());
    if (!c.mayLoad) {
      EXPECT_FALSE(bitmap) << c.name;
    }
    if (bitmap) {
      SIZE size = bitmapSize(bitmap.get());
      EXPECT_LE(size.cx, kMaxPictureSide) << c.name;
    }
  }
  EXPECT_FALSE(loadPicture(skin.path("Default", "missing.bmp").c_str()));
  EXPECT_FALSE(loadPicture(nullptr));
}

TEST(SkinRegion, RegionFilesShapeTheWindow) {
  SkinFolder skin;
  std::vector<POINT> triangle = {{0, 0}, {100, 0}, {0, 100}};
  auto triangleBytes = regionBytes(triangle);
  auto oddBytes = triangleBytes;
  oddBytes.insert(oddBytes.end(), {1, 2, 3, 4, 5});  // a partial fourth point
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool write;
    bool shaped;
    const char* shows;
  } cases[] = {
      {"triangle.bin", triangleBytes, true, true, "a triangle cuts off the lower right"},
      {"odd.bin", oddBytes, true, true, "the partial last point is ignored"},
      {"empty.bin", {}, true, false, "no points: the window stays rectangular"},
      {"line.bin", regionBytes({{0, 0}, {50, 50}}), true, false, "two points are no outline"},
      {"missing.bin", {}, false, false, "no file: the window stays rectangular"},
      {"huge.bin", std::vector<std::uint8_t>((kMaxRegionPoints + 1) * 8, 0), true, false,
       "a damaged file of too many points is not applied"},
  };
  for (const auto& c : cases) {
    SkinnedWindow window;
    ASSERT_TRUE(window.create(testWindow("SkinRegionTest")));
    if (c.write) skin.writeBytes("Default", c.name, c.bytes);
    EXPECT_EQ(window.applySkinRegion(c.name), c.shaped) << c.shows;
    UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
    int kind = ::GetWindowRgn(window.hwnd(), region.get());
    if (c.shaped) {
      ASSERT_NE(kind, ERROR) << c.shows;
      EXPECT_TRUE(::PtInRegion(region.get(), 10, 10)) << c.shows;
      EXPECT_FALSE(::PtInRegion(region.get(), 90, 90)) << c.shows;
    } else {
      EXPECT_EQ(kind, ERROR) << c.shows;  // no region set
    }
  }
}

TEST(SkinColours, ColourFilesFromTheSkin) {
  SkinFolder skin;
  skin.writeText("Default", "four.txt", "10\r\n20\r\n30\r\n40\r\n");
  skin.writeText("Default", "garbage.txt", std::string("\x01\x02zz\r\n9999\n-4\n", 14));
  SkinnedWindow window;
  ASSERT_TRUE(window.create(testWindow("SkinColourTest")));
  std::vector<ColourValue> defaults = {RGB(1, 2, 3), RGB(4, 5, 6)};
  EXPECT_EQ(window.readSkinColours("four.txt", defaults), (std::vector<ColourValue>{RGB(10, 20, 30), RGB(40, 20, 30)}));
  EXPECT_EQ(window.readSkinColours("missing.txt", defaults), defaults);
  EXPECT_EQ(window.readSkinColours("garbage.txt", defaults), (std::vector<ColourValue>{RGB(0, 255, 0), RGB(0, 255, 0)}));
}

TEST(SkinCompose, MaskPutsTheBackdropAroundTheShape) {
  SkinFolder skin;
  // Backdrop: blue left of x = 25, green from there. The image is red where the mask is black.
  UniqueBitmap backdrop(skintest::makeBitmap(40, 20, [](int x, int) { return x < 25 ? kBlue : kGreen; }));
  auto imagePixel = [](int x, int) { return x < 4 ? kRed : RGB(0, 0, 0); };
  skin.writeBmp("Default", "mask.bmp", 8, 4, [](int x, int) { return x < 4 ? RGB(0, 0, 0) : RGB(255, 255, 255); });
  UniqueBitmap image(skintest::makeBitmap(8, 4, imagePixel));
  composeWithMask(image.get(), skin.path("Default", "mask.bmp").c_str(), backdrop.get(), 20, 10);
  EXPECT_EQ(skintest::bitmapPixel(image.get(), 1, 1), kRed);    // the shape
  EXPECT_EQ(skintest::bitmapPixel(image.get(), 4, 1), kBlue);   // backdrop at x = 24
  EXPECT_EQ(skintest::bitmapPixel(image.get(), 6, 1), kGreen);  // backdrop at x = 26

  UniqueBitmap unmasked(skintest::makeBitmap(8, 4, imagePixel));
  composeWithMask(unmasked.get(), skin.path("Default", "nomask.bmp").c_str(), backdrop.get(), 20, 10);
  EXPECT_EQ(skintest::bitmapPixel(unmasked.get(), 6, 1), RGB(0, 0, 0));  // drawn as a plain rectangle
}

TEST(SkinFallback, MissingFilesComeFromTheDefaultSkin) {
  SkinFolder skin;
  skin.writeBmp("Default", "Test\\backdrop.bmp", 90, 70, skintest::solid(kGreen));
  skin.writeBmp("Other", "Test\\backdrop.bmp", 80, 60, skintest::solid(kRed));
  skin.writeBmp("Default", "Test\\only.bmp", 50, 40, skintest::solid(kBlue));
  skin.setActive("Other");
  SkinnedWindow window;
  ASSERT_TRUE(window.create(testWindow("SkinFallbackTest")));
  ASSERT_TRUE(window.loadBackdrop("Test\\backdrop.bmp"));
  EXPECT_EQ(window.canvasSize().cx, 80);  // the active skin's own file
  RECT client{};
  ::GetClientRect(window.hwnd(), &client);
  EXPECT_EQ(client.right, 80);
  EXPECT_EQ(client.bottom, 60);
  ASSERT_TRUE(window.loadBackdrop("Test\\only.bmp"));
  EXPECT_EQ(window.canvasSize().cx, 50);  // the active skin lacks it
  testing::WindowPicture picture(window.hwnd());
  EXPECT_EQ(picture.pixel(10, 10), kBlue);
}

TEST(SkinFallback, ASkinOfMissingFilesStillOpens) {
  SkinFolder skin;
  skin.setActive("Empty");
  SkinnedWindow window;
  SkinnedWindowArgs args = testWindow("SkinEmptyTest");
  args.tooltipDelay = 200;
  ASSERT_TRUE(window.create(args));
  EXPECT_FALSE(window.loadBackdrop("X\\backdrop.jpg"));
  EXPECT_FALSE(window.applySkinRegion("X\\rgn.bin"));
  ButtonArgs button;
  button.x = 10;
  button.y = 10;
  button.image = "X\\Close.bmp";
  button.tooltip = "Close";
  BitmapButton& close = window.buttons().addButton(button);
  window.show();
  window.redraw();
  const RECT place = close.rect();
  EXPECT_EQ(place.right - place.left, 0);  // a button without image
  EXPECT_EQ(window.buttons().buttonAt({10, 10}), nullptr) << "and nothing to hit";
  testing::WindowPicture picture(window.hwnd());
  EXPECT_EQ(picture.width(), 120);
  EXPECT_EQ(picture.pixel(60, 60), RGB(0, 0, 0));
  window.destroy();
  EXPECT_EQ(window.hwnd(), nullptr);
}

}  // namespace
}  // namespace orvane
