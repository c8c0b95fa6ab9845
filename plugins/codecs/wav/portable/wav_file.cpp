#include "plugins/codecs/wav/portable/wav_file.h"

#include <cstring>

namespace orvane::codec::wav {

namespace {

bool isId(const char* id, const char* want) { return std::memcmp(id, want, 4) == 0; }

void parseFormat(const std::vector<std::uint8_t>& body, WavFile& out) {
  if (body.size() < 16) return;  // a "fmt " too short to say anything
  const std::uint8_t* p = body.data();
  WavFormat& f = out.format;
  f.formatTag = loadLe16(p);
  f.channels = loadLe16(p + 2);
  f.sampleRate = loadLe32(p + 4);
  f.avgBytesPerSec = loadLe32(p + 8);
  f.blockAlign = loadLe16(p + 12);
  f.bitsPerSample = loadLe16(p + 14);
  if (f.formatTag == kExtensible && body.size() >= 40 && loadLe16(p + 16) >= 22) {
    f.extensible = true;
    f.formatTag = loadLe16(p + 24);  // the first two bytes of the sub-format GUID
  }
  out.hasFormat = true;
}

void parseInfo(const std::vector<std::uint8_t>& body, WavFile& out) {
  std::size_t pos = 4;  // after "INFO"
  while (body.size() >= 8 && pos <= body.size() - 8) {
    InfoField field;
    std::memcpy(field.id, body.data() + pos, 4);
    std::uint32_t size = loadLe32(body.data() + pos + 4);
    pos += 8;
    std::size_t length = size < body.size() - pos ? size : body.size() - pos;
    const char* text = reinterpret_cast<const char*>(body.data() + pos);
    const void* nul = std::memchr(text, 0, length);
    field.value.assign(text, nul ? static_cast<const char*>(nul) - text : length);
    out.info.push_back(std::move(field));
    if (size > body.size() - pos) break;
    pos += size + (size & 1);
  }
}

}  // namespace

std::uint64_t WavFile::sampleFrames() const {
  return format.blockAlign == 0 ? 0 : dataSize / format.blockAlign;
}

std::uint32_t WavFile::lengthMs() const {
  if (format.sampleRate == 0) return 0;
  std::uint64_t frames = sampleFrames();
  if (frames > (UINT64_MAX - format.sampleRate) / 1000) return UINT32_MAX;
  std::uint64_t ms = (frames * 1000 + format.sampleRate / 2) / format.sampleRate;
  return ms > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(ms);
}

std::uint32_t WavFile::bitrateKbps() const {
  std::uint64_t bits = std::uint64_t{format.sampleRate} * format.channels * format.bitsPerSample;
  return static_cast<std::uint32_t>(bits / 1000 > UINT32_MAX ? UINT32_MAX : bits / 1000);
}

bool readWav(ByteSource& source, WavFile& out) {
  out = {};
  out.fileSize = source.size();
  std::uint8_t header[12];
  if (!source.readExact(0, header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0)
    return false;

  // The RIFF size is not trusted: the walk goes by the real end of the file.
  std::uint64_t pos = 12;
  out.chunksWhole = true;
  while (pos < out.fileSize) {
    if (out.chunks.size() == kMaxChunks) {
      out.chunksWhole = false;
      break;
    }
    std::uint8_t h[8];
    if (!source.readExact(pos, h, 8)) {
      out.chunksWhole = false;  // stray bytes after the last chunk
      break;
    }
    Chunk chunk;
    std::memcpy(chunk.id, h, 4);
    chunk.offset = pos;
    chunk.size = loadLe32(h + 4);
    std::uint64_t body = pos + 8;
    std::uint64_t available = out.fileSize - body;
    bool fits = chunk.size <= available;
    out.chunks.push_back(chunk);

    if (isId(chunk.id, "fmt ") && !out.hasFormat) {
      parseFormat(source.bytesAt(body, chunk.size < 1024 ? chunk.size : 1024), out);
    } else if (isId(chunk.id, "data") && !out.hasData) {
      out.hasData = true;
      out.dataOffset = body;
      out.dataSize = fits ? chunk.size : available;  // a recording cut short keeps what is there
    } else if (isId(chunk.id, "LIST") && !out.hasInfo && fits && chunk.size >= 4) {
      std::uint8_t type[4];
      if (source.readExact(body, type, 4) && std::memcmp(type, "INFO", 4) == 0) {
        out.hasInfo = true;
        out.infoChunk = out.chunks.size() - 1;
        parseInfo(source.bytesAt(body, chunk.size), out);
      }
    }
    if ((isId(chunk.id, "id3 ") || isId(chunk.id, "ID3 ")) && !out.hasId3 && fits) {
      out.hasId3 = true;
      out.id3Chunk = out.chunks.size() - 1;
    }
    if (!fits) {
      out.chunksWhole = false;
      break;
    }
    pos = body + chunk.size + (chunk.size & 1);
  }
  return true;
}

std::vector<std::uint8_t> serializeInfoList(const std::vector<InfoField>& fields) {
  std::vector<std::uint8_t> out = {'I', 'N', 'F', 'O'};
  for (const InfoField& field : fields) {
    if (field.value.empty()) continue;
    out.insert(out.end(), field.id, field.id + 4);
    auto size = static_cast<std::uint32_t>(field.value.size() + 1);
    putLe32(out, size);
    out.insert(out.end(), field.value.begin(), field.value.end());
    out.push_back(0);
    if (size & 1) out.push_back(0);
  }
  return out;
}

}  // namespace orvane::codec::wav
