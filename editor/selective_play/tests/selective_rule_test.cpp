#include "editor/selective_play/portable/selective_rule.h"

#include <gtest/gtest.h>

#include <cstring>

#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::makeTrack;
using testing::TrackSpec;

constexpr std::uint16_t kRock = 11, kPop = 22, kJazz = 33, kUnknown = 44;

GenreTable genreTable() {
  GenreEntry entries[3] = {};
  entries[0].id = kRock;
  copyBounded(entries[0].name, "Rock");
  entries[1].id = kPop;
  copyBounded(entries[1].name, "Pop");
  entries[2].id = kJazz;
  copyBounded(entries[2].name, "Jazz");
  MemoryReader source(entries, sizeof entries);
  GenreTable table;
  table.load(source);
  return table;
}

SelectiveRule artistOff(const char* name) { return makeTextRule(RULE_ARTIST_OFF, name); }
SelectiveRule exclude(const char* genre) { return makeTextRule(RULE_GENRE_EXCLUDE, genre); }
SelectiveRule indeterminate(const char* genre) { return makeTextRule(RULE_GENRE_INDETERMINATE, genre); }

// One table of rules and tracks: each row says why the track is in or out.
TEST(TrackPasses, RulesAgainstTracks) {
  struct Case {
    const char* why;
    std::vector<SelectiveRule> rules;
    TrackSpec track;
    bool in;
  } cases[] = {
      {"no rules: in", {}, {.artist = "Amy"}, true},
      {"unticked artist: out", {artistOff("Amy")}, {.artist = "Amy"}, false},
      {"another artist: in", {artistOff("Amy")}, {.artist = "Bob"}, true},
      {"empty artist with an artist rule: out", {artistOff("Amy")}, {.artist = ""}, false},
      {"empty artist without artist rules: in", {makePreferenceRule(1)}, {.artist = "", .preference = 1}, true},
      {"artist names match only with the same case", {artistOff("amy")}, {.artist = "Amy"}, true},
      {"Include Rock and Indeterminate Pop: in", {indeterminate("Pop")}, {.genres = {kRock, kPop}}, true},
      {"only Indeterminate Pop: out", {indeterminate("Pop")}, {.genres = {kPop}}, false},
      {"Rock with an excluded genre: out", {exclude("Jazz")}, {.genres = {kRock, kJazz}}, false},
      {"no genres with an exclude rule: out", {exclude("Jazz")}, {.genres = {}}, false},
      {"no genres with an indeterminate rule: out", {indeterminate("Jazz")}, {.genres = {}}, false},
      {"genre names match only with the same case", {exclude("jazz")}, {.genres = {kJazz}}, true},
      {"unknown genre id counts as included", {indeterminate("Pop")}, {.genres = {kPop, kUnknown}}, true},
      {"indeterminate then excluded in file order: out", {indeterminate("Pop"), exclude("Pop")}, {.genres = {kPop, kRock}}, false},
      {"one genre named twice as indeterminate counts twice", {indeterminate("Pop"), indeterminate("Pop")}, {.genres = {kPop, kRock}}, false},
      {"year from 1990, no upper limit: 1990 in", {makeYearRule(1990, 0)}, {.year = 1990}, true},
      {"year from 1990: 2024 in", {makeYearRule(1990, 0)}, {.year = 2024}, true},
      {"year from 1990: year 0 out", {makeYearRule(1990, 0)}, {.year = 0}, false},
      {"year to 2000: 2001 out", {makeYearRule(0, 2000)}, {.year = 2001}, false},
      {"year to 2000: a negative year is out, the lower end starts at 0", {makeYearRule(0, 2000)}, {.year = -3}, false},
      {"later year rule replaces only its non-zero ends", {makeYearRule(1980, 1990), makeYearRule(0, 2010)}, {.year = 2005}, true},
      {"later year rule keeps the earlier lower end", {makeYearRule(1980, 1990), makeYearRule(0, 2010)}, {.year = 1979}, false},
      {"rating 4: preference 3 out", {makePreferenceRule(4)}, {.preference = 3}, false},
      {"rating 4: preference 4 in", {makePreferenceRule(4)}, {.preference = 4}, true},
      {"the last preference rule wins", {makePreferenceRule(9), makePreferenceRule(2)}, {.preference = 2}, true},
      {"preference byte above 9 still compares as a number", {makePreferenceRule(9)}, {.preference = 200}, true},
      {"unknown rule kind is ignored", {makeTextRule(static_cast<RuleKind>(77), "x")}, {.artist = ""}, true},
  };
  GenreTable genres = genreTable();
  for (const Case& c : cases) {
    SelectiveRules rules(c.rules);
    rules.useGenres(&genres);
    EXPECT_EQ(rules.trackPasses(makeTrack(c.track)), c.in) << c.why;
  }
}

TEST(TrackPasses, WithoutAGenreTableEveryGenredTrackIsIndeterminate) {
  SelectiveRules rules({exclude("Jazz")});
  rules.useGenres(nullptr);
  EXPECT_FALSE(rules.trackPasses(makeTrack({.genres = {kRock}})));
}

TEST(RuleFile, ReadsWholeRecordsAndDerivesTheLimits) {
  std::vector<SelectiveRule> written = {artistOff("Amy"), makePreferenceRule(3), makeYearRule(1995, 2005)};
  std::vector<std::uint8_t> bytes(written.size() * sizeof(SelectiveRule));
  std::memcpy(bytes.data(), written.data(), bytes.size());
  EXPECT_EQ(ruleValue(written[1]), 3);
  EXPECT_EQ(ruleYearTo(written[2]), 2005);
  EXPECT_EQ(bytes[104 + 4], 3);          // value at offset 4
  EXPECT_EQ(bytes[208 + 20], 2005 % 256);  // yearTo at offset 20
  bytes.resize(bytes.size() + 60, 0xEE);  // a partial record is ignored
  MemoryReader source(bytes.data(), bytes.size());
  SelectiveRules rules(readRules(source));
  EXPECT_TRUE(rules.anyArtistRule());
  EXPECT_FALSE(rules.anyGenreRule());
  EXPECT_EQ(rules.minPreference(), 3);
  EXPECT_EQ(rules.yearFrom(), 1995);
  EXPECT_EQ(rules.yearTo(), 2005);
}

TEST(RuleFile, TextWithoutTerminatorEndsAtItsWidth) {
  SelectiveRule rule{};
  rule.kind = RULE_ARTIST_OFF;
  std::memset(rule.text, 'n', sizeof rule.text);
  SelectiveRules rules({rule});
  TrackRecord track = makeTrack({});
  std::memset(track.artist, 'n', sizeof track.artist - 1);  // 99 characters: not the same name
  EXPECT_TRUE(rules.trackPasses(track));
}

TEST(DecideActiveTracks, IndexesOfPassingRecordsInOrder) {
  std::vector<TrackRecord> records = {makeTrack({.artist = "Amy"}), makeTrack({.artist = "Bob"}),
                                      makeTrack({.artist = "Amy"}), makeTrack({.artist = "Cy"})};
  std::vector<std::uint8_t> bytes = testing::bytesOf(records);
  bytes.resize(bytes.size() + 100);
  MemoryReader source(bytes.data(), bytes.size());
  SelectiveRules rules({artistOff("Amy")});
  std::size_t read = 0;
  EXPECT_EQ(decideActiveTracks(source, rules, read), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(read, 4u);
}

}  // namespace
}  // namespace orvane
