// Masked skin pictures drawn for real over a background: what the mask lets through, which mask
// is used, and what a missing or replaced picture draws.
#include "skin/masked_bitmap.h"

#include <gtest/gtest.h>

#include <functional>

#include "skin/tests/skin_fixtures.h"

namespace orvane {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// A 20 x 10 grey target after draw has drawn on it.
UniqueBitmap drawnOnGrey(const std::function<void(HDC)>& draw) {
  UniqueBitmap target(skintest::makeBitmap(20, 10, skintest::solid(kGrey)));
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  {
    ScopedSelectObject select(dc.get(), target.get());
    draw(dc.get());
  }
  return target;
}

class MaskedBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Red left half, white right half: not black where the mask lets the background show.
    skin.writeBmp("Default", "icon.bmp", 8, 4, [](int x, int) { return x < 4 ? kRed : kWhite; });
    skin.writeBmp("Default", "icon-mask.bmp", 8, 4, [](int x, int) { return x < 4 ? kBlack : kWhite; });
    skin.writeBmp("Default", "wide-mask.bmp", 9, 4, skintest::solid(kWhite));
    skin.writeBmp("Default", "blue.bmp", 4, 2, skintest::solid(kBlue));
  }
  skintest::SkinFolder skin;
};

TEST_F(MaskedBitmapTest, TheMaskLetsTheBackgroundThroughAndAMaskOfAnotherSizeIsNotUsed) {
  struct Case {
    const char* what;
    bool namedMask;
    const char* mask;
    COLORREF left, right;
  };
  const Case cases[] = {
      {"the mask found by the picture's name", false, nullptr, kRed, kGrey},
      {"a mask named", true, "icon-mask.bmp", kRed, kGrey},
      {"no mask: the picture is copied whole", true, nullptr, kRed, kWhite},
      {"a mask of another size is left out", true, "wide-mask.bmp", kRed, kWhite},
      {"a missing mask", true, "none-mask.bmp", kRed, kWhite},
  };
  for (const Case& c : cases) {
    MaskedBitmap picture;
    ASSERT_TRUE(c.namedMask ? picture.load("icon.bmp", c.mask) : picture.load("icon.bmp")) << c.what;
    EXPECT_EQ(picture.size().cx, 8) << c.what;
    UniqueBitmap target = drawnOnGrey([&](HDC dc) { picture.draw(dc, 2, 3); });
    EXPECT_EQ(skintest::bitmapPixel(target.get(), 3, 4), c.left) << c.what;
    EXPECT_EQ(skintest::bitmapPixel(target.get(), 8, 4), c.right) << c.what;
    EXPECT_EQ(skintest::bitmapPixel(target.get(), 1, 4), kGrey) << c.what << ": nothing left of it";
  }
}

TEST_F(MaskedBitmapTest, ACutDrawACentredDrawAndAReplacedOrMissingPicture) {
  MaskedBitmap picture;
  ASSERT_TRUE(picture.load("icon.bmp"));
  UniqueBitmap cut = drawnOnGrey([&](HDC dc) { picture.draw(dc, 0, 0, 2); });
  EXPECT_EQ(skintest::bitmapPixel(cut.get(), 1, 1), kRed);
  EXPECT_EQ(skintest::bitmapPixel(cut.get(), 2, 1), kGrey) << "only the first two columns";

  UniqueBitmap centred = drawnOnGrey([&](HDC dc) { picture.drawCentred(dc, 10, 5); });
  EXPECT_EQ(skintest::bitmapPixel(centred.get(), 6, 3), kRed) << "its left edge at 10 - 8 / 2";
  EXPECT_EQ(skintest::bitmapPixel(centred.get(), 5, 3), kGrey);

  // A second load replaces the picture and its mask.
  ASSERT_TRUE(picture.load("blue.bmp"));
  EXPECT_EQ(picture.size().cx, 4);
  UniqueBitmap replaced = drawnOnGrey([&](HDC dc) { picture.draw(dc, 0, 0); });
  EXPECT_EQ(skintest::bitmapPixel(replaced.get(), 0, 0), kBlue);
  EXPECT_EQ(skintest::bitmapPixel(replaced.get(), 4, 0), kGrey);

  EXPECT_FALSE(picture.load("missing.bmp"));
  EXPECT_FALSE(picture.loaded());
  UniqueBitmap none = drawnOnGrey([&](HDC dc) { picture.draw(dc, 0, 0); });
  EXPECT_EQ(skintest::bitmapPixel(none.get(), 0, 0), kGrey) << "a missing picture draws nothing";
}

}  // namespace
}  // namespace orvane
