#include "plugins/codecs/flac/portable/flac_file.h"

#include <cstring>

namespace orvane::codec::flac {

namespace {

std::uint32_t be24(const std::uint8_t* p) { return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]; }

// Size of an ID3v2 tag at the start (header, body and footer), or 0 when there is none.
std::uint64_t id3v2Size(ByteSource& source) {
  std::uint8_t h[10];
  if (!source.readExact(0, h, sizeof h) || std::memcmp(h, "ID3", 3) != 0) return 0;
  if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return 0;
  std::uint64_t size = 10 + ((std::uint64_t{h[6]} << 21) | (h[7] << 14) | (h[8] << 7) | h[9]);
  if (h[5] & 0x10) size += 10;
  return size;
}

void parseStreamInfo(const std::uint8_t* p, StreamInfo& info) {
  info.minBlockSize = static_cast<std::uint16_t>(p[0] << 8 | p[1]);
  info.maxBlockSize = static_cast<std::uint16_t>(p[2] << 8 | p[3]);
  info.minFrameSize = be24(p + 4);
  info.maxFrameSize = be24(p + 7);
  info.sampleRate = be24(p + 10) >> 4;
  info.channels = static_cast<std::uint8_t>(((p[12] >> 1) & 7) + 1);
  info.bitsPerSample = static_cast<std::uint8_t>((((p[12] & 1) << 4) | (p[13] >> 4)) + 1);
  info.totalSamples = (std::uint64_t{p[13] & 0x0Fu} << 32) | loadBe32(p + 14);
  std::memcpy(info.md5, p + 18, 16);
}

// Where the first frame starts at or after offset: the frame sync 0xFFF8 or 0xFFF9.
std::uint64_t findFrameSync(ByteSource& source, std::uint64_t offset, std::uint64_t limit) {
  std::uint8_t buffer[4096];
  while (offset < limit) {
    std::size_t n = source.readAt(offset, buffer, sizeof buffer);
    if (n < 2) break;
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (buffer[i] == 0xFF && (buffer[i + 1] & 0xFE) == 0xF8) return offset + i;
    offset += n - 1;
  }
  return 0;
}

}  // namespace

std::uint32_t FlacFile::lengthMs() const {
  if (streamInfo.sampleRate == 0) return 0;
  // Rounded, as the Ogg and WAV readers do.
  std::uint64_t ms = (streamInfo.totalSamples * 1000 + streamInfo.sampleRate / 2) / streamInfo.sampleRate;
  return ms > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(ms);
}

std::uint32_t FlacFile::bitrateKbps() const {
  std::uint32_t ms = lengthMs();
  if (ms == 0 || !metadataComplete || audioOffset > fileSize) return 0;
  return static_cast<std::uint32_t>((fileSize - audioOffset) * 8 / ms);
}

bool readFlac(ByteSource& source, FlacFile& out) {
  out = {};
  out.fileSize = source.size();
  out.magicOffset = id3v2Size(source);
  std::uint8_t magic[4];
  if (!source.readExact(out.magicOffset, magic, 4) || std::memcmp(magic, "fLaC", 4) != 0) return false;

  std::uint64_t pos = out.magicOffset + 4;
  bool haveStreamInfo = false;
  while (out.blocks.size() < kMaxBlocks) {
    std::uint8_t header[4];
    if (!source.readExact(pos, header, 4)) break;
    MetadataBlock block{static_cast<std::uint8_t>(header[0] & 0x7F), pos, be24(header + 1)};
    bool last = (header[0] & 0x80) != 0;
    if (block.type == kInvalidBlock) break;
    std::uint64_t body = pos + 4;
    bool fits = block.length <= out.fileSize - body;

    if (out.blocks.empty()) {
      // STREAMINFO must come first and be whole; anything else is not a file we can trust.
      if (block.type != kStreamInfo || block.length < kStreamInfoLength) return false;
      std::uint8_t info[kStreamInfoLength];
      if (!source.readExact(body, info, sizeof info)) return false;
      parseStreamInfo(info, out.streamInfo);
      if (out.streamInfo.sampleRate == 0) return false;
      haveStreamInfo = true;
    } else if (block.type == kVorbisComment && !out.hasComment) {
      std::vector<std::uint8_t> bytes = source.bytesAt(body, block.length);
      bool complete = false;
      out.hasComment = parseVorbisComment(bytes, out.comment, &complete);
      if (out.hasComment && !complete && last && fits) {
        // Some old writers gave the last block a length that is too short; the real block runs
        // up to the first frame. Read that far (a 24-bit length at most) and take it if whole.
        std::uint64_t sync = findFrameSync(source, body + block.length, body + kMaxBlockLength);
        if (sync != 0) {
          std::vector<std::uint8_t> longer = source.bytesAt(body, static_cast<std::size_t>(sync - body));
          VorbisComment retried;
          if (parseVorbisComment(longer, retried, &complete) && complete) {
            out.comment = std::move(retried);
            block.length = static_cast<std::uint32_t>(sync - body);
          }
        }
      }
    }
    out.blocks.push_back(block);
    if (!fits) break;
    pos = body + block.length;
    if (last) {
      out.metadataComplete = true;
      out.audioOffset = pos;
      break;
    }
  }
  return haveStreamInfo;
}

}  // namespace orvane::codec::flac
