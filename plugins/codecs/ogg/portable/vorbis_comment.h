#pragma once
// The Vorbis comment block shared by Ogg Vorbis and FLAC: a vendor text and "NAME=value"
// fields in UTF-8, names compared without regard to case, a name possibly repeated.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::codec {

struct VorbisComment {
  struct Field {
    std::string name;
    std::string value;
  };
  std::string vendor;
  std::vector<Field> fields;

  // Every value of a name, in file order.
  std::vector<std::string> values(std::string_view name) const;
  bool has(std::string_view name) const;
  // Replaces every field of the name by one field holding value, at the place of the first;
  // an empty value removes them all. Returns false when nothing changed.
  bool set(std::string_view name, std::string_view value);
};

// Reads the block (without the Ogg packet type and framing bit). A block cut short keeps the
// fields read so far and clears complete; returns false when not even the vendor text is there.
bool parseVorbisComment(std::span<const std::uint8_t> bytes, VorbisComment& out, bool* complete = nullptr);
std::vector<std::uint8_t> serializeVorbisComment(const VorbisComment& comment);

}  // namespace orvane::codec
