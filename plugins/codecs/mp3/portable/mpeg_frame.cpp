#include "plugins/codecs/mp3/portable/mpeg_frame.h"

#include <algorithm>
#include <vector>

namespace orvane::codec::mp3 {

namespace {

constexpr std::uint16_t kBitrates[5][16] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // V1 L1
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // V1 L2
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // V1 L3
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},     // V2 L1
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},          // V2 L2, L3
};
constexpr std::uint32_t kSampleRates[3][3] = {{44100, 48000, 32000}, {22050, 24000, 16000}, {11025, 12000, 8000}};

// Frames that must follow the candidate, back to back, before we call it sync.
constexpr int kFramesToConfirm = 3;

bool sameStream(const FrameHeader& a, const FrameHeader& b) {
  return a.version == b.version && a.layer == b.layer && a.sampleRate == b.sampleRate;
}

}  // namespace

std::uint32_t FrameHeader::xingOffset() const {
  bool mono = channelMode == 3;
  std::uint32_t sideInfo = version == MpegVersion::V1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return 4 + (layer == 3 ? sideInfo : 0);
}

std::optional<FrameHeader> parseFrameHeader(const std::uint8_t* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
  int versionBits = (p[1] >> 3) & 3;
  int layerBits = (p[1] >> 1) & 3;
  int bitrateIndex = p[2] >> 4;
  int rateIndex = (p[2] >> 2) & 3;
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3 ||
      (p[3] & 3) == 2) {
    return std::nullopt;
  }
  FrameHeader h;
  h.version = versionBits == 3 ? MpegVersion::V1 : versionBits == 2 ? MpegVersion::V2 : MpegVersion::V25;
  h.layer = 4 - layerBits;
  int row = h.version == MpegVersion::V1 ? h.layer - 1 : (h.layer == 1 ? 3 : 4);
  h.bitrateKbps = kBitrates[row][bitrateIndex];
  h.sampleRate = kSampleRates[static_cast<int>(h.version)][rateIndex];
  h.padded = (p[2] & 2) != 0;
  h.crc = (p[1] & 1) == 0;
  h.channelMode = p[3] >> 6;
  std::uint32_t bps = h.bitrateKbps * 1000;
  if (h.layer == 1) {
    h.samplesPerFrame = 384;
    h.frameBytes = (12 * bps / h.sampleRate + (h.padded ? 1 : 0)) * 4;
  } else {
    bool half = h.layer == 3 && h.version != MpegVersion::V1;
    h.samplesPerFrame = half ? 576 : 1152;
    h.frameBytes = (half ? 72 : 144) * bps / h.sampleRate + (h.padded ? 1 : 0);
  }
  return h;
}

std::optional<FirstFrame> findFirstFrame(ByteSource& source, std::uint64_t from, std::uint64_t to) {
  constexpr std::size_t kWindow = 16 * 1024;
  // The largest frame (layer II at 384 kbps, 8 kHz) is under 7 KB; room for the confirming frames.
  constexpr std::size_t kLookahead = 4 * 7000;
  std::vector<std::uint8_t> buffer;
  for (std::uint64_t base = from; base + 4 <= to; base += kWindow) {
    std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow + kLookahead, to - base));
    buffer = source.bytesAt(base, want);
    std::size_t scanEnd = std::min(buffer.size(), kWindow);
    for (std::size_t i = 0; i + 4 <= buffer.size() && i < scanEnd; ++i) {
      if (buffer[i] != 0xFF) continue;
      auto first = parseFrameHeader(&buffer[i]);
      if (!first) continue;
      std::uint64_t next = i + first->frameBytes;
      int confirmed = 0;
      bool reachedEnd = false;
      while (confirmed < kFramesToConfirm) {
        if (base + next + 4 > to) {  // the chain runs to the end of the audio: a short stream
          reachedEnd = true;
          break;
        }
        if (next + 4 > buffer.size()) break;
        auto following = parseFrameHeader(&buffer[next]);
        if (!following || !sameStream(*first, *following)) break;
        ++confirmed;
        next += following->frameBytes;
      }
      if (confirmed == kFramesToConfirm || reachedEnd) return FirstFrame{base + i, *first};
    }
    if (buffer.size() < want) break;
  }
  return std::nullopt;
}

std::optional<VbrHeader> readVbrHeader(std::span<const std::uint8_t> frame, const FrameHeader& header) {
  ByteCursor xing(frame);
  xing.seek(header.xingOffset());
  auto tag = xing.take(4);
  if (xing.ok() && (std::equal(tag.begin(), tag.end(), "Xing") || std::equal(tag.begin(), tag.end(), "Info"))) {
    VbrHeader vbr;
    vbr.kind = tag[0] == 'X' ? VbrHeader::Kind::Xing : VbrHeader::Kind::Info;
    std::uint32_t flags = xing.be32();
    if (flags & 1) vbr.frames = xing.be32();
    if (flags & 2) vbr.bytes = xing.be32();
    if (!xing.ok()) return std::nullopt;
    return vbr;
  }
  ByteCursor vbri(frame);
  vbri.seek(4 + 32);
  tag = vbri.take(4);
  if (vbri.ok() && std::equal(tag.begin(), tag.end(), "VBRI")) {
    vbri.skip(2 + 2 + 2);  // version, delay, quality
    VbrHeader vbr;
    vbr.kind = VbrHeader::Kind::Vbri;
    vbr.bytes = vbri.be32();
    vbr.frames = vbri.be32();
    if (!vbri.ok()) return std::nullopt;
    return vbr;
  }
  return std::nullopt;
}

const char* versionName(MpegVersion version) {
  switch (version) {
    case MpegVersion::V1: return "1";
    case MpegVersion::V2: return "2";
    case MpegVersion::V25: return "2.5";
  }
  return "";
}

const char* channelModeName(int mode) {
  static const char* const kNames[] = {"Stereo", "Joint Stereo", "Dual Channel", "Mono"};
  return kNames[mode & 3];
}

}  // namespace orvane::codec::mp3
