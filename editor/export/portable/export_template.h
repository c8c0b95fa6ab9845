#pragma once
// The export's template language. A template is plain text with symbols in square brackets,
// matched exactly and case-sensitively in this order:
//   [artist] [album] [title] [year] [kbps] [tab] [ret] [track number] [track number xx]
//   [genre] [length] [pref] [t length] [track count] [t size] [mmc]
// Each symbol but [tab] and [ret] may be followed by a width suffix "{N}" (N capped at 900):
// the value is cut to N characters, ending in ".. ", or padded with blanks to N.
// CR and LF are dropped (only [ret] breaks a line); any other character is copied.
// Example: "[track number xx]. [title]{20}[tab][length]" gives "03. Blue Moon Rising..  &3:41"
// with & the TAB, for track 3 "Blue Moon Rising Again" of 3:41.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/collection/portable/genre_table.h"
#include "foundation/portable/track_record.h"

namespace orvane {

inline constexpr int kMaxFieldWidth = 900;

// What the symbols outside a track stand for.
struct ExportTotals {
  std::string lengthText;      // [t length]
  std::string sizeText;        // [t size]
  std::size_t trackCount = 0;  // [track count]
  std::string collectionName;  // [mmc]
  const GenreTable* genres = nullptr;  // for [genre]; none: [genre] is empty
};

// Appends value to out with the width suffix found at position of the template, if any; returns
// the template position after the suffix. A width of 1 or 2 keeps the value's first 1 or 2
// characters, as ".. " would not fit.
std::size_t appendField(std::string& out, std::string_view value, bool html, std::string_view text,
                        std::size_t position);

// Expands text for track (null: track symbols give the empty text), appending to out.
void expandTemplate(std::string& out, const TrackRecord* track, std::string_view text, bool html,
                    const ExportTotals& totals);
// Expands text in place.
void expandTemplate(const TrackRecord* track, std::string& text, bool html, const ExportTotals& totals);

// "%d hours %01d minutes", "%d minutes %01d seconds" or "%d seconds".
std::string totalLengthText(std::uint64_t seconds);

}  // namespace orvane
