#pragma once
// MPEG audio (versions 1, 2 and 2.5, layers I-III) frame headers, frame sync, and the Xing/Info
// and VBRI headers that give a variable-bit-rate stream's length.

#include <cstdint>
#include <optional>
#include <span>

#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec::mp3 {

enum class MpegVersion { V1, V2, V25 };

struct FrameHeader {
  MpegVersion version = MpegVersion::V1;
  int layer = 3;
  std::uint32_t bitrateKbps = 0;
  std::uint32_t sampleRate = 0;
  int channelMode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
  bool padded = false;
  bool crc = false;
  std::uint32_t frameBytes = 0;
  std::uint32_t samplesPerFrame = 0;

  int channels() const { return channelMode == 3 ? 1 : 2; }
  // Where a Xing/Info header would begin, counted from the frame's first byte.
  std::uint32_t xingOffset() const;
};

// The header at p[0..3], or none when any field holds a reserved or free-format value.
std::optional<FrameHeader> parseFrameHeader(const std::uint8_t* p);

struct FirstFrame {
  std::uint64_t offset = 0;
  FrameHeader header;
};

// The first frame in [from, to) whose header is valid and is followed by further frames of the
// same kind (or by the end of the audio), so a stray 0xFF in a tag or junk is not taken for sync.
std::optional<FirstFrame> findFirstFrame(ByteSource& source, std::uint64_t from, std::uint64_t to);

struct VbrHeader {
  enum class Kind { Xing, Info, Vbri } kind = Kind::Xing;
  std::uint32_t frames = 0;  // 0 when the header does not say
  std::uint32_t bytes = 0;
};

// The Xing/Info or VBRI header inside the first frame, if it has one.
std::optional<VbrHeader> readVbrHeader(std::span<const std::uint8_t> frame, const FrameHeader& header);

const char* versionName(MpegVersion version);  // "1", "2", "2.5"
const char* channelModeName(int mode);

}  // namespace orvane::codec::mp3
