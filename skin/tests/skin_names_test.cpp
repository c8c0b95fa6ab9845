#include "skin/portable/skin_names.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(SkinNames, SuffixGoesBeforeTheExtension) {
  struct Case {
    const char* name;
    const char* hover;
    const char* pressed;
    const char* mask;
  } cases[] = {
      {"PreviouslyPlayed\\Close.bmp", "PreviouslyPlayed\\Close-m.bmp", "PreviouslyPlayed\\Close-d.bmp",
       "PreviouslyPlayed\\Close-mask.bmp"},
      {"a.b\\Arrow", "a.b\\Arrow-m", "a.b\\Arrow-d", "a.b\\Arrow-mask"},  // a dot in the folder only
      {"x.tar.bmp", "x.tar-m.bmp", "x.tar-d.bmp", "x.tar-mask.bmp"},
      {"", "-m", "-d", "-mask"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hoverImageName(c.name), c.hover);
    EXPECT_EQ(pressedImageName(c.name), c.pressed);
    EXPECT_EQ(maskImageName(c.name), c.mask);
  }
  EXPECT_EQ(maskImageName(hoverImageName("Up.bmp")), "Up-m-mask.bmp");
}

}  // namespace
}  // namespace orvane
