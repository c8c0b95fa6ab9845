#pragma once
// Making one folder or file name of an arranged path safe to create on Windows. Tags are outside
// input: a name must not climb out of the root ("..") or be changed behind our back by Windows
// (trailing dots and spaces are dropped, device names open a device instead of a file).

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::arrange {

// The longest single folder or file name that the file systems of the suite accept.
inline constexpr std::size_t kMaxNameChars = 255;

// Characters Windows forbids in a name become the suite's substitutes (foundation's file-name
// safe characters); control characters become "_".
std::string withSafeCharacters(std::string_view text);

// CON, PRN, AUX, NUL, COM0-9, LPT0-9 (and their superscript-digit forms), CONIN$, CONOUT$, in any
// letter case, alone or before an extension or trailing blanks ("nul.txt", "Con .mp3").
bool isReservedDeviceName(std::string_view name);

// A name Windows keeps exactly as given: safe characters, no leading blanks, no trailing dots or
// blanks, and a device name gets "_" after its device word ("nul.txt" -> "nul_.txt").
// "." and ".." and names of nothing but dots and blanks come back empty: the caller decides.
std::string cleanName(std::string_view name);

// cleanName(name + keptSuffix) with name cut so that the whole fits maxChars characters. The
// suffix (a file's extension, already clean) is kept whole; the part before it is never empty:
// "_" stands in. Empty only when even "_" + keptSuffix does not fit.
std::string cutName(std::string_view name, std::size_t maxChars, std::string_view keptSuffix = {});

}  // namespace orvane::arrange
