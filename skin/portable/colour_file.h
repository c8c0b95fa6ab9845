#pragma once
// Colour files: text lines of decimal numbers, three lines (red, green, blue) per colour.
// Colours are 0x00BBGGRR values, as Windows takes them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane {

using ColourValue = std::uint32_t;

inline constexpr std::size_t kColourLineChars = 260;

constexpr ColourValue makeColour(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

// Splits text into lines ending at CR LF, LF or CR. Only the first kColourLineChars characters
// of a line count; the rest of an overlong line is skipped rather than read as further lines.
std::vector<std::string_view> splitColourLines(std::string_view text);

// The leading decimal number of a line as a base-10 parse that stops at the first non-digit:
// leading blanks skipped, an optional sign, then digits; no digits gives 0. The result is
// limited to 0..255 so that a stray value cannot spill into the neighbouring components.
std::uint32_t parseColourComponent(std::string_view line);

// count colours from the text. For the second and later colours a missing line keeps that
// component of the colour before; for the first colour it keeps the component of firstDefault.
std::vector<ColourValue> parseColours(std::string_view text, std::size_t count, ColourValue firstDefault = 0);

}  // namespace orvane
