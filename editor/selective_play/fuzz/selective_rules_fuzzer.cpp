// Damaged ".dps" rules, ".mcg" table and ".mcc" records: every track gets a decision, the
// dialog's state reads the rules back, nothing overruns.
#include <cstddef>
#include <cstdint>

#include "editor/selective_play/portable/selective_rule.h"
#include "editor/selective_play/portable/selective_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  if (size < 2) return 0;
  // The first two bytes split the rest into rules, genre entries and records.
  std::size_t rest = size - 2;
  std::size_t rulesSize = rest * data[0] / 255;
  std::size_t genresSize = (rest - rulesSize) * data[1] / 255;
  const std::uint8_t* p = data + 2;
  MemoryReader rulesSource(p, rulesSize);
  MemoryReader genreSource(p + rulesSize, genresSize);
  MemoryReader collection(p + rulesSize + genresSize, rest - rulesSize - genresSize);
  std::vector<SelectiveRule> ruleList = readRules(rulesSource);
  // The dialog's reading of the same rules, and its writing back, stay within every field.
  SelectiveSettings settings;
  settings.artists = {{"A", true}, {"", true}};
  settings.genres = {{"Rock", GenreState::kInclude}};
  applyRules(settings, ruleList);
  rulesFromSettings(settings);
  SelectiveRules rules(std::move(ruleList));
  GenreTable genres;
  genres.load(genreSource);
  rules.useGenres((data[1] & 1) ? &genres : nullptr);
  std::size_t read = 0;
  decideActiveTracks(collection, rules, read);
  return 0;
}
