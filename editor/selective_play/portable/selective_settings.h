#pragma once
// What the "Selective Play" dialog edits: a tick per artist, one of three states per genre, the
// star rating and the two year texts, and how that state becomes ".dps" rules and back.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/selective_play/portable/selective_rule.h"

namespace orvane {

enum class GenreState : std::uint8_t { kInclude, kExclude, kIndeterminate };

// A click moves a genre Include -> Exclude -> Indeterminate -> Include.
GenreState nextGenreState(GenreState state);

struct ArtistRow {
  std::string name;
  bool ticked = true;
};

struct GenreRow {
  std::string name;
  GenreState state = GenreState::kInclude;
};

inline constexpr int kHighestRating = 9;  // ten half-star steps: 0 is half a star, 9 five stars

struct SelectiveSettings {
  std::vector<ArtistRow> artists;  // in list order
  std::vector<GenreRow> genres;    // in list order
  int rating = 0;
  std::string yearFrom;
  std::string yearTo;

  void tickAll(bool ticked);
  void setAllGenres(GenreState state);
  // Every artist ticked, every genre included, half a star, no years: no rules at all.
  void clear();
};

// The list rows for names: empty names dropped, sorted without regard to case (equal names in
// another case keep their byte order, so the order is the same on every run).
std::vector<std::string> listOrder(std::vector<std::string> names);

// The rules the state writes: a kind 1 record for each unticked artist in list order, kind 2 or 4
// for each excluded or indeterminate genre in list order, then at most one kind 3 (rating above 0)
// and one kind 5 (either year not 0).
std::vector<SelectiveRule> rulesFromSettings(const SelectiveSettings& settings);

// Sets the state from rules; rows keep their names and order. An artist is unticked when a kind 1
// rule names it; a genre is Exclude when a kind 2 rule names it and Indeterminate when a kind 4
// does (both: Indeterminate); the rating and years come from the first kind 3 and kind 5 rules.
// Names match exactly, with the same case.
void applyRules(SelectiveSettings& settings, const std::vector<SelectiveRule>& rules);

// The star strip: the lit part of a picture of this width, and the rating a click at x sets.
int litStarWidth(int pictureWidth, int rating);
int ratingFromClick(int x, int stripWidth);

// The year lists' entries: the current year down to 1995.
std::vector<std::string> yearChoices(int currentYear);

}  // namespace orvane
