#pragma once
// ID3v2.2, 2.3 and 2.4 tags: reading every frame, the text elements they hold, and writing a
// tag back in the version it came in, keeping every frame this code does not understand.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/codecs/common/portable/tag_elements.h"

namespace orvane::codec::mp3 {

inline constexpr std::size_t kId3HeaderBytes = 10;

struct Id3Header {
  int major = 0;  // 2, 3 or 4
  int revision = 0;
  std::uint8_t flags = 0;
  std::uint32_t bodySize = 0;  // after the 10-byte header, without a footer
  bool hasFooter() const { return major == 4 && (flags & 0x10) != 0; }
  std::uint64_t totalSize() const { return kId3HeaderBytes + bodySize + (hasFooter() ? 10 : 0); }
};

// The header at p[0..9] ("ID3" or, for a footer, "3DI"), or none when it is not one.
std::optional<Id3Header> parseId3Header(std::span<const std::uint8_t> p, bool footer = false);

struct Id3Frame {
  std::string id;       // "TIT2", or "TT2" in ID3v2.2
  std::uint16_t flags = 0;  // as stored (ID3v2.3 and 2.4)
  // The frame's body as stored, after tag-level unsynchronisation was undone.
  std::vector<std::uint8_t> raw;
};

struct Id3Tag {
  int major = 3;
  std::vector<Id3Frame> frames;
  std::uint64_t totalSize = 0;  // bytes the tag took in the file (0 for a new tag)
};

// Parses the tag from its header and body (the bytes after the header, as many as there are).
Id3Tag parseId3Tag(const Id3Header& header, std::span<const std::uint8_t> body);

// The frame's body with frame-level unsynchronisation and the data length indicator undone,
// or none when it is compressed or encrypted.
std::optional<std::vector<std::uint8_t>> frameContent(const Id3Tag& tag, const Id3Frame& frame);

// The tag's text elements: the common names first, then the other text frames by their own id
// and user text frames (TXXX) by their description.
TagElements id3Elements(const Id3Tag& tag);

// Sets one element (by a name as id3Elements gives it); an empty value removes it. False when
// the tag's version cannot hold such an element.
bool setId3Element(Id3Tag& tag, std::string_view name, std::string_view value);

// The tag as bytes, at least minTotal long (padding fills the rest); no unsynchronisation, no
// extended header, no footer.
std::vector<std::uint8_t> serializeId3Tag(const Id3Tag& tag, std::size_t minTotal);

// "(17)", "17", "(17)Rock", "Rock", "(RX)" -> the genre's name.
std::string genreText(std::string_view stored);

}  // namespace orvane::codec::mp3
