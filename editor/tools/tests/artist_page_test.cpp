#include "editor/tools/portable/artist_page.h"

#include <gtest/gtest.h>

namespace orvane::tools {
namespace {

TEST(ArtistPage, AddressOfAnArtist) {
  struct Case {
    const char* artist;
    const char* address;
    const char* what;
  };
  const Case cases[] = {
      {"Tallow Bay", "https://musicmoz.org/Bands_and_Artists/T/Tallow_Bay/", "blanks as the directory spells them"},
      {"  tallow bay ", "https://musicmoz.org/Bands_and_Artists/T/tallow_bay/", "trimmed; the letter upper-cased"},
      {"AC/DC", "https://musicmoz.org/Bands_and_Artists/A/AC%2FDC/", "a slash cannot open another folder"},
      {"..", "https://musicmoz.org/Bands_and_Artists/%2E/%2E%2E/", "dots cannot climb out"},
      {"a?b#c&d", "https://musicmoz.org/Bands_and_Artists/A/a%3Fb%23c%26d/", "no query or fragment"},
      {"Bj\xF6rk", "https://musicmoz.org/Bands_and_Artists/B/Bj%F6rk/", "bytes above 127 encoded"},
      {"\"x\" y", "https://musicmoz.org/Bands_and_Artists/%22/%22x%22_y/", "quotes encoded"},
      {"", "", "no artist, no page"},
      {"   ", "", "blanks only, no page"},
  };
  for (const Case& c : cases) EXPECT_EQ(artistPageAddress(kDefaultArtistPageHost, c.artist), c.address) << c.what;
}

TEST(ArtistPage, OnlyAPlainWebHostReplacesTheDefault) {
  struct Case {
    const char* host;
    bool plain;
  };
  const Case cases[] = {
      {"https://musicmoz.org", true},     {"http://localhost:8080", true},
      {"https://mirror.example.net", true}, {"C:\\Windows\\notepad.exe", false},
      {"file:///C:/x", false},            {"https://a.b/c", false},
      {"https://user@host", false},       {"https://host name", false},
      {"https://", false},                {"https://host:", false},
      {"https://host:99999x", false},     {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPlainWebHost(c.host), c.plain) << c.host;
    const std::string address = artistPageAddress(c.host, "Tallow Bay");
    EXPECT_EQ(address.rfind(c.plain ? std::string(c.host) : kDefaultArtistPageHost, 0), 0u) << c.host;
  }
}

}  // namespace
}  // namespace orvane::tools
