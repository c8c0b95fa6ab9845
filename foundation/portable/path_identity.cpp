#include "foundation/portable/path_identity.h"

#include <algorithm>
#include <vector>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

bool startsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// The parts of rest between separators, "." and empty ones left out, ".." applied.
std::vector<std::string_view> resolvedParts(std::string_view rest, bool rooted) {
  std::vector<std::string_view> parts;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\\');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        continue;
      }
      if (rooted) continue;
    }
    parts.push_back(part);
  }
  return parts;
}

}  // namespace

std::string pathIdentity(std::string_view path) {
  std::string text(path);
  for (char& c : text)
    if (c == '/') c = '\\';
  std::string_view rest = text;
  std::string unc;
  // Repeated, so that what is left never starts with the prefix again.
  while (rest == "\\\\?" || rest.substr(0, 4) == "\\\\?\\") {
    rest.remove_prefix(std::min<std::size_t>(rest.size(), 4));
    if (startsNoCase(rest, "UNC\\")) {
      unc = "\\\\" + std::string(rest.substr(4));
      rest = unc;
    }
  }

  // The root ends in "\" when there is one to end in: "X:\", "\\server\share\", "\".
  std::string root;
  bool rooted = true;
  if (rest.substr(0, 2) == "\\\\") {
    rest.remove_prefix(2);
    root = "\\\\";
    for (int part = 0; part < 2 && !rest.empty(); ++part) {  // the server, then the share
      const std::size_t end = rest.find('\\');
      (root += rest.substr(0, end)) += '\\';
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
  } else if (!rest.empty() && rest.front() == '\\') {
    root = "\\";
  } else if (rest.size() >= 2 && rest[1] == ':') {
    root = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
    rooted = !rest.empty() && rest.front() == '\\';
    if (rooted) root += '\\';
  } else {
    rooted = false;
  }

  std::string identity = root;
  bool first = true;
  for (std::string_view part : resolvedParts(rest, rooted)) {
    if (!first) identity += '\\';
    identity += part;
    first = false;
  }
  // A relative path whose first part holds a ":" must not read as a drive when looked at again.
  if (root.empty() && identity.size() >= 2 && identity[1] == ':') identity.insert(0, ".\\");
  return upperCased(identity);
}

}  // namespace orvane
