#include "editor/arrange/portable/arrangement_pattern.h"

#include <gtest/gtest.h>

namespace orvane::arrange {
namespace {

struct FormCase {
  const char* code;
  const char* display;
  const char* shows;
};

// Code forms that are already canonical: they survive code -> display -> code byte for byte.
const FormCase kCanonical[] = {
    {"%a\\%a - %t", "[artist]\\[artist] - [track]", "the default pattern"},
    {"%l", "[album]", "album"},
    {"%g", "[genre]", "genre"},
    {"%y", "[year]", "year"},
    {"%r", "[track number]", "track number"},
    {"%rr", "[track number xx]", "two-digit track number"},
    {"%h", "[length]", "length"},
    {"%u", "[unique]", "unique number"},
    {"%g\\%y\\%rr. %t", "[genre]\\[year]\\[track number xx]. [track]", "several codes with ordinary text"},
    {"%r^r", "[track number]r", "a letter after R needs the terminator, or it reads as RR"},
    {"%a^^x", "[artist]^x", "a literal ^ after a code is kept by doubling"},
    {"100% %x", "100% %x", "a % before a blank and an unknown code stay as they are"},
    {"", "", "empty"},
    {"%", "%", "a lone % at the end"},
};

TEST(ArrangementPattern, CanonicalFormsRoundTrip) {
  for (const FormCase& c : kCanonical) {
    EXPECT_EQ(displayFormOf(c.code), c.display) << c.shows;
    EXPECT_EQ(codeFormOf(c.display), c.code) << c.shows;
  }
}

// Code forms with other spellings: the display form is the same, the code comes back canonical.
const FormCase kSpellings[] = {
    {"%A\\%T", "[artist]\\[track]", "upper-case codes"},
    {"%Rr", "[track number xx]", "mixed-case RR"},
    {"%a^ - %t^", "[artist] - [track]", "a ^ that only ends a code is dropped"},
    {"%x^y", "%x^y", "an unknown code keeps its ^ (it is shown as typed)"},
};

TEST(ArrangementPattern, OtherSpellingsShowTheSameElements) {
  for (const FormCase& c : kSpellings) EXPECT_EQ(displayFormOf(c.code), c.display) << c.shows;
  EXPECT_EQ(codeFormOf("[ARTIST] - [Track Number XX]"), "%a - %rr");
}

TEST(ArrangementPattern, BracketsThatAreNoElementAreOrdinaryText) {
  EXPECT_EQ(codeFormOf("[live] [artist"), "[live] [artist");
  EXPECT_EQ(codeFormOf("[[artist]]"), "[%a]");
}

}  // namespace
}  // namespace orvane::arrange
