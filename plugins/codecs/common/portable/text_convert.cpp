#include "plugins/codecs/common/portable/text_convert.h"

namespace orvane::codec {

namespace {

// Windows-1252 0x80..0x9F; 0 where the code page leaves a hole.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char codePointToAnsi(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh1252[i] != 0 && kHigh1252[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

char32_t ansiToCodePoint(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 0x80 && b < 0xA0) return kHigh1252[b - 0x80] != 0 ? kHigh1252[b - 0x80] : U'?';
  return b;
}

std::string latin1ToAnsi(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (std::uint8_t b : bytes) {
    if (b == 0) break;
    // Taggers commonly store Windows-1252 in frames marked ISO-8859-1; the bytes are kept.
    out.push_back(static_cast<char>(b));
  }
  return out;
}

std::string utf8ToAnsi(std::span<const std::uint8_t> bytes) {
  std::string out;
  std::size_t i = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) i = 3;
  while (i < bytes.size()) {
    std::uint8_t b = bytes[i];
    if (b == 0) break;
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {  // a stray continuation byte or an invalid lead
      out.push_back('?');
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    int taken = 0;
    while (taken < extra && i + 1 + taken < bytes.size() && (bytes[i + 1 + taken] & 0xC0) == 0x80) {
      cp = cp << 6 | (bytes[i + 1 + taken] & 0x3F);
      ++taken;
    }
    // Overlong forms (C0 80 for NUL) would smuggle characters past the checks; they are invalid.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    bool valid = taken == extra && cp >= kSmallest[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    out.push_back(valid ? codePointToAnsi(cp) : '?');
    i += 1 + taken;
  }
  return out;
}

std::string utf16ToAnsi(std::span<const std::uint8_t> bytes, bool bigEndian) {
  std::size_t i = 0;
  if (bytes.size() >= 2) {
    if (bytes[0] == 0xFF && bytes[1] == 0xFE) {
      bigEndian = false;
      i = 2;
    } else if (bytes[0] == 0xFE && bytes[1] == 0xFF) {
      bigEndian = true;
      i = 2;
    }
  }
  std::string out;
  auto unitAt = [&](std::size_t at) -> char16_t {
    return bigEndian ? static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1])
                     : static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
  };
  for (; i + 1 < bytes.size(); i += 2) {
    char16_t unit = unitAt(i);
    if (unit == 0) break;
    if (unit == 0xFEFF && out.empty()) continue;  // a BOM repeated after the first
    if (unit >= 0xD800 && unit < 0xDC00) {
      // A surrogate pair: nothing outside the BMP exists in Windows-1252.
      if (i + 3 < bytes.size()) {
        char16_t low = unitAt(i + 2);
        if (low >= 0xDC00 && low < 0xE000) i += 2;
      }
      out.push_back('?');
      continue;
    }
    out.push_back(codePointToAnsi(unit));
  }
  return out;
}

std::string ansiToUtf8(std::string_view ansi) {
  std::string out;
  for (char c : ansi) {
    char32_t cp = ansiToCodePoint(c);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | cp >> 6));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | cp >> 12));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::vector<std::uint8_t> ansiToUtf16WithBom(std::string_view ansi) {
  std::vector<std::uint8_t> out{0xFF, 0xFE};
  for (char c : ansi) {
    char32_t cp = ansiToCodePoint(c);
    out.push_back(static_cast<std::uint8_t>(cp & 0xFF));
    out.push_back(static_cast<std::uint8_t>(cp >> 8));
  }
  return out;
}

bool fitsLatin1(std::string_view ansi) {
  for (char c : ansi) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) return false;
  }
  return true;
}

}  // namespace orvane::codec
