#pragma once
// The address of an artist's page in the web directory: host + "/Bands_and_Artists/%c/%s/" with
// the artist's first letter and name, each percent-encoded so that no tag can change what the
// address points at (no "/", "?", "#" or "..", no blank, no control character).

#include <string>
#include <string_view>

namespace orvane::tools {

inline constexpr const char* kArtistPageHostSetting = "MusicMozHost";
inline constexpr const char* kDefaultArtistPageHost = "https://musicmoz.org";

// Every byte but A-Z a-z 0-9 "-" "_" "~" becomes %XX; a blank becomes "_", as the directory
// spells its names. "." is encoded too, so a name can never be "." or "..".
std::string encodedPathPart(std::string_view text);

// host is used when it is a plain http or https host (optionally with a port), else the default.
// "" when the artist has no text.
std::string artistPageAddress(std::string_view host, std::string_view artist);

// Whether host is "http://" or "https://" followed by letters, digits, "-", "." and an optional
// ":port", and nothing else (no path, no user part, no blank).
bool isPlainWebHost(std::string_view host);

}  // namespace orvane::tools
