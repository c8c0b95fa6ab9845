#include "skin/portable/colour_file.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(ColourFile, LinesEndAtCrLfLfOrCr) {
  struct Case {
    std::string text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"1\r\n2\r\n3", {"1", "2", "3"}},
      {"1\n2\n3\n", {"1", "2", "3"}},
      {"1\r2\r3\r", {"1", "2", "3"}},
      {"1\r\n\r\n3", {"1", "", "3"}},
      {"1\n\r2", {"1", "", "2"}},  // LF then CR: two line ends
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitColourLines(c.text), c.lines) << c.text;
}

TEST(ColourFile, OverlongLineCountsOnce) {
  std::string text = std::string(300, '7') + "\n20\n30\n";
  auto lines = splitColourLines(text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), kColourLineChars);
  EXPECT_EQ(parseColours(text, 1)[0], makeColour(255, 20, 30));
}

TEST(ColourFile, ComponentParseStopsAtFirstNonDigit) {
  struct Case {
    const char* line;
    std::uint32_t value;
  } cases[] = {
      {"128", 128}, {"  64", 64}, {"+7", 7},   {"12abc", 12}, {"abc", 0}, {"", 0},
      {"255", 255}, {"256", 255}, {"-5", 0},   {"99999999999999999999", 255}, {"3 4", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(parseColourComponent(c.line), c.value) << c.line;
}

TEST(ColourFile, ColoursAreRedGreenBlueTriples) {
  auto colours = parseColours("255\r\n0\r\n0\r\n1\r\n2\r\n3\r\n", 2);
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0], 0x000000FFu);
  EXPECT_EQ(colours[1], 0x00030201u);
}

TEST(ColourFile, MissingLinesKeepTheColourBefore) {
  struct Case {
    const char* text;
    std::size_t count;
    std::vector<ColourValue> colours;
    const char* shows;
  } cases[] = {
      {"10\n20\n30\n40\n", 2, {makeColour(10, 20, 30), makeColour(40, 20, 30)},
       "four lines: the second colour takes green and blue from the first"},
      {"10\n20\n30\n", 3, {makeColour(10, 20, 30), makeColour(10, 20, 30), makeColour(10, 20, 30)},
       "colours past the end repeat the last one"},
      {"10\n", 1, {makeColour(10, 0x34, 0x12)}, "missing parts of the first colour come from the default"},
      {"", 2, {0x00123456, 0x00123456}, "an empty file gives the default"},
  };
  for (const auto& c : cases) EXPECT_EQ(parseColours(c.text, c.count, 0x00123456), c.colours) << c.shows;
}

TEST(ColourFile, GarbageGivesValidColours) {
  std::string garbage = "\xff\xfe\x00zz\r\r\r-1\n999\n\t\n";
  garbage += std::string(1000, 'x');
  auto colours = parseColours(garbage, 5, 0);
  ASSERT_EQ(colours.size(), 5u);
  for (auto c : colours) EXPECT_LE(c, 0x00FFFFFFu);
}

}  // namespace
}  // namespace orvane
