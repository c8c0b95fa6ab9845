#include "plugins/codecs/common/portable/text_convert.h"

#include <gtest/gtest.h>

namespace orvane::codec {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(TextConvert, Utf8ToAnsi) {
  struct Case {
    std::string_view input;
    std::string_view expected;
    const char* shows;
  } cases[] = {
      {"Plain", "Plain", "ASCII unchanged"},
      {"Caf\xC3\xA9", "Caf\xE9", "two-byte Latin-1 letter"},
      {"\xE2\x82\xAC" "5", "\x80" "5", "euro sign maps into 0x80"},
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94", "curly quotes map into 0x93/0x94"},
      {"\xE6\x97\xA5", "?", "CJK has no Windows-1252 form"},
      {"\xF0\x9F\x8E\xB5x", "?x", "four-byte sequence"},
      {"a\xC3", "a?", "truncated sequence at the end"},
      {"a\x80z", "a?z", "stray continuation byte"},
      {"\xC3(", "?(", "lead byte without continuation keeps the next character"},
      {"\xEF\xBB\xBFHi", "Hi", "BOM dropped"},
      {"a\xC0\x80z", "a?z", "overlong NUL is not a NUL"},
      {"\xE0\x80\xA9", "?", "overlong three-byte form"},
      {"\xED\xA0\x80", "?", "UTF-16 surrogate encoded in UTF-8"},
      {std::string_view("ab\0cd", 5), "ab", "stops at NUL"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToAnsi(bytesOf(c.input)), c.expected) << c.shows;
}

TEST(TextConvert, Utf16ToAnsi) {
  struct Case {
    std::string_view input;
    bool bigEndian;
    std::string_view expected;
    const char* shows;
  } cases[] = {
      {std::string_view("\xFF\xFEH\0i\0", 6), false, "Hi", "little-endian BOM"},
      {std::string_view("\xFE\xFF\0H\0i", 6), false, "Hi", "big-endian BOM overrides the default"},
      {std::string_view("\0H\0i", 4), true, "Hi", "UTF-16BE without BOM"},
      {std::string_view("\xFF\xFE\xE9\0\xAC\x20", 6), false, "\xE9\x80", "e-acute and euro"},
      {std::string_view("\xFF\xFE" "A\0\0\0B\0", 8), false, "A", "stops at the NUL unit"},
      {std::string_view("\xFF\xFE" "A\0B", 5), false, "A", "odd trailing byte ignored"},
      {std::string_view("\xFF\xFE\x3C\xD8\xB5\xDF" "A\0", 8), false, "?A", "surrogate pair is one ?"},
      {std::string_view("\xFF\xFE\x3C\xD8", 4), false, "?", "lone high surrogate at the end"},
      {std::string_view("\xFF", 1), false, "", "one byte only"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf16ToAnsi(bytesOf(c.input), c.bigEndian), c.expected) << c.shows;
}

TEST(TextConvert, RoundTripsEveryAnsiCharacter) {
  std::string all;
  for (int c = 1; c < 256; ++c) {
    if (ansiToCodePoint(static_cast<char>(c)) != U'?' || c == '?') all.push_back(static_cast<char>(c));
  }
  std::string utf8 = ansiToUtf8(all);
  EXPECT_EQ(utf8ToAnsi(bytesOf(utf8)), all);
  auto utf16 = ansiToUtf16WithBom(all);
  EXPECT_EQ(utf16ToAnsi(utf16, true), all);
}

TEST(TextConvert, Latin1) {
  EXPECT_EQ(latin1ToAnsi(bytesOf("Mot\xF6rhead")), "Mot\xF6rhead");
  EXPECT_TRUE(fitsLatin1("Mot\xF6rhead"));
  EXPECT_FALSE(fitsLatin1("5\x80"));
}

}  // namespace
}  // namespace orvane::codec
