#pragma once
// Selective play rules (the ".dps" file: 104-byte records) and the decision for one track.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "editor/collection/portable/byte_reader.h"
#include "editor/collection/portable/genre_table.h"
#include "foundation/portable/track_record.h"

namespace orvane {

enum RuleKind : std::uint32_t {
  RULE_ARTIST_OFF = 1,
  RULE_GENRE_EXCLUDE = 2,
  RULE_MIN_PREFERENCE = 3,
  RULE_GENRE_INDETERMINATE = 4,
  RULE_YEAR_RANGE = 5,
};

#pragma pack(push, 1)
// text (kinds 1, 2, 4) overlays value (kind 3, offset 4) and yearFrom / yearTo (kind 5,
// offsets 4 and 20); the numbers are read out of the bytes, never through a union.
struct SelectiveRule {
  std::uint32_t kind;
  char text[kTagChars];
};
#pragma pack(pop)
static_assert(sizeof(SelectiveRule) == 104);
static_assert(offsetof(SelectiveRule, text) == 4);

std::int32_t ruleValue(const SelectiveRule& rule);
std::int32_t ruleYearFrom(const SelectiveRule& rule);
std::int32_t ruleYearTo(const SelectiveRule& rule);
SelectiveRule makeTextRule(RuleKind kind, std::string_view text);
SelectiveRule makePreferenceRule(std::int32_t minimum);
SelectiveRule makeYearRule(std::int32_t from, std::int32_t to);

// Reads 104-byte records until a short read.
std::vector<SelectiveRule> readRules(ByteReader& source);

// What buildActiveList derives from the rules, and the per-track decision.
class SelectiveRules {
 public:
  explicit SelectiveRules(std::vector<SelectiveRule> rules);

  bool empty() const { return rules_.empty(); }
  bool anyArtistRule() const { return anyArtistRule_; }
  bool anyGenreRule() const { return anyGenreRule_; }
  std::int32_t minPreference() const { return minPreference_; }
  std::int32_t yearFrom() const { return from_; }
  std::int32_t yearTo() const { return to_; }

  // The genre table the decisions look names up in; null when no table is loaded.
  void useGenres(const GenreTable* genres);
  bool trackPasses(const TrackRecord& record) const;
  // The same decision from the fields it looks at, so a file's records need not be copied whole.
  bool trackPasses(std::string_view artist, std::int16_t year, std::uint8_t preference,
                   const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const;
  // Whether the artist alone puts a track out; runs of one artist need ask only once.
  bool artistIsOut(std::string_view artist) const;
  bool passesWithArtistVerdict(bool artistOut, std::int16_t year, std::uint8_t preference,
                               const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const;

 private:
  struct GenreVerdict {
    bool excluded = false;
    int indeterminate = 0;
  };
  GenreVerdict verdictFor(std::string_view genreName) const;

  std::vector<SelectiveRule> rules_;
  bool anyArtistRule_ = false;
  bool anyGenreRule_ = false;
  std::int32_t minPreference_ = 0;
  std::int32_t from_ = 0;
  std::int32_t to_ = 99999;
  // The rules' texts by kind, so that thousands of rules do not mean a scan per track.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_set<std::string, TextHash, std::equal_to<>> offArtists_;
  std::unordered_map<std::string, GenreVerdict> genreVerdicts_;
  bool genresLoaded_ = false;
  std::vector<GenreVerdict> verdictById_;  // by genre id, from the table in use
};

// Decides every record of a collection file. Returns the indexes of the tracks that pass;
// recordsRead tells how many records there were.
std::vector<std::uint32_t> decideActiveTracks(ByteReader& collection, const SelectiveRules& rules,
                                              std::size_t& recordsRead);

}  // namespace orvane
