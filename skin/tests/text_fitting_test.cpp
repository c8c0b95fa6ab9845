#include "skin/portable/text_fitting.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Every character 5 pixels wide: widths are easy to reason about.
int fiveEach(std::string_view text) { return static_cast<int>(text.size()) * 5; }

TEST(TextFitting, TextThatFitsIsUnchanged) {
  auto fitted = fitTwoPartText("Artist ", "Title", fiveEach, fiveEach, 175, 70);
  EXPECT_FALSE(fitted.cut);
  EXPECT_EQ(fitted.lead, "Artist ");
  EXPECT_EQ(fitted.rest, "Title");
}

TEST(TextFitting, LongLeadIsCutToItsShare) {
  // Lead 20 characters (100 px) and rest 18 (90 px) are too wide; the lead is cut to 14 (70 px)
  // plus ".. " (85 px in all), after which the rest fits beside it.
  auto fitted = fitTwoPartText(std::string(20, 'a'), std::string(18, 'b'), fiveEach, fiveEach, 175, 70);
  EXPECT_TRUE(fitted.cut);
  EXPECT_EQ(fitted.lead, std::string(14, 'a') + ".. ");
  EXPECT_EQ(fitted.rest, std::string(18, 'b') + "..");
}

TEST(TextFitting, LongRestIsCutUntilBothFit) {
  // Lead 10 characters (50 px) stays; the rest keeps 25 characters (125 px) for 175 px in all.
  auto fitted = fitTwoPartText(std::string(10, 'a'), std::string(40, 'b'), fiveEach, fiveEach, 175, 70);
  EXPECT_EQ(fitted.lead, std::string(10, 'a'));
  EXPECT_EQ(fitted.rest, std::string(25, 'b') + "..");
  EXPECT_LE(fiveEach(fitted.lead) + fiveEach(std::string(25, 'b')), 175);
}

TEST(TextFitting, AKeptTailEndsTheRestWholeAndTheCutMakesRoomForIt) {
  // Lead 10 characters (50 px), tail " [12]" (25 px): the rest keeps 20 characters (100 px).
  auto cut = fitTwoPartText(std::string(10, 'a'), std::string(40, 'b'), fiveEach, fiveEach, 175, 70, " [12]");
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.rest, std::string(20, 'b') + ".." + " [12]");
  EXPECT_LE(fiveEach(cut.lead) + fiveEach(std::string(20, 'b')) + fiveEach(" [12]"), 175);

  // What fits with its tail is joined to it uncut; a tail that would not fit marks the cut.
  auto fits = fitTwoPartText("Artist ", "Title", fiveEach, fiveEach, 175, 70, " [3]");
  EXPECT_FALSE(fits.cut);
  EXPECT_EQ(fits.rest, "Title [3]");
  auto justOver = fitTwoPartText(std::string(10, 'a'), std::string(24, 'b'), fiveEach, fiveEach, 175, 70, " [1]");
  EXPECT_TRUE(justOver.cut);
  EXPECT_EQ(justOver.rest.substr(justOver.rest.size() - 4), " [1]");
}

TEST(TextFitting, NothingLeftStillEnds) {
  auto wide = [](std::string_view t) { return t.empty() ? 0 : 1000; };
  auto fitted = fitTwoPartText("abc", "def", wide, wide, 175, 70);
  EXPECT_EQ(fitted.lead, ".. ");
  EXPECT_EQ(fitted.rest, "..");
}

}  // namespace
}  // namespace orvane
