#include "plugins/codecs/mp3/portable/id3v1.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/portable/genre_names.h"
#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/text_convert.h"

namespace orvane::codec::mp3 {

namespace {

std::string field(std::span<const std::uint8_t> p, std::size_t at, std::size_t width) {
  std::string text = latin1ToAnsi(p.subspan(at, width));
  return std::string(trimmed(text));
}

void putField(std::span<std::uint8_t> p, std::size_t at, std::size_t width, std::string_view value) {
  std::fill_n(p.begin() + at, width, 0);
  std::copy_n(value.begin(), std::min(width, value.size()), p.begin() + at);
}

}  // namespace

std::optional<TagElements> parseId3v1(std::span<const std::uint8_t> p) {
  if (p.size() < kId3v1Bytes || p[0] != 'T' || p[1] != 'A' || p[2] != 'G') return std::nullopt;
  TagElements tags;
  tags.set(kElementTitle, field(p, 3, 30));
  tags.set(kElementArtist, field(p, 33, 30));
  tags.set(kElementAlbum, field(p, 63, 30));
  tags.set(kElementYear, field(p, 93, 4));
  bool v11 = p[125] == 0 && p[126] != 0;
  tags.set(kElementComment, field(p, 97, v11 ? 28 : 30));
  if (v11) tags.set(kElementTrack, std::to_string(p[126]));
  if (const char* genre = p[127] < 126 ? genreName(p[127]) : nullptr) tags.set(kElementGenre, genre);
  return tags;
}

std::uint8_t id3v1GenreOf(std::string_view name) {
  for (std::size_t i = 0; i < 126; ++i) {
    if (equalsNoCase(genreName(i), name)) return static_cast<std::uint8_t>(i);
  }
  return 255;
}

bool setId3v1Element(std::span<std::uint8_t> p, std::string_view name, std::string_view value) {
  if (p.size() < kId3v1Bytes) return false;
  if (equalsNoCase(name, kElementTitle)) {
    putField(p, 3, 30, value);
  } else if (equalsNoCase(name, kElementArtist)) {
    putField(p, 33, 30, value);
  } else if (equalsNoCase(name, kElementAlbum)) {
    putField(p, 63, 30, value);
  } else if (equalsNoCase(name, kElementYear)) {
    putField(p, 93, 4, value);
  } else if (equalsNoCase(name, kElementComment)) {
    bool v11 = p[125] == 0 && p[126] != 0;
    putField(p, 97, v11 ? 28 : 30, value);
  } else if (equalsNoCase(name, kElementTrack)) {
    int track = trackNumberOf(value);
    p[125] = 0;
    p[126] = static_cast<std::uint8_t>(std::clamp(track, 0, 255));
  } else if (equalsNoCase(name, kElementGenre)) {
    p[127] = value.empty() ? 255 : id3v1GenreOf(value);
  } else {
    return false;
  }
  return true;
}

}  // namespace orvane::codec::mp3
