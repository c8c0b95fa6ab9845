#pragma once
// Hand-made MPEG streams for cases the encoders cannot be made to produce (VBRI, bad Xing).

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "plugins/codecs/mp3/portable/mpeg_frame.h"

namespace orvane::codec::mp3 {

inline void appendFrames(std::vector<std::uint8_t>& out, std::array<std::uint8_t, 4> header, int count) {
  for (int i = 0; i < count; ++i) {
    auto h = *parseFrameHeader(header.data());
    std::size_t at = out.size();
    out.resize(at + h.frameBytes, 0);
    std::memcpy(&out[at], header.data(), 4);
    // Silence with no 0xFF bytes: the body cannot fake sync.
    for (std::size_t k = at + 4; k < out.size(); ++k) out[k] = static_cast<std::uint8_t>(k * 13 % 200);
  }
}

inline std::vector<std::uint8_t> cbrFile(std::array<std::uint8_t, 4> header, int frames) {
  std::vector<std::uint8_t> out;
  appendFrames(out, header, frames);
  return out;
}

inline void putBe(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * (bytes - 1 - i)));
}

inline std::vector<std::uint8_t> xingFile(std::string_view kind, std::uint32_t frames, std::uint32_t bytes) {
  std::vector<std::uint8_t> out = cbrFile({0xFF, 0xFB, 0x90, 0x64}, 10);
  std::size_t at = 4 + 32;
  std::memcpy(&out[at], kind.data(), 4);
  std::uint32_t flags = (frames ? 1 : 0) | (bytes ? 2 : 0);
  putBe(out, at + 4, flags, 4);
  std::size_t next = at + 8;
  if (frames) {
    putBe(out, next, frames, 4);
    next += 4;
  }
  if (bytes) putBe(out, next, bytes, 4);
  return out;
}

inline std::vector<std::uint8_t> vbriFile(std::uint32_t frames, std::uint32_t bytes) {
  std::vector<std::uint8_t> out = cbrFile({0xFF, 0xFB, 0x90, 0x64}, 10);
  std::size_t at = 4 + 32;
  std::memcpy(&out[at], "VBRI", 4);
  putBe(out, at + 4, 1, 2);
  putBe(out, at + 10, bytes, 4);
  putBe(out, at + 14, frames, 4);
  return out;
}

}  // namespace orvane::codec::mp3
