#include "editor/selective_play/portable/selective_settings.h"

#include <algorithm>
#include <unordered_set>

#include "editor/selective_play/portable/decimal_field.h"
#include "foundation/portable/text.h"

namespace orvane {

GenreState nextGenreState(GenreState state) {
  switch (state) {
    case GenreState::kInclude: return GenreState::kExclude;
    case GenreState::kExclude: return GenreState::kIndeterminate;
    case GenreState::kIndeterminate: return GenreState::kInclude;
  }
  return GenreState::kInclude;
}

void SelectiveSettings::tickAll(bool ticked) {
  for (ArtistRow& row : artists) row.ticked = ticked;
}

void SelectiveSettings::setAllGenres(GenreState state) {
  for (GenreRow& row : genres) row.state = state;
}

void SelectiveSettings::clear() {
  tickAll(true);
  setAllGenres(GenreState::kInclude);
  rating = 0;
  yearFrom.clear();
  yearTo.clear();
}

std::vector<std::string> listOrder(std::vector<std::string> names) {
  names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }), names.end());
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
      const char x = upperAscii(a[i]), y = upperAscii(b[i]);
      if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  return names;
}

std::vector<SelectiveRule> rulesFromSettings(const SelectiveSettings& settings) {
  std::vector<SelectiveRule> rules;
  for (const ArtistRow& row : settings.artists) {
    if (!row.ticked) rules.push_back(makeTextRule(RULE_ARTIST_OFF, row.name));
  }
  for (const GenreRow& row : settings.genres) {
    if (row.state == GenreState::kExclude) rules.push_back(makeTextRule(RULE_GENRE_EXCLUDE, row.name));
    if (row.state == GenreState::kIndeterminate) rules.push_back(makeTextRule(RULE_GENRE_INDETERMINATE, row.name));
  }
  if (settings.rating > 0) rules.push_back(makePreferenceRule(std::min(settings.rating, kHighestRating)));
  const std::int32_t from = decimalFieldValue(settings.yearFrom);
  const std::int32_t to = decimalFieldValue(settings.yearTo);
  if (from != 0 || to != 0) rules.push_back(makeYearRule(from, to));
  return rules;
}

void applyRules(SelectiveSettings& settings, const std::vector<SelectiveRule>& rules) {
  std::unordered_set<std::string_view> offArtists, excluded, indeterminate;
  const SelectiveRule* preference = nullptr;
  const SelectiveRule* years = nullptr;
  for (const SelectiveRule& rule : rules) {
    switch (rule.kind) {
      case RULE_ARTIST_OFF: offArtists.insert(fieldText(rule.text)); break;
      case RULE_GENRE_EXCLUDE: excluded.insert(fieldText(rule.text)); break;
      case RULE_GENRE_INDETERMINATE: indeterminate.insert(fieldText(rule.text)); break;
      case RULE_MIN_PREFERENCE:
        if (!preference) preference = &rule;
        break;
      case RULE_YEAR_RANGE:
        if (!years) years = &rule;
        break;
      default: break;
    }
  }
  for (ArtistRow& row : settings.artists) row.ticked = offArtists.count(row.name) == 0;
  for (GenreRow& row : settings.genres) {
    row.state = GenreState::kInclude;
    if (excluded.count(row.name)) row.state = GenreState::kExclude;
    if (indeterminate.count(row.name)) row.state = GenreState::kIndeterminate;
  }
  // A damaged file may carry any number; the strip shows only its ten steps.
  settings.rating = preference ? std::clamp(ruleValue(*preference), 0, kHighestRating) : 0;
  const auto yearText = [](std::int32_t year) { return year == 0 ? std::string() : std::to_string(year); };
  settings.yearFrom = years ? yearText(ruleYearFrom(*years)) : std::string();
  settings.yearTo = years ? yearText(ruleYearTo(*years)) : std::string();
}

int litStarWidth(int pictureWidth, int rating) {
  return pictureWidth * (std::clamp(rating, 0, kHighestRating) + 1) / 10;
}

int ratingFromClick(int x, int stripWidth) {
  if (stripWidth <= 0) return 0;
  const int along = std::min(x + 2, stripWidth);
  return std::clamp(along * 10 / stripWidth - 1, 0, kHighestRating);
}

std::vector<std::string> yearChoices(int currentYear) {
  std::vector<std::string> years;
  for (int year = currentYear; year >= 1995; --year) years.push_back(std::to_string(year));
  return years;
}

}  // namespace orvane
