#include "editor/arrange/portable/pattern_expansion.h"

#include <cstdio>

#include "editor/arrange/portable/file_name_cleaning.h"
#include "foundation/portable/text.h"

namespace orvane::arrange {
namespace {

// A record's texts as they go into names: replaced, cut to their buffer and made file-name safe.
struct FieldTexts {
  std::string artist;
  std::string title;
  std::string album;
  std::string genre;
};

// Enough to step past any run of taken numbers a reset counter could meet, without looping
// for ever when the number is cut off the name.
constexpr int kMaxUniqueSteps = 1000;

std::string preparedText(std::string_view text, const CharReplacements* replacements, std::size_t width) {
  std::string out = replacements ? applyReplacements(text, *replacements, width - 1)
                                 : std::string(text.substr(0, width - 1));
  return withSafeCharacters(out);
}

FieldTexts prepareFields(const TrackRecord& record, std::string_view genreText, const CharReplacements* replacements) {
  return {
      preparedText(fieldText(record.artist), replacements, kTagChars),
      preparedText(fieldText(record.title), replacements, kTagChars),
      preparedText(fieldText(record.album), replacements, kTagChars),
      // The genre text is built, not stored; a path's width is plenty for a name.
      preparedText(genreText, replacements, kPathChars),
  };
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// value as "%0<width>d".
void appendNumber(std::string& out, long long value, int width = 0) {
  char text[32];
  int n = std::snprintf(text, sizeof(text), "%0*lld", width, value);
  if (n > 0) out.append(text, static_cast<std::size_t>(n) < sizeof(text) ? n : sizeof(text) - 1);
}

// Walks the pattern into its raw names, split at "\".
std::vector<std::string> walkPattern(std::string_view pattern, const FieldTexts& fields, const TrackRecord& record,
                                     const ExpansionContext& context, bool& usedUnique) {
  std::vector<std::string> names(1);
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '\\') {
      names.emplace_back();
      ++i;
      continue;
    }
    if (c != '%' || i + 1 >= pattern.size() || !isLetter(pattern[i + 1])) {
      names.back() += c;
      ++i;
      continue;
    }
    std::string& out = names.back();
    char code = upperAscii(pattern[i + 1]);
    i += 2;
    switch (code) {
      case 'A': out += fields.artist; break;
      case 'T': out += fields.title; break;
      case 'L': out += fields.album; break;
      case 'G': out += fields.genre; break;
      case 'Y': appendNumber(out, record.year); break;
      case 'R':
        if (i < pattern.size() && upperAscii(pattern[i]) == 'R') {
          ++i;
          appendNumber(out, record.trackNumber, 2);
        } else {
          appendNumber(out, record.trackNumber);
        }
        break;
      case 'H': {
        long long seconds = record.lengthMs / 1000;
        appendNumber(out, seconds / 60);
        out += '.';
        appendNumber(out, seconds % 60, 2);
        break;
      }
      case 'U':
        if (context.nextUnique) {
          usedUnique = true;
          appendNumber(out, context.nextUnique(), 8);
        }
        break;
      default: break;  // any other letter gives nothing
    }
    if (i < pattern.size() && pattern[i] == '^') ++i;
  }
  return names;
}

// The extension as it may end a name: safe characters, no trailing dots or blanks.
std::string cleanExtension(std::string_view extension) {
  std::string out = withSafeCharacters(extension);
  std::size_t last = out.find_last_not_of(". ");
  out.erase(last == std::string::npos ? 0 : last + 1);
  return out;
}

// Largest per-name cap (1..kMaxNameChars) under which root + names fits a 260-character path.
// 0 when none does.
std::size_t nameCap(const std::vector<std::string>& folders, std::size_t fileBase, std::size_t extension,
                    std::size_t budget) {
  auto need = [&](std::size_t cap) {
    std::size_t total = extension + std::min(fileBase, std::min(cap, kMaxNameChars - extension));
    for (const std::string& f : folders) total += std::min(f.size(), cap) + 1;
    return total;
  };
  if (need(kMaxNameChars) <= budget) return kMaxNameChars;
  if (need(1) > budget) return 0;
  std::size_t low = 1, high = kMaxNameChars;  // need(low) fits, need(high) does not
  while (high - low > 1) {
    std::size_t mid = (low + high) / 2;
    (need(mid) <= budget ? low : high) = mid;
  }
  return low;
}

// Cleans the raw names, appends the extension and cuts everything to fit under root.
bool finishTarget(const std::string& root, std::vector<std::string>& raw, std::string_view recordExtension,
                  std::string& target) {
  if (root.size() >= kPathChars - 1) return false;
  std::vector<std::string> folders;
  for (std::size_t n = 0; n + 1 < raw.size(); ++n) {
    // An empty folder name (a missing tag, "..", ".") would double the separator or climb out
    // of the root; the file goes one level up instead.
    std::string name = cleanName(raw[n]);
    if (!name.empty()) folders.push_back(std::move(name));
  }

  std::string_view base = raw.back();
  if (!recordExtension.empty() && base.size() >= recordExtension.size() &&
      equalsNoCase(base.substr(base.size() - recordExtension.size()), recordExtension))
    base.remove_suffix(recordExtension.size());
  std::string extension = cleanExtension(recordExtension);
  if (extension.size() >= kMaxNameChars) return false;

  std::string fileName = cutName(base, kMaxNameChars, extension);
  std::size_t cap = nameCap(folders, fileName.size() - extension.size(), extension.size(), kPathChars - 1 - root.size());
  if (cap == 0) return false;

  target = root;
  for (const std::string& folder : folders) {
    target += folder.size() > cap ? cutName(folder, cap) : folder;
    target += '\\';
  }
  std::size_t fileCap = std::min(cap, kMaxNameChars - extension.size()) + extension.size();
  target += fileName.size() > fileCap ? cutName(fileName.substr(0, fileName.size() - extension.size()), fileCap, extension)
                                      : fileName;
  return true;
}

}  // namespace

std::string applyReplacements(std::string_view text, const CharReplacements& replacements, std::size_t maxChars) {
  std::string current(text.substr(0, maxChars));
  std::string next;
  for (const CharReplacement& r : replacements) {
    if (r.from.empty()) continue;
    next.clear();
    std::size_t at = 0;
    for (std::size_t hit; (hit = current.find(r.from, at)) != std::string::npos; at = hit + r.from.size()) {
      next.append(current, at, hit - at);
      next += r.to;
      // Cutting as we go keeps a long chain of growing replacements bounded.
      if (next.size() >= maxChars) break;
    }
    if (next.size() < maxChars) next.append(current, at, std::string::npos);
    if (next.size() > maxChars) next.resize(maxChars);
    current.swap(next);
  }
  return current;
}

bool arrangedTarget(std::string_view root, std::string_view pattern, const TrackRecord& record,
                    std::string_view genreText, const ExpansionContext& context, std::string& target) {
  if (root.empty()) return false;
  std::string base(root);
  if (base.back() != '\\' && base.back() != '/') base += '\\';

  FieldTexts fields = prepareFields(record, genreText, context.replacements);
  std::string_view path = fieldText(record.path);
  // Windows drops trailing dots and blanks of a path, so they are not part of its extension.
  std::string_view extension = extensionOf(path.substr(0, path.find_last_not_of(". ") + 1));

  std::string candidate;
  for (int step = 0; step < kMaxUniqueSteps; ++step) {
    bool usedUnique = false;
    std::vector<std::string> raw = walkPattern(pattern, fields, record, context, usedUnique);
    if (!finishTarget(base, raw, extension, candidate)) return false;
    if (!usedUnique || !context.pathExists || equalsNoCase(candidate, path) || !context.pathExists(candidate)) break;
  }
  // After the last step a taken target is still handed back: moving onto it fails, and the file
  // stays where it is.
  target = std::move(candidate);
  return true;
}

}  // namespace orvane::arrange
