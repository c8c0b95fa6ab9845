#pragma once
// Tag texts come as ISO-8859-1, UTF-8 or UTF-16; the suite keeps ANSI texts in Windows-1252.
// Characters that code page lacks become "?". Conversions stop at the first NUL.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::codec {

std::string latin1ToAnsi(std::span<const std::uint8_t> bytes);
std::string utf8ToAnsi(std::span<const std::uint8_t> bytes);
// A leading BOM decides the byte order; without one, bigEndian does.
std::string utf16ToAnsi(std::span<const std::uint8_t> bytes, bool bigEndian = false);

// One character of Windows-1252 for a Unicode code point, or '?'.
char codePointToAnsi(char32_t codePoint);
char32_t ansiToCodePoint(char c);

// For writing tags back.
std::string ansiToUtf8(std::string_view ansi);
// UTF-16 little-endian with a BOM, without a terminator.
std::vector<std::uint8_t> ansiToUtf16WithBom(std::string_view ansi);
// True when every character means the same in ISO-8859-1 (no 0x80..0x9F).
bool fitsLatin1(std::string_view ansi);

}  // namespace orvane::codec
