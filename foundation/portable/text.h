#pragma once
// Small text helpers of the suite. Texts are ANSI in fixed buffers; every copy is bounded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Copies text into dest[destSize]: at most destSize - 1 characters, always NUL-terminated.
// Returns the number of characters copied. A destSize of 0 writes nothing.
std::size_t copyBounded(char* dest, std::size_t destSize, std::string_view text);

template <std::size_t N>
std::size_t copyBounded(char (&dest)[N], std::string_view text) {
  return copyBounded(dest, N, text);
}

// The text of a fixed-width field: up to its first NUL, or the whole width when it has none
// (a damaged file may lack the terminator).
std::string_view fieldText(const char* field, std::size_t width);

template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
  return fieldText(field, N);
}

// Removes leading and trailing spaces in place.
void trim(char* text);
std::string_view trimmed(std::string_view text);

// A path given on a command line after a marker: blanks and one quote at either end removed. No
// Windows path holds a '"', so such quotes are a shell's: around the path alone, or around the
// marker and the path together ("<edittag>C:\a b.mp3").
std::string_view commandLinePath(std::string_view rest);

// Appends "\" to a non-empty path that does not end in one, within destSize.
void addBackslash(char* path, std::size_t destSize);

template <std::size_t N>
void addBackslash(char (&path)[N]) {
  addBackslash(path, N);
}

// The part of path from its last "." when that dot lies after the last "\", else "".
std::string_view extensionOf(std::string_view path);
// The file's name without folder and extension ("c:\\a\\Calm.dps" gives "Calm").
std::string fileTitle(std::string_view path);
// The folder of a path with its trailing "\\" (as "LastAccessedFolder" keeps it); "" for none.
std::string folderOfPath(std::string_view path);

// "%d bytes" below 1024, else two cut (not rounded) decimals and " KB", " MB" or " GB".
std::string sizeText(std::uint64_t bytes);

// CR LF pairs become the two characters "\" "n", and back (multi-line texts in one-line settings).
std::string crlfToEscapes(std::string_view text);
std::string escapesToCrlf(std::string_view text);

// Replaces in place each character Windows forbids in a file name by the suite's substitute.
void makeFileNameSafe(char* text);
std::string fileNameSafe(std::string_view text);

// ASCII case-insensitive comparison, as paths and extensions are compared by the suite.
bool equalsNoCase(std::string_view a, std::string_view b);
bool containsNoCase(std::string_view haystack, std::string_view needle);
char upperAscii(char c);
char lowerAscii(char c);
// Case-insensitive byte order (ASCII letters folded to lower case), as the lists sort their texts:
// negative, 0 or positive.
int compareNoCase(std::string_view a, std::string_view b);
std::string upperCased(std::string_view text);

}  // namespace orvane
