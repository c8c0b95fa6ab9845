#pragma once
// A native FLAC file: its metadata blocks, STREAMINFO and first VORBIS_COMMENT, and where the
// audio frames begin.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/ogg/portable/vorbis_comment.h"

namespace orvane::codec::flac {

enum BlockType : std::uint8_t {
  kStreamInfo = 0,
  kPadding = 1,
  kApplication = 2,
  kSeekTable = 3,
  kVorbisComment = 4,
  kCueSheet = 5,
  kPicture = 6,
  kInvalidBlock = 127,
};

inline constexpr std::uint32_t kStreamInfoLength = 34;
inline constexpr std::uint32_t kMaxBlockLength = 0xFFFFFF;  // 24-bit length field
// Real files have a few metadata blocks; past this many the metadata counts as not whole.
inline constexpr std::size_t kMaxBlocks = 4096;

struct StreamInfo {
  std::uint16_t minBlockSize = 0;
  std::uint16_t maxBlockSize = 0;
  std::uint32_t minFrameSize = 0;
  std::uint32_t maxFrameSize = 0;
  std::uint32_t sampleRate = 0;
  std::uint8_t channels = 0;
  std::uint8_t bitsPerSample = 0;
  std::uint64_t totalSamples = 0;  // 0: unknown
  std::uint8_t md5[16] = {};
};

struct MetadataBlock {
  std::uint8_t type = 0;
  std::uint64_t offset = 0;  // of the 4-byte block header
  std::uint32_t length = 0;  // of the body
};

struct FlacFile {
  std::uint64_t fileSize = 0;
  std::uint64_t magicOffset = 0;  // of "fLaC"; an ID3v2 tag some writers put in front comes before
  std::uint64_t audioOffset = 0;  // first frame; only meaningful when metadataComplete
  bool metadataComplete = false;  // the last-block flag was reached inside the file
  StreamInfo streamInfo;
  bool hasComment = false;
  VorbisComment comment;  // the first VORBIS_COMMENT block; later ones are kept but not read
  std::vector<MetadataBlock> blocks;

  std::uint32_t lengthMs() const;
  std::uint32_t bitrateKbps() const;  // of the audio frames, over the whole length
};

// False for a file that is not FLAC or whose STREAMINFO is missing or damaged.
bool readFlac(ByteSource& source, FlacFile& out);

}  // namespace orvane::codec::flac
