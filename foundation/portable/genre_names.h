#pragma once
// The 128 standard genre names offered by the genre choices: the ID3v1 list with its usual
// extensions up to 125, then "Undefined" twice.

#include <cstddef>

namespace orvane {

inline constexpr std::size_t kGenreNameCount = 128;

extern const char* const kGenreNames[kGenreNameCount];

// The name at index, or nullptr outside the table.
const char* genreName(std::size_t index);

}  // namespace orvane
