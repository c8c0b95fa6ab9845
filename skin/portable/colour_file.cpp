#include "skin/portable/colour_file.h"

namespace orvane {

std::vector<std::string_view> splitColourLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t start = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
    std::size_t length = i - start;
    if (length > kColourLineChars) length = kColourLineChars;
    lines.push_back(text.substr(start, length));
    if (i < text.size()) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
    }
  }
  return lines;
}

std::uint32_t parseColourComponent(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\v' || line[i] == '\f')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
    negative = line[i] == '-';
    ++i;
  }
  std::uint32_t value = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    value = value * 10 + static_cast<std::uint32_t>(line[i] - '0');
    if (value > 255) value = 256;  // saturate: no overflow on endless digits
    ++i;
  }
  if (negative) return 0;
  return value > 255 ? 255 : value;
}

std::vector<ColourValue> parseColours(std::string_view text, std::size_t count, ColourValue firstDefault) {
  std::vector<std::string_view> lines = splitColourLines(text);
  std::vector<ColourValue> colours;
  colours.reserve(count);
  ColourValue previous = firstDefault;
  for (std::size_t c = 0; c < count; ++c) {
    std::uint32_t component[3] = {previous & 0xFF, (previous >> 8) & 0xFF, (previous >> 16) & 0xFF};
    for (std::size_t k = 0; k < 3; ++k) {
      std::size_t line = c * 3 + k;
      if (line < lines.size()) component[k] = parseColourComponent(lines[line]);
    }
    previous = makeColour(component[0], component[1], component[2]);
    colours.push_back(previous);
  }
  return colours;
}

}  // namespace orvane
