#pragma once
// The arrangement pattern in its two forms. The code form is what the settings store holds
// ("%a\%a - %t"); the display form is what the dialogs show and edit ("[artist]\[artist] - [track]").

#include <string>
#include <string_view>

namespace orvane::arrange {

inline constexpr const char* kDefaultArrangeRoot = "C:\\OvMusic";
inline constexpr const char* kDefaultArrangement = "%a\\%a - %t";

// The elements of the display form, in the order the naming dialog offers them.
inline constexpr const char* kPatternElements[] = {
    "[artist]", "[track]", "[album]", "[genre]", "[year]",
    "[track number]", "[track number xx]", "[length]", "[unique]",
};

// Codes become elements; a "^" that only ends a code is dropped; unknown codes and ordinary
// characters stay as they are.
std::string displayFormOf(std::string_view codeForm);

// Elements (any letter case) become lower-case codes. A "^" is put after a code wherever the next
// character would otherwise change or swallow it, so the meaning survives the round trip.
std::string codeFormOf(std::string_view displayForm);

}  // namespace orvane::arrange
