#pragma once
// Expanding an arrangement pattern (code form) for a track into the path it should live at.
// Portable: the settings behind the character replacement key, the "Unique" counter and the file
// system are handed in by the caller.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane::arrange {

// One value of the character replacement key: every occurrence of `from` becomes `to`.
struct CharReplacement {
  std::string from;
  std::string to;
};
using CharReplacements = std::vector<CharReplacement>;

struct ExpansionContext {
  // The character replacement key's values, when the caller uses the key; applied in order.
  const CharReplacements* replacements = nullptr;
  // The code U: reads "Unique", adds 1, stores it back and returns it. Without it U gives nothing.
  std::function<std::uint32_t()> nextUnique;
  // Whether a path is taken on disk. Used only to step past numbers of the code U that are in
  // use already (the counter may have been reset); without it nothing is taken.
  std::function<bool(const std::string&)> pathExists;
};

// The target of a track: root (with "\" ensured) + the expanded pattern, with the extension of
// the record's path when the name does not already end in it. The same target serves "Arrange
// Files" and the moving of tracks as they are added; it already carries the extension.
//
// Guarantees, whatever the tags and the pattern hold: every folder and file name below the root
// is cleaned (cleanName) and non-empty, so no name is "." or "..", ends in a dot or a blank, or
// is a device name; the target stays under root; the whole target fits 260 characters with its
// NUL and no name passes kMaxNameChars. A folder name that cleans to nothing is left out; a file
// name that does becomes "_".
//
// How long names are cut: all names share one cap, the largest that lets the whole target fit,
// so short names stay whole and long ones give way evenly; the extension is never cut, and a cut
// name is cleaned again (a cut may uncover a trailing blank or a device word).
//
// False when no such target exists: an empty root, a root that leaves no room, or too many
// folders to fit even at one character each. The caller then leaves the file where it is.
bool arrangedTarget(std::string_view root, std::string_view pattern, const TrackRecord& record,
                    std::string_view genreText, const ExpansionContext& context, std::string& target);

// Applies the replacements in order to text: each replaces every occurrence, left to right,
// without rescanning what it put in. The result is cut to maxChars characters.
std::string applyReplacements(std::string_view text, const CharReplacements& replacements, std::size_t maxChars);

}  // namespace orvane::arrange
