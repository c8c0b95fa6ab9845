#include "editor/selective_play/portable/selective_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "editor/selective_play/portable/decimal_field.h"

namespace orvane {
namespace {

SelectiveSettings sample() {
  SelectiveSettings s;
  s.artists = {{"Abba", true}, {"beck", true}, {"Cher", true}};
  s.genres = {{"Jazz", GenreState::kInclude}, {"Pop", GenreState::kInclude}, {"Rock", GenreState::kInclude}};
  return s;
}

std::string describe(const std::vector<SelectiveRule>& rules) {
  std::string out;
  for (const SelectiveRule& rule : rules) {
    out += std::to_string(rule.kind) + ":";
    if (rule.kind == RULE_MIN_PREFERENCE) {
      out += std::to_string(ruleValue(rule));
    } else if (rule.kind == RULE_YEAR_RANGE) {
      out += std::to_string(ruleYearFrom(rule)) + "-" + std::to_string(ruleYearTo(rule));
    } else {
      out += rule.text;
    }
    out += " ";
  }
  return out;
}

TEST(SelectiveSettings, WritesRulesInTheDialogsOrder) {
  struct Case {
    const char* why;
    void (*change)(SelectiveSettings&);
    const char* rules;
  } cases[] = {
      {"the default state writes no rule", [](SelectiveSettings&) {}, ""},
      {"unticked artists in list order, whatever order they were unticked in",
       [](SelectiveSettings& s) {
         s.artists[2].ticked = false;
         s.artists[0].ticked = false;
       },
       "1:Abba 1:Cher "},
      {"genres: exclude as 2, indeterminate as 4, in list order",
       [](SelectiveSettings& s) {
         s.genres[2].state = GenreState::kExclude;
         s.genres[0].state = GenreState::kIndeterminate;
       },
       "4:Jazz 2:Rock "},
      {"half a star (0) writes no preference rule", [](SelectiveSettings& s) { s.rating = 0; }, ""},
      {"rating 4 is a minimum of 4", [](SelectiveSettings& s) { s.rating = 4; }, "3:4 "},
      {"one year given: the other is 0", [](SelectiveSettings& s) { s.yearFrom = "1990"; }, "5:1990-0 "},
      {"text that is not a number reads as 0: no year rule",
       [](SelectiveSettings& s) {
         s.yearFrom = "soon";
         s.yearTo = "";
       },
       ""},
      {"negative and ten-digit years are read without overflow",
       [](SelectiveSettings& s) {
         s.yearFrom = "-5";
         s.yearTo = "9999999999";
       },
       "5:-5-2147483647 "},
      {"everything at once: artists, genres, then one kind 3, then one kind 5",
       [](SelectiveSettings& s) {
         s.artists[1].ticked = false;
         s.genres[1].state = GenreState::kExclude;
         s.rating = 9;
         s.yearFrom = "1980";
         s.yearTo = "1989";
       },
       "1:beck 2:Pop 3:9 5:1980-1989 "},
  };
  for (const Case& c : cases) {
    SelectiveSettings s = sample();
    c.change(s);
    EXPECT_EQ(describe(rulesFromSettings(s)), c.rules) << c.why;
  }
}

TEST(SelectiveSettings, ReadsRulesBackIntoTheRows) {
  struct Case {
    const char* why;
    std::vector<SelectiveRule> rules;
    const char* ticks;   // per artist, 1 = ticked
    const char* genres;  // per genre: I, E or ?
    int rating;
    const char* from;
    const char* to;
  } cases[] = {
      {"no rules: all ticked, included, half a star, no years", {}, "111", "III", 0, "", ""},
      {"an artist rule names its row only in the same case",
       {makeTextRule(RULE_ARTIST_OFF, "Beck"), makeTextRule(RULE_ARTIST_OFF, "Cher")}, "110", "III", 0, "", ""},
      {"a genre named by exclude and indeterminate ends indeterminate",
       {makeTextRule(RULE_GENRE_INDETERMINATE, "Pop"), makeTextRule(RULE_GENRE_EXCLUDE, "Pop"),
        makeTextRule(RULE_GENRE_EXCLUDE, "Rock")},
       "111", "I?E", 0, "", ""},
      {"the first preference and year rules count",
       {makePreferenceRule(6), makePreferenceRule(2), makeYearRule(1990, 0), makeYearRule(1, 2)}, "111", "III", 6,
       "1990", ""},
      {"a rating out of range is shown within the strip", {makePreferenceRule(250)}, "111", "III", 9, "", ""},
      {"rules of an unknown kind are skipped", {SelectiveRule{77, "Abba"}}, "111", "III", 0, "", ""},
  };
  for (const Case& c : cases) {
    SelectiveSettings s = sample();
    // State from an earlier load must not survive a file without that rule.
    s.artists[0].ticked = false;
    s.genres[0].state = GenreState::kExclude;
    s.rating = 3;
    s.yearFrom = "2001";
    s.yearTo = "2002";
    applyRules(s, c.rules);
    std::string ticks, genres;
    for (const ArtistRow& row : s.artists) ticks += row.ticked ? '1' : '0';
    for (const GenreRow& row : s.genres)
      genres += row.state == GenreState::kInclude ? 'I' : row.state == GenreState::kExclude ? 'E' : '?';
    EXPECT_EQ(ticks, c.ticks) << c.why;
    EXPECT_EQ(genres, c.genres) << c.why;
    EXPECT_EQ(s.rating, c.rating) << c.why;
    EXPECT_EQ(s.yearFrom, c.from) << c.why;
    EXPECT_EQ(s.yearTo, c.to) << c.why;
  }
}

TEST(SelectiveSettings, WrittenRulesReadBackToTheSameState) {
  SelectiveSettings s = sample();
  s.artists[0].ticked = false;
  s.genres[1].state = GenreState::kIndeterminate;
  s.genres[2].state = GenreState::kExclude;
  s.rating = 5;
  s.yearFrom = "1970";
  s.yearTo = "1979";
  SelectiveSettings back = sample();
  applyRules(back, rulesFromSettings(s));
  EXPECT_EQ(describe(rulesFromSettings(back)), describe(rulesFromSettings(s)));
  EXPECT_EQ(back.yearFrom, "1970");
}

TEST(SelectiveSettings, ClearAndTheAllButtons) {
  SelectiveSettings s = sample();
  s.tickAll(false);
  s.setAllGenres(GenreState::kIndeterminate);
  EXPECT_EQ(describe(rulesFromSettings(s)), "1:Abba 1:beck 1:Cher 4:Jazz 4:Pop 4:Rock ");
  s.rating = 7;
  s.yearTo = "2000";
  s.clear();
  EXPECT_TRUE(rulesFromSettings(s).empty());
}

TEST(SelectiveSettings, GenreClicksCycle) {
  GenreState state = GenreState::kInclude;
  state = nextGenreState(state);
  EXPECT_EQ(state, GenreState::kExclude);
  state = nextGenreState(state);
  EXPECT_EQ(state, GenreState::kIndeterminate);
  EXPECT_EQ(nextGenreState(state), GenreState::kInclude);
}

TEST(SelectiveSettings, ListOrderIgnoresCaseAndDropsEmptyNames) {
  EXPECT_EQ(listOrder({"beck", "", "Abba", "ABBA", "cher", "Beck"}),
            (std::vector<std::string>{"ABBA", "Abba", "Beck", "beck", "cher"}));
}

TEST(SelectiveSettings, StarStrip) {
  struct Case {
    int x, width, rating;
  } clicks[] = {
      {0, 160, 0},     // the left edge is half a star
      {14, 160, 0},    // (14 + 2) * 10 / 160 - 1 = 0
      {30, 160, 1},    // 32 * 10 / 160 - 1 = 1
      {158, 160, 9},   // capped at the strip's width
      {500, 160, 9},   // beyond the strip
      {-40, 160, 0},   // left of it
      {10, 0, 0},      // no strip
  };
  for (const auto& c : clicks) EXPECT_EQ(ratingFromClick(c.x, c.width), c.rating) << c.x;
  EXPECT_EQ(litStarWidth(160, 0), 16);
  EXPECT_EQ(litStarWidth(160, 9), 160);
  EXPECT_EQ(litStarWidth(160, 4), 80);
}

TEST(SelectiveSettings, YearChoicesFromThisYearDownTo1995) {
  const std::vector<std::string> years = yearChoices(1997);
  EXPECT_EQ(years, (std::vector<std::string>{"1997", "1996", "1995"}));
  EXPECT_TRUE(yearChoices(1990).empty());
}

TEST(DecimalField, ReadsLikeTheDialogsFields) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"", 0},           {"abc", 0},        {"1990", 1990},        {"  42", 42},         {"12ab", 12},
      {"-7", -7},        {"+8", 8},         {"- 7", 0},            {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},            {"9999999999", INT32_MAX},                 {"-2147483648", INT32_MIN},
      {"-99999999999999999999", INT32_MIN}, {"00000000000000000000012", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalFieldValue(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace orvane
