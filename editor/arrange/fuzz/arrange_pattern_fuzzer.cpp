// Pattern, tags, path, genre text, root and character replacements from the input; whatever they
// hold, the target must be a safe path under the root, and the pattern's two forms must agree.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/arrange/portable/file_name_cleaning.h"
#include "editor/arrange/portable/pattern_expansion.h"
#include "foundation/portable/text.h"

using namespace orvane;
using namespace orvane::arrange;

namespace {

void fail(const char* what, const std::string& path) {
  std::fprintf(stderr, "invariant broken: %s in \"%s\"\n", what, path.c_str());
  std::abort();
}

void checkTarget(const std::string& root, const std::string& target) {
  std::string base = root;
  if (base.back() != '\\' && base.back() != '/') base += '\\';
  if (target.compare(0, base.size(), base) != 0) fail("not under the root", target);
  if (target.size() >= kPathChars) fail("260 characters or more", target);
  std::string_view rest = std::string_view(target).substr(base.size());
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view name = rest.substr(start, end - start);
    if (name.empty()) fail("empty name", target);
    if (name == "." || name == "..") fail("dot name", target);
    if (name.back() == '.' || name.back() == ' ' || name.front() == ' ') fail("trailing dot or blank", target);
    if (name.size() > kMaxNameChars) fail("name too long", target);
    if (isReservedDeviceName(name)) fail("device name", target);
    if (name.find_first_of("/:*?\"<>|") != std::string_view::npos) fail("forbidden character", target);
    for (char c : name)
      if (static_cast<unsigned char>(c) < 0x20) fail("control character", target);
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  TrackRecord record;
  std::memset(&record, 0, sizeof(record));
  std::memcpy(&record.year, data, 2);
  record.trackNumber = data[2];
  std::memcpy(&record.lengthMs, data + 3, 4);
  const unsigned takenNumbers = data[7] % 8;
  std::string_view rest(reinterpret_cast<const char*>(data) + 8, size - 8);

  // NUL-separated parts: pattern, artist, title, album, path, genre, root, then replacement pairs.
  std::vector<std::string_view> parts;
  while (!rest.empty() && parts.size() < 64) {
    std::size_t nul = rest.find('\0');
    parts.push_back(rest.substr(0, nul));
    rest = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
  }
  parts.resize(std::max<std::size_t>(parts.size(), 7));
  std::string_view pattern = parts[0];
  copyBounded(record.artist, parts[1]);
  copyBounded(record.title, parts[2]);
  copyBounded(record.album, parts[3]);
  copyBounded(record.path, parts[4]);
  std::string root = parts[6].empty() ? std::string(kDefaultArrangeRoot) : std::string(parts[6]);
  CharReplacements replacements;
  for (std::size_t i = 7; i + 1 < parts.size(); i += 2)
    replacements.push_back({std::string(parts[i]), std::string(parts[i + 1])});

  std::uint32_t stored = 0;
  unsigned asked = 0;
  ExpansionContext context;
  context.replacements = &replacements;
  context.nextUnique = [&] { return ++stored; };
  context.pathExists = [&](const std::string&) { return asked++ < takenNumbers; };

  std::string target;
  if (arrangedTarget(root, pattern, record, parts[5], context, target)) {
    checkTarget(root, target);
  } else if (parts[6].empty() && std::count(pattern.begin(), pattern.end(), '\\') < 20 &&
             extensionOf(fieldText(record.path)).size() < 100) {
    // The default root leaves room for 20 one-character folders and a short extension.
    fail("no target although one fits", std::string(pattern));
  }

  // Showing a pattern and storing it back keeps what it expands to (brackets aside: ordinary
  // text that looks like an element becomes one).
  if (pattern.find('[') == std::string_view::npos) {
    std::string again = codeFormOf(displayFormOf(pattern));
    ExpansionContext plain;
    plain.replacements = &replacements;
    std::string first, second;
    bool a = arrangedTarget(root, pattern, record, parts[5], plain, first);
    bool b = arrangedTarget(root, again, record, parts[5], plain, second);
    if (a != b || first != second) fail("display form changed the pattern", std::string(pattern) + " / " + again);
  }
  return 0;
}
