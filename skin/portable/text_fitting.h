#pragma once
// Fitting a row of two texts (a bold lead and the rest) into a fixed width by cutting characters
// from the end and marking the cut with "..".

#include <functional>
#include <string>
#include <string_view>

namespace orvane {

using TextWidth = std::function<int(std::string_view)>;

struct FittedText {
  std::string lead;
  std::string rest;
  bool cut = false;
};

// When lead and rest together are wider than totalWidth: a lead wider than leadWidth loses its last
// characters until it is at most leadWidth wide and gets ".. "; then, while the two are still
// too wide, rest loses its last characters; either way ".." is appended to rest. A kept tail
// (drawn in rest's font) always ends rest whole, and the cut leaves room for it.
FittedText fitTwoPartText(std::string_view lead, std::string_view rest, const TextWidth& leadWidthOf,
                          const TextWidth& restWidthOf, int totalWidth, int leadWidth,
                          std::string_view keptTail = {});

}  // namespace orvane
