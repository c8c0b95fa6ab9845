#include "editor/export/portable/export_template.h"

#include <gtest/gtest.h>

#include "editor/collection/portable/byte_reader.h"
#include "testing/portable/track_fixture.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

TrackRecord track() {
  TrackRecord t = testing::makeTrack({.artist = "Amy Winters", .title = "Blue", .album = "Sky", .preference = 7,
                                      .year = 1999, .genres = {3, 4}, .trackNumber = 4});
  t.lengthMs = 221'500;  // 3:41
  t.bitrateKbps = 192;
  return t;
}

GenreTable genres() {
  GenreEntry entries[2] = {};
  entries[0].id = 3;
  copyBounded(entries[0].name, "Pop");
  entries[1].id = 4;
  copyBounded(entries[1].name, "Rock");
  MemoryReader source(entries, sizeof entries);
  GenreTable table;
  table.load(source);
  return table;
}

std::string expand(std::string_view text, const TrackRecord* t, bool html = false) {
  static const GenreTable table = genres();
  ExportTotals totals{"1 hours 2 minutes", "3.50 MB", 12, "Home", &table};
  std::string out;
  expandTemplate(out, t, text, html, totals);
  return out;
}

TEST(ExportTemplate, EverySymbol) {
  const TrackRecord t = track();
  TrackRecord zero = testing::makeTrack({});
  struct Case {
    const char* text;
    const TrackRecord* track;
    bool html;
    const char* out;
  } cases[] = {
      {"[artist]|[album]|[title]", &t, false, "Amy Winters|Sky|Blue"},
      {"[year] [kbps] [pref] [length]", &t, false, "1999 192 7 3:41"},
      {"[year][kbps]|[track number]|[track number xx]", &zero, false, "||"},
      {"[track number]|[track number xx]", &t, false, " 4|04"},
      {"[genre]", &t, false, "Pop; Rock"},
      {"[length]", &zero, false, "0:00"},
      {"[tab]x[ret]", &t, false, "\tx\r\n"},
      {"[tab]x[ret]", &t, true, "&nbsp;&nbsp;&nbsp;x<br>\r\n"},
      {"[t length]/[t size]/[track count]/[mmc]", nullptr, false, "1 hours 2 minutes/3.50 MB/12/Home"},
      {"track symbols without a track: [artist][year][pref][length].", nullptr, false,
       "track symbols without a track: ."},
      {"line\r\nbreaks\nare\rdropped", nullptr, false, "linebreaksaredropped"},
      {"[Artist] [artist [unknown] [", &t, false, "[Artist] [artist [unknown] ["},
      {"[track number xy]", &t, false, "[track number xy]"},
      {"", &t, false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.text, c.track, c.html), c.out) << c.text;
}

TEST(ExportTemplate, WidthSuffixes) {
  TrackRecord t = track();
  copyBounded(t.artist, "Twenty Characters!!!");
  TrackRecord ten = testing::makeTrack({.artist = "Ten Chars!", .title = "abc"});
  TrackRecord noYear = testing::makeTrack({.artist = "Cy"});
  struct Case {
    const char* why;
    const char* text;
    const TrackRecord* track;
    bool html;
    const char* out;
  } cases[] = {
      {"a longer value is cut to N - 3 characters and \".. \"", "[artist]{10}|", &t, false, "Twenty .. |"},
      {"a value of exactly N characters is cut the same way", "[artist]{10}|", &ten, false, "Ten Cha.. |"},
      {"a short value is padded", "[title]{10}|", &ten, false, "abc       |"},
      {"a year of 0 pads to six blanks", "[year]{6}|", &noYear, false, "      |"},
      {"HTML pads with entities, each counting six", "[artist]{8}|", &noYear, true, "Cy&nbsp;|"},
      {"N = 0 has no effect", "[artist]{0}|", &t, false, "Twenty Characters!!!|"},
      {"N is capped at 900", "[title]{99999}|", &ten, false, nullptr},
      {"no closing brace: the suffix runs to the end", "[title]{5 and more", &ten, false, "abc  "},
      {"a value of 3 characters is never cut", "[title]{2}|", &ten, false, "abc|"},
      {"width 1 keeps the first character", "[artist]{1}|", &t, false, "T|"},
      {"width 2 keeps the first two characters", "[artist]{2}|", &t, false, "Tw|"},
      {"width 3 on a longer value is the dots alone", "[artist]{3}|", &t, false, ".. |"},
      {"digits stop at the first other character", "[title]{4x}|", &ten, false, "abc |"},
      {"[tab] takes no suffix", "[tab]{4}", &ten, false, "\t{4}"},
      {"[ret] takes no suffix", "[ret]{4}", &ten, false, "\r\n{4}"},
      {"totals take suffixes", "[track count]{4}|", nullptr, false, "12  |"},
      {"a track symbol without a track is padded", "[artist]{3}|", nullptr, false, "   |"},
  };
  for (const Case& c : cases) {
    const std::string out = expand(c.text, c.track, c.html);
    if (c.out) {
      EXPECT_EQ(out, c.out) << c.why;
    } else {
      EXPECT_EQ(out, "abc" + std::string(kMaxFieldWidth - 3, ' ') + "|") << c.why;
    }
  }
}

TEST(ExportTemplate, AppendFieldReturnsThePlaceAfterTheSuffix) {
  std::string out;
  EXPECT_EQ(appendField(out, "abc", false, "x{5}y", 1), 4u);
  EXPECT_EQ(out, "abc  ");
  out.clear();
  EXPECT_EQ(appendField(out, "abc", false, "xy", 1), 1u);
  EXPECT_EQ(out, "abc");
  EXPECT_EQ(appendField(out, "d", false, "x", 5), 5u) << "a place past the end is no suffix";
  EXPECT_EQ(out, "abcd");
}

TEST(ExportTemplate, TenThousandWideSuffixesStayBounded) {
  std::string text;
  while (text.size() < 10000) text += "[title]{900}";
  const TrackRecord t = track();
  const std::string out = expand(text, &t, true);
  const std::size_t symbols = (text.size() + 11) / 12;
  EXPECT_LE(out.size(), symbols * (kMaxFieldWidth + 5));
  std::string suffixesOnly(10000, '{');
  EXPECT_EQ(expand(suffixesOnly, &t), suffixesOnly);
}

TEST(ExportTemplate, InPlaceFormAndTotalLength) {
  std::string text = "[ret][artist]";
  const TrackRecord t = track();
  expandTemplate(&t, text, false, ExportTotals{});
  EXPECT_EQ(text, "\r\nAmy Winters");
  EXPECT_EQ(totalLengthText(0), "0 seconds");
  EXPECT_EQ(totalLengthText(59), "59 seconds");
  EXPECT_EQ(totalLengthText(61), "1 minutes 1 seconds");
  EXPECT_EQ(totalLengthText(3600 * 1000 + 120 + 5), "1000 hours 2 minutes");
  EXPECT_EQ(totalLengthText(std::uint64_t{1} << 40), "305419896 hours 36 minutes");
}

}  // namespace
}  // namespace orvane
