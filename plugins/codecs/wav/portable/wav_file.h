#pragma once
// A RIFF WAVE file: its chunks, the "fmt " format (PCM, IEEE float, extensible), the data
// chunk, the first LIST/INFO chunk and the first "id3 " / "ID3 " chunk (an ID3v2 tag, as many
// tools write one).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec::wav {

enum FormatTag : std::uint16_t { kPcm = 1, kIeeeFloat = 3, kExtensible = 0xFFFE };

struct WavFormat {
  std::uint16_t formatTag = 0;  // extensible files give their sub-format's tag here
  bool extensible = false;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

struct Chunk {
  char id[4] = {};
  std::uint64_t offset = 0;  // of the 8-byte chunk header
  std::uint32_t size = 0;    // of the body, as the file says
};

struct InfoField {
  char id[4] = {};
  std::string value;  // ANSI, up to its first NUL
};

struct WavFile {
  std::uint64_t fileSize = 0;
  bool hasFormat = false;
  WavFormat format;
  bool hasData = false;
  std::uint64_t dataOffset = 0;  // of the samples
  std::uint64_t dataSize = 0;    // cut to what the file holds
  std::vector<Chunk> chunks;
  bool chunksWhole = false;  // every chunk lies inside the file
  bool hasInfo = false;
  std::size_t infoChunk = 0;  // index into chunks of the first LIST/INFO
  std::vector<InfoField> info;
  bool hasId3 = false;
  std::size_t id3Chunk = 0;  // index into chunks of the first "id3 " or "ID3 "

  std::uint64_t sampleFrames() const;
  std::uint32_t lengthMs() const;
  std::uint32_t bitrateKbps() const;
};

// Real files have a handful of chunks; a walk stops after this many (and the file then counts
// as damaged for writing), so that a file of tiny chunks cannot make us list millions.
inline constexpr std::size_t kMaxChunks = 4096;

// False for a file that is not RIFF WAVE.
bool readWav(ByteSource& source, WavFile& out);

// The body of a LIST chunk of type INFO with these fields (empty values left out).
std::vector<std::uint8_t> serializeInfoList(const std::vector<InfoField>& fields);

}  // namespace orvane::codec::wav
