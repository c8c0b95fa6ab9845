#pragma once
// ID3v1 and v1.1: the 128-byte tag at the end of a file.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "plugins/codecs/common/portable/tag_elements.h"

namespace orvane::codec::mp3 {

inline constexpr std::size_t kId3v1Bytes = 128;

// The elements of a tag at p[0..127], or none when it does not start with "TAG".
std::optional<TagElements> parseId3v1(std::span<const std::uint8_t> p);

// Writes one common element into the tag in place; other names change nothing and answer false.
bool setId3v1Element(std::span<std::uint8_t> p, std::string_view name, std::string_view value);

// The ID3v1 genre number of a name (any case), or 255.
std::uint8_t id3v1GenreOf(std::string_view name);

}  // namespace orvane::codec::mp3
