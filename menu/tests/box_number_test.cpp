#include "menu/portable/box_number.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BoxNumber, TheNumberTheTextStartsWith) {
  struct Case {
    const char* text;
    std::int32_t value;
    const char* shows;
  } cases[] = {
      {"12", 12, "plain"},
      {"  7s", 7, "leading spaces, trailing text"},
      {"-3", -3, "a sign"},
      {"+4", 4, "a plus sign"},
      {"", 0, "empty"},
      {"abc", 0, "not a number"},
      {"- 5", 0, "a sign must touch its digits"},
      {"99999999999999999999", 2147483647, "twenty digits hold at the top"},
      {"-99999999999999999999", -2147483647 - 1, "and at the bottom"},
      {"2147483648", 2147483647, "one past the top"},
      {"-2147483648", -2147483647 - 1, "the bottom itself"},
  };
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << c.shows;
}

TEST(BoxNumber, ZeroOrNoNumberTakesTheFallback) {
  EXPECT_EQ(leadingNumberOr("0", 10), 10);
  EXPECT_EQ(leadingNumberOr("x", 60), 60);
  EXPECT_EQ(leadingNumberOr("25", 60), 25);
}

}  // namespace
}  // namespace orvane
