#include "editor/tools/portable/artist_page.h"

#include "foundation/portable/text.h"

namespace orvane::tools {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '~';
}

}  // namespace

std::string encodedPathPart(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      out += '_';
    } else if (isUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool isPlainWebHost(std::string_view host) {
  std::string_view rest;
  if (host.substr(0, 7) == "http://")
    rest = host.substr(7);
  else if (host.substr(0, 8) == "https://")
    rest = host.substr(8);
  else
    return false;
  const std::size_t colon = rest.find(':');
  std::string_view name = rest.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
      return false;
  if (colon == std::string_view::npos) return true;
  std::string_view port = rest.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string artistPageAddress(std::string_view host, std::string_view artist) {
  artist = trimmed(artist);
  if (artist.empty()) return {};
  std::string base(isPlainWebHost(host) ? host : kDefaultArtistPageHost);
  const char first = upperAscii(artist.front());
  return base + "/Bands_and_Artists/" + encodedPathPart(std::string_view(&first, 1)) + "/" + encodedPathPart(artist) +
         "/";
}

}  // namespace orvane::tools
