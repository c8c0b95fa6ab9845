#include "editor/arrange/portable/file_name_cleaning.h"

#include "foundation/portable/text.h"

namespace orvane::arrange {
namespace {

// Length of the device word that makes name reserved, or 0.
std::size_t deviceWordLength(std::string_view name) {
  std::size_t stem = name.find('.');
  std::string_view base = name.substr(0, stem);
  // Windows ignores blanks between the device word and the extension.
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  static constexpr std::string_view kPlain[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (std::string_view word : kPlain)
    if (equalsNoCase(base, word)) return word.size();
  if (base.size() == 4 && (equalsNoCase(base.substr(0, 3), "COM") || equalsNoCase(base.substr(0, 3), "LPT"))) {
    char d = base[3];
    // Windows-1252 superscript one, two and three count as digits for the device names.
    if ((d >= '0' && d <= '9') || d == '\xB9' || d == '\xB2' || d == '\xB3') return 4;
  }
  return 0;
}

}  // namespace

std::string withSafeCharacters(std::string_view text) {
  std::string out = fileNameSafe(text);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = '_';
  return out;
}

bool isReservedDeviceName(std::string_view name) { return deviceWordLength(name) != 0; }

std::string cleanName(std::string_view name) {
  std::string out = withSafeCharacters(name);
  std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  out.erase(0, first);
  std::size_t last = out.find_last_not_of(". ");
  if (last == std::string::npos) return {};
  out.erase(last + 1);
  if (std::size_t word = deviceWordLength(out)) out.insert(word, 1, '_');
  return out;
}

std::string cutName(std::string_view name, std::size_t maxChars, std::string_view keptSuffix) {
  if (maxChars <= keptSuffix.size()) return {};
  std::size_t room = maxChars - keptSuffix.size();
  std::string candidate;
  // Cutting can uncover a trailing dot or blank or a device word ("CONCERT" -> "CON"), so clean
  // each shorter prefix again until one fits.
  for (std::size_t k = name.size() < room ? name.size() : room; k > 0; --k) {
    candidate.assign(name.substr(0, k));
    candidate += keptSuffix;
    std::string cleaned = cleanName(candidate);
    if (cleaned.size() > keptSuffix.size() && cleaned.size() <= maxChars) return cleaned;
  }
  return "_" + std::string(keptSuffix);
}

}  // namespace orvane::arrange
