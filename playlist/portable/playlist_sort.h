#pragma once
// The orders the Playlist window puts its entries in: "By Artist", "By Track" and "Random".
// Both sorts are stable (entries that compare equal keep their order) and take n log n steps.

#include <cstdint>
#include <functional>

#include "playlist/portable/playlist_model.h"

namespace orvane {

// Ascending by the whole title (artist, " - ", title), compared without regard to case.
void sortByArtist(PlaylistModel& playlist);
// Entries whose title holds no "-" first, in their order; then the others ascending by the text
// from their first "-" on, compared without regard to case.
void sortByTrack(PlaylistModel& playlist);
// A uniform random number below bound (at least 1).
using PlaylistRandom = std::function<std::uint32_t(std::uint32_t bound)>;
// A source seeded once from the clock, kept for the program's run.
PlaylistRandom clockSeededRandom();
// A uniformly random order.
void shufflePlaylist(PlaylistModel& playlist, const PlaylistRandom& random = clockSeededRandom());

}  // namespace orvane
