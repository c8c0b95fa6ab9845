// Any bytes as a colour file: every colour stays within 24 bits, however damaged the lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "skin/portable/colour_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t count = size > 0 ? data[0] % 8 : 2;
  auto colours = orvane::parseColours(text, count, 0x00123456);
  if (colours.size() != count) __builtin_trap();
  for (auto c : colours) {
    if (c > 0x00FFFFFF) __builtin_trap();
  }
  for (auto line : orvane::splitColourLines(text)) {
    if (line.size() > orvane::kColourLineChars) __builtin_trap();
  }
  return 0;
}
