#include "foundation/portable/text.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace orvane {

std::size_t copyBounded(char* dest, std::size_t destSize, std::string_view text) {
  if (dest == nullptr || destSize == 0) return 0;
  std::size_t n = text.size() < destSize - 1 ? text.size() : destSize - 1;
  if (n != 0) std::memmove(dest, text.data(), n);
  dest[n] = '\0';
  return n;
}

std::string_view fieldText(const char* field, std::size_t width) {
  // Eight bytes a step: every record's texts are measured on each load, sort and search, and
  // the Windows C runtime's memchr under Wine goes byte by byte.
  std::size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    for (; at + 8 <= width; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, field + at, sizeof word);
      // The lowest marked byte is the first NUL (a mark above it may be false).
      const std::uint64_t nul = (word - kOnes) & ~word & kHighs;
      if (nul != 0) return {field, at + static_cast<std::size_t>(std::countr_zero(nul) / 8)};
    }
  }
  for (; at < width; ++at)
    if (field[at] == '\0') return {field, at};
  return {field, width};
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view commandLinePath(std::string_view rest) {
  rest = trimmed(rest);
  if (!rest.empty() && rest.front() == '"') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
  return trimmed(rest);
}

void trim(char* text) {
  if (text == nullptr || *text == '\0') return;
  std::string_view t = trimmed(text);
  std::memmove(text, t.data(), t.size());
  text[t.size()] = '\0';
}

void addBackslash(char* path, std::size_t destSize) {
  if (path == nullptr || destSize == 0) return;
  std::size_t len = std::strlen(path);
  if (len == 0 || path[len - 1] == '\\' || len + 1 >= destSize) return;
  path[len] = '\\';
  path[len + 1] = '\0';
}

std::string_view extensionOf(std::string_view path) {
  std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::size_t slash = path.rfind('\\');
  if (slash != std::string_view::npos && slash > dot) return {};
  return path.substr(dot);
}

std::string fileTitle(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

std::string folderOfPath(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

std::string sizeText(std::uint64_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  static const char* const kUnits[] = {" KB", " MB", " GB"};
  // Divide by 1024 until the next division would give 0; keep the decimals cut, not rounded.
  std::uint64_t whole = bytes;
  std::uint64_t unitSize = 1;
  int unit = -1;
  while (unit < 2 && whole / 1024 != 0) {
    whole /= 1024;
    unitSize *= 1024;
    ++unit;
  }
  std::uint64_t hundredths = (bytes % unitSize) * 100 / unitSize;
  std::string text = std::to_string(whole) + ".";
  if (hundredths < 10) text += '0';
  text += std::to_string(hundredths);
  return text + kUnits[unit];
}

std::string crlfToEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string escapesToCrlf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\r\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

static char fileNameSafeChar(char c) {
  switch (c) {
    case '"': return '\'';
    case ':': return ';';
    case '*': case '/': case '\\': case '|': return '-';
    case '?': return static_cast<char>(0xBF);
    case '<': return static_cast<char>(0xAB);
    case '>': return static_cast<char>(0xBB);
    default: return c;
  }
}

void makeFileNameSafe(char* text) {
  if (text == nullptr) return;
  for (; *text; ++text) *text = fileNameSafeChar(*text);
}

std::string fileNameSafe(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = fileNameSafeChar(c);
  return out;
}

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int compareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(lowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(lowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upperAscii(a[i]) != upperAscii(b[i])) return false;
  return true;
}

bool containsNoCase(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return true;
  if (needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i)
    if (equalsNoCase(haystack.substr(i, needle.size()), needle)) return true;
  return false;
}

std::string upperCased(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperAscii(c);
  return out;
}

}  // namespace orvane
