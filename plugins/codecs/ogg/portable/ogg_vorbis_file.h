#pragma once
// An Ogg Vorbis file: the identification and comment headers of its first logical stream and
// the length from the granule position of that stream's last page.

#include <cstdint>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/ogg/portable/vorbis_comment.h"

namespace orvane::codec::ogg {

struct VorbisInfo {
  std::uint32_t version = 0;
  std::uint8_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::int32_t bitrateMaximum = 0;
  std::int32_t bitrateNominal = 0;
  std::int32_t bitrateMinimum = 0;
};

struct OggVorbisFile {
  std::uint64_t fileSize = 0;
  std::uint32_t serial = 0;
  VorbisInfo info;
  bool hasComment = false;
  VorbisComment comment;
  std::uint64_t lastGranule = 0;  // 0 when no page of the stream gave one
  // Where the three header packets end: the offset just past the page that closes the setup
  // header, and how many pages of the stream came up to there. Set only when all three headers
  // were read and that page carries nothing else.
  bool headersWhole = false;
  std::uint64_t headerEnd = 0;
  std::uint32_t headerPages = 0;
  std::uint64_t firstPageSize = 0;       // the page that carries the identification header alone
  bool headersEndStream = false;         // the setup header's page is the stream's last (no audio)
  std::vector<std::uint8_t> setupPacket;  // kept for a rewrite of the header pages

  std::uint32_t lengthMs() const;
  std::uint32_t bitrateKbps() const;  // the nominal rate, or the file's average without one
};

// Header packets larger than this are not read: no real comment packet comes near it, and a
// damaged page chain must not make us gather the whole file.
inline constexpr std::size_t kMaxHeaderPacket = 16u << 20;

// False for a file that is not Ogg or whose first stream is not Vorbis.
bool readOggVorbis(ByteSource& source, OggVorbisFile& out);

}  // namespace orvane::codec::ogg
