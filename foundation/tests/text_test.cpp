#include "foundation/portable/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvane {
namespace {

TEST(SizeText, FormatsBytesAndCutsDecimals) {
  struct Case {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 bytes"},
      {1023, "1023 bytes"},
      {1024, "1.00 KB"},
      {1535, "1.49 KB"},          // 1.499 is cut, not rounded
      {1536, "1.50 KB"},
      {1048575, "1023.99 KB"},    // one byte short of a megabyte stays in KB, cut
      {1048576, "1.00 MB"},
      {5u * 1024 * 1024 + 1024 * 1023, "5.99 MB"},
      {1073741824ull, "1.00 GB"},
      {5ull * 1099511627776ull, "5120.00 GB"},  // no unit beyond GB
  };
  for (const Case& c : cases) EXPECT_EQ(sizeText(c.bytes), c.text) << c.bytes;
}

TEST(FileNameSafe, ReplacesEveryForbiddenCharacter) {
  struct Case {
    const char* in;
    std::string out;
  } cases[] = {
      {"AC/DC", "AC-DC"},
      {"What?", "What\xBF"},
      {"<Live>", "\xABLive\xBB"},
      {"a\"b:c*d\\e|f", "a'b;c-d-e-f"},
      {"plain name.mp3", "plain name.mp3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileNameSafe(c.in), c.out) << c.in;
    char buffer[64];
    std::strcpy(buffer, c.in);
    makeFileNameSafe(buffer);
    EXPECT_EQ(std::string(buffer), c.out) << c.in;
  }
}

TEST(Trim, RemovesOuterSpacesOnly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", ""}, {"   ", ""}, {"  a b  ", "a b"}, {"a", "a"}, {" \ta\t ", "\ta\t"}};
  for (const Case& c : cases) {
    char buffer[32];
    std::strcpy(buffer, c.in);
    trim(buffer);
    EXPECT_STREQ(buffer, c.out) << '"' << c.in << '"';
  }
}

TEST(CommandLinePath, DropsTheShellsQuotesAndBlanksAtTheEnds) {
  const struct {
    const char* rest;
    const char* path;
  } cases[] = {
      {"C:\\a b.mp3", "C:\\a b.mp3"},
      {"C:\\a b.mp3\"", "C:\\a b.mp3"},      // the marker and the path quoted together
      {" \"C:\\a b.mp3\" ", "C:\\a b.mp3"},  // the path alone
      {"\"", ""},
      {"", ""},
      {"C:\\in \"side\".mp3", "C:\\in \"side\".mp3"},  // only the ends
  };
  for (const auto& c : cases) EXPECT_EQ(commandLinePath(c.rest), c.path) << c.rest;
}

TEST(ExtensionOf, TakesTheLastDotOfTheFileNameOnly) {
  EXPECT_EQ(extensionOf("C:\\Music\\song.mp3"), ".mp3");
  EXPECT_EQ(extensionOf("C:\\Music\\song.live.flac"), ".flac");
  EXPECT_EQ(extensionOf("C:\\My.Music\\song"), "");
  EXPECT_EQ(extensionOf("noext"), "");
  EXPECT_EQ(extensionOf("trailing."), ".");
}

TEST(FolderOfPath, KeepsItsBackslash) {
  EXPECT_EQ(folderOfPath("C:\\Music\\Party.mcc"), "C:\\Music\\");
  EXPECT_EQ(folderOfPath("Party.mcc"), "");
  EXPECT_EQ(folderOfPath("C:/Music/Party.mcc"), "C:/Music/");
}

TEST(FileTitle, DropsFolderAndExtension) {
  EXPECT_EQ(fileTitle("C:\\Music\\Party.mcc"), "Party");
  EXPECT_EQ(fileTitle("C:\\My.Music\\Party"), "Party");
  EXPECT_EQ(fileTitle("song.live.flac"), "song.live");
  EXPECT_EQ(fileTitle(""), "");
}

TEST(CopyBounded, CutsAndAlwaysTerminates) {
  char small[5];
  EXPECT_EQ(copyBounded(small, "abcdefgh"), 4u);
  EXPECT_STREQ(small, "abcd");
  EXPECT_EQ(copyBounded(small, ""), 0u);
  EXPECT_STREQ(small, "");
  char none[1] = {'x'};
  copyBounded(none, "abc");
  EXPECT_EQ(none[0], '\0');
}

TEST(FieldText, StopsAtTheWidthWhenTheNulIsMissing) {
  char field[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(fieldText(field), "abcd");
  char shorter[4] = {'a', '\0', 'c', 'd'};
  EXPECT_EQ(fieldText(shorter), "a");
}

TEST(FieldText, FindsTheFirstNulAtEveryPlaceAndWidth) {
  // Every NUL place in and beyond the words the search steps by, behind bytes that look like a
  // NUL to a careless word test (0x80, 0x01, 0xFF) and before more NULs.
  for (const char filler : {'a', '\x80', '\x01', '\xFF'}) {
    for (std::size_t width : {1u, 7u, 8u, 9u, 100u, 260u}) {
      for (std::size_t nul = 0; nul <= width; ++nul) {
        std::string field(width, filler);
        if (nul < width) field[nul] = '\0';
        if (nul + 1 < width) field[nul + 1] = '\0';
        EXPECT_EQ(fieldText(field.data(), width).size(), nul) << int(filler) << " width " << width;
      }
    }
  }
}

TEST(AddBackslash, OnlyToNonEmptyPathsWithoutOne) {
  char path[8] = "C:\\a";
  addBackslash(path);
  EXPECT_STREQ(path, "C:\\a\\");
  addBackslash(path);
  EXPECT_STREQ(path, "C:\\a\\");
  char empty[4] = "";
  addBackslash(empty);
  EXPECT_STREQ(empty, "");
  char full[4] = "abc";  // no room: left alone rather than overrun
  addBackslash(full);
  EXPECT_STREQ(full, "abc");
}

TEST(LineBreaks, RoundTripThroughOneLineSettings) {
  EXPECT_EQ(crlfToEscapes("one\r\ntwo\r\n"), "one\\ntwo\\n");
  EXPECT_EQ(escapesToCrlf("one\\ntwo"), "one\r\ntwo");
  EXPECT_EQ(crlfToEscapes("lone\rcr\nlf"), "lone\rcr\nlf");
  const std::string text = "a\r\nb\r\n\r\nc";
  EXPECT_EQ(escapesToCrlf(crlfToEscapes(text)), text);
}

TEST(NoCase, ComparesAsciiWithoutRegardToCase) {
  EXPECT_TRUE(equalsNoCase(".MP3", ".mp3"));
  EXPECT_FALSE(equalsNoCase(".mp3", ".mp"));
  EXPECT_TRUE(containsNoCase("C:\\Source Code\\bin", "SOURCE CODE"));
  EXPECT_FALSE(containsNoCase("C:\\Source\\Code", "SOURCE CODE"));
}

}  // namespace
}  // namespace orvane
