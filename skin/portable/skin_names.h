#pragma once
// Names of the pictures that belong to one button image: "Close.bmp" has its hover image
// "Close-m.bmp", its pressed image "Close-d.bmp", and each its mask "Close-mask.bmp",
// "Close-m-mask.bmp", "Close-d-mask.bmp".

#include <string>
#include <string_view>

namespace orvane {

// suffix put before the extension (the part from the last "." after the last "\"), or at the end
// of a name without one.
std::string withSuffixBeforeExtension(std::string_view name, std::string_view suffix);

inline std::string hoverImageName(std::string_view name) { return withSuffixBeforeExtension(name, "-m"); }
inline std::string pressedImageName(std::string_view name) { return withSuffixBeforeExtension(name, "-d"); }
inline std::string maskImageName(std::string_view name) { return withSuffixBeforeExtension(name, "-mask"); }

}  // namespace orvane
