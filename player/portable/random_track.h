#pragma once
// The random choice from the collection: among the tracks of the active-track list (all tracks
// when the list is empty), a candidate of preference p (held to 1..9) is accepted with the
// chance 1 / (10 - p), and one whose path is in the previously played list is refused; at most
// kRandomDraws draws.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "editor/collection/portable/track_record.h"

namespace orvane {

inline constexpr int kRandomDraws = 50;

// below(n) answers a number from 0 to n - 1.
using RandomBelow = std::function<std::uint32_t(std::uint32_t)>;

// Upper-cased paths, so that the refusal ignores case as path comparisons do.
using PlayedPaths = std::unordered_set<std::string>;

// The index of the chosen record, or -1. Indexes of the active list past the collection and
// records without a terminated path are draws that fail.
int pickRandomTrack(const std::vector<TrackRecord>& records, const std::vector<std::uint32_t>& active,
                    const PlayedPaths& played, const RandomBelow& below);

}  // namespace orvane
