#include "editor/arrange/portable/arrangement_pattern.h"

#include "foundation/portable/text.h"

namespace orvane::arrange {
namespace {

struct Element {
  std::string_view code;  // after the "%"
  std::string_view display;
};

// "[track number xx]" before "[track number]" is not needed for matching (the "]" differs),
// but "rr" must be tried before "r" when reading codes.
constexpr Element kElements[] = {
    {"rr", "[track number xx]"}, {"a", "[artist]"}, {"t", "[track]"},
    {"l", "[album]"},            {"g", "[genre]"},  {"y", "[year]"},
    {"r", "[track number]"},     {"h", "[length]"}, {"u", "[unique]"},
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && equalsNoCase(text.substr(at, prefix.size()), prefix);
}

}  // namespace

std::string displayFormOf(std::string_view code) {
  std::string out;
  out.reserve(code.size() * 2);
  std::size_t i = 0;
  while (i < code.size()) {
    if (code[i] != '%' || i + 1 >= code.size() || !isLetter(code[i + 1])) {
      out += code[i++];
      continue;
    }
    const Element* found = nullptr;
    for (const Element& e : kElements) {
      if (startsWithNoCase(code, i + 1, e.code)) {
        found = &e;
        break;
      }
    }
    if (found) {
      out += found->display;
      i += 1 + found->code.size();
    } else {
      // A letter without a field gives nothing when expanded; keep it visible so it is not lost.
      out.append(code.substr(i, 2));
      i += 2;
    }
    if (i < code.size() && code[i] == '^') {
      if (!found) out += '^';
      ++i;
    }
  }
  return out;
}

std::string codeFormOf(std::string_view display) {
  std::string out;
  out.reserve(display.size());
  std::size_t i = 0;
  while (i < display.size()) {
    const Element* found = nullptr;
    if (display[i] == '[') {
      for (const Element& e : kElements) {
        if (startsWithNoCase(display, i, e.display)) {
          found = &e;
          break;
        }
      }
    }
    if (!found) {
      out += display[i++];
      continue;
    }
    out += '%';
    out += found->code;
    i += found->display.size();
    if (i < display.size()) {
      char next = display[i];
      // "%r" then "r" would read as "%rr", and a "^" right after a code would be consumed.
      bool merges = found->code == "r" && (next == 'r' || next == 'R');
      if (merges || next == '^') out += '^';
    }
  }
  return out;
}

}  // namespace orvane::arrange
