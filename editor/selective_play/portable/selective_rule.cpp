#include "editor/selective_play/portable/selective_rule.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

std::int32_t numberAt(const SelectiveRule& rule, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, reinterpret_cast<const char*>(&rule) + offset, sizeof value);
  return value;
}

void setNumberAt(SelectiveRule& rule, std::size_t offset, std::int32_t value) {
  std::memcpy(reinterpret_cast<char*>(&rule) + offset, &value, sizeof value);
}

}  // namespace

std::int32_t ruleValue(const SelectiveRule& rule) { return numberAt(rule, 4); }
std::int32_t ruleYearFrom(const SelectiveRule& rule) { return numberAt(rule, 4); }
std::int32_t ruleYearTo(const SelectiveRule& rule) { return numberAt(rule, 20); }

SelectiveRule makeTextRule(RuleKind kind, std::string_view text) {
  SelectiveRule rule{};
  rule.kind = kind;
  copyBounded(rule.text, text);
  return rule;
}

SelectiveRule makePreferenceRule(std::int32_t minimum) {
  SelectiveRule rule{};
  rule.kind = RULE_MIN_PREFERENCE;
  setNumberAt(rule, 4, minimum);
  return rule;
}

SelectiveRule makeYearRule(std::int32_t from, std::int32_t to) {
  SelectiveRule rule{};
  rule.kind = RULE_YEAR_RANGE;
  setNumberAt(rule, 4, from);
  setNumberAt(rule, 20, to);
  return rule;
}

std::vector<SelectiveRule> readRules(ByteReader& source) {
  std::vector<SelectiveRule> rules;
  readBlocks(source, sizeof(SelectiveRule), [&](const std::uint8_t* block) {
    SelectiveRule rule;
    std::memcpy(&rule, block, sizeof rule);
    rules.push_back(rule);
  });
  return rules;
}

SelectiveRules::SelectiveRules(std::vector<SelectiveRule> rules) : rules_(std::move(rules)) {
  for (const SelectiveRule& rule : rules_) {
    switch (rule.kind) {
      case RULE_ARTIST_OFF:
        anyArtistRule_ = true;
        offArtists_.emplace(fieldText(rule.text));
        break;
      case RULE_GENRE_EXCLUDE:
      case RULE_GENRE_INDETERMINATE:
        anyGenreRule_ = true;
        break;
      case RULE_MIN_PREFERENCE:
        minPreference_ = ruleValue(rule);
        break;
      case RULE_YEAR_RANGE:
        if (ruleYearFrom(rule) != 0) from_ = ruleYearFrom(rule);
        if (ruleYearTo(rule) != 0) to_ = ruleYearTo(rule);
        break;
      default:
        break;
    }
  }
  // Scanning the rules in file order for one genre name always gives the same answer: an
  // exclusion ends the scan, each indeterminate rule met before it counts once.
  for (const SelectiveRule& rule : rules_) {
    if (rule.kind != RULE_GENRE_EXCLUDE && rule.kind != RULE_GENRE_INDETERMINATE) continue;
    GenreVerdict& verdict = genreVerdicts_[std::string(fieldText(rule.text))];
    if (verdict.excluded) continue;
    if (rule.kind == RULE_GENRE_EXCLUDE)
      verdict.excluded = true;
    else
      ++verdict.indeterminate;
  }
}

SelectiveRules::GenreVerdict SelectiveRules::verdictFor(std::string_view genreName) const {
  auto it = genreVerdicts_.find(std::string(genreName));
  return it == genreVerdicts_.end() ? GenreVerdict{} : it->second;
}

void SelectiveRules::useGenres(const GenreTable* genres) {
  genresLoaded_ = genres != nullptr;
  verdictById_.assign(genres ? 65536 : 0, GenreVerdict{});
  if (genres == nullptr) return;
  // Backwards, so that of two entries with one id the first one wins, as a lookup by id finds it.
  const auto& entries = genres->entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) verdictById_[it->id] = verdictFor(fieldText(it->name));
}

bool SelectiveRules::trackPasses(const TrackRecord& record) const {
  return trackPasses(fieldText(record.artist), record.year, record.preference, record.genreIds);
}

bool SelectiveRules::trackPasses(std::string_view artist, std::int16_t year, std::uint8_t preference,
                                 const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const {
  return passesWithArtistVerdict(artistIsOut(artist), year, preference, genreIds);
}

bool SelectiveRules::artistIsOut(std::string_view artist) const {
  if (!anyArtistRule_) return false;
  return artist.empty() || offArtists_.find(artist) != offArtists_.end();
}

bool SelectiveRules::passesWithArtistVerdict(bool artistOut, std::int16_t year, std::uint8_t preference,
                                             const std::uint16_t (&genreIds)[kMaxGenresPerTrack]) const {
  if (year < from_ || year > to_) return false;
  if (static_cast<std::int32_t>(preference) < minPreference_) return false;
  if (artistOut) return false;
  if (!anyGenreRule_) return true;

  bool anyGenre = false;
  for (std::uint16_t id : genreIds) anyGenre = anyGenre || id != 0;
  if (!anyGenre) return false;
  int counted = 0;
  int indeterminate = 0;
  bool excluded = false;
  for (std::uint16_t id : genreIds) {
    if (id == 0 || !genresLoaded_) continue;
    ++counted;
    // An id without an entry has the empty verdict: it counts as an included genre.
    const GenreVerdict& verdict = verdictById_[id];
    if (verdict.excluded) excluded = true;
    indeterminate += verdict.indeterminate;
  }
  return !excluded && indeterminate != counted;
}

std::vector<std::uint32_t> decideActiveTracks(ByteReader& collection, const SelectiveRules& rules,
                                              std::size_t& recordsRead) {
  std::vector<std::uint32_t> passing;
  std::uint32_t index = 0;
  std::string lastArtist;
  bool lastArtistOut = rules.artistIsOut({});
  recordsRead = readBlocks(collection, kTrackRecordSize, [&](const std::uint8_t* block) {
    std::int16_t year;
    std::uint16_t genreIds[kMaxGenresPerTrack];
    std::memcpy(&year, block + offsetof(TrackRecord, year), sizeof year);
    std::memcpy(genreIds, block + offsetof(TrackRecord, genreIds), sizeof genreIds);
    std::uint8_t preference = block[offsetof(TrackRecord, preference)];
    std::string_view artist = fieldText(reinterpret_cast<const char*>(block), kTagChars);
    if (artist != lastArtist) {
      lastArtist.assign(artist);
      lastArtistOut = rules.artistIsOut(artist);
    }
    if (rules.passesWithArtistVerdict(lastArtistOut, year, preference, genreIds)) passing.push_back(index);
    ++index;
  });
  return passing;
}

}  // namespace orvane
