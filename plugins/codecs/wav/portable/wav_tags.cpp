#include "plugins/codecs/wav/portable/wav_tags.h"

#include <cstring>

#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/file_tag_reader.h"
#include "plugins/codecs/common/portable/file_tag_writer.h"
#include "plugins/codecs/mp3/portable/id3v2.h"

namespace orvane::codec::wav {

namespace {

struct CommonId {
  std::string_view element;
  const char* id;
};
constexpr CommonId kCommonIds[] = {
    {kElementArtist, "IART"}, {kElementTitle, "INAM"}, {kElementAlbum, "IPRD"},   {kElementYear, "ICRD"},
    {kElementGenre, "IGNR"},  {kElementTrack, "ITRK"}, {kElementComment, "ICMT"},
};

std::string idText(const char* id) { return std::string(id, 4); }

const char* commonId(std::string_view element) {
  for (const CommonId& common : kCommonIds)
    if (equalsNoCase(common.element, element)) return common.id;
  return nullptr;
}

bool isCommonId(const char* id) {
  for (const CommonId& common : kCommonIds)
    if (std::memcmp(common.id, id, 4) == 0) return true;
  return false;
}

const InfoField* findField(const std::vector<InfoField>& info, const char* id) {
  for (const InfoField& field : info)
    if (std::memcmp(field.id, id, 4) == 0) return &field;
  return nullptr;
}

std::string shown(const std::vector<InfoField>& info, const char* id) {
  const InfoField* field = findField(info, id);
  if (field == nullptr) return {};
  if (std::memcmp(id, "ITRK", 4) == 0) {
    int number = trackNumberOf(field->value);
    if (number > 0) return std::to_string(number);
  }
  return field->value;
}

// A chunk id of four printable ASCII characters, as RIFF wants them.
bool isChunkId(std::string_view name) {
  if (name.size() != 4) return false;
  for (char c : name)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

const std::uint8_t kZero[1] = {0};

// A tag with pictures may be large; one beyond this is not read (the chunk is still kept).
constexpr std::uint32_t kMaxId3ChunkBytes = 16u << 20;

}  // namespace

TagElements infoElements(const std::vector<InfoField>& info) {
  TagElements elements;
  for (const CommonId& common : kCommonIds) {
    std::string value = shown(info, common.id);
    if (!value.empty()) elements.add(std::string(common.element), std::move(value));
  }
  for (const InfoField& field : info) {
    if (isCommonId(field.id) || field.value.empty() || elements.has(idText(field.id))) continue;
    elements.add(idText(field.id), field.value);
  }
  return elements;
}

TagElements id3ChunkElements(ByteSource& source, const WavFile& file) {
  if (!file.hasId3) return {};
  const Chunk& chunk = file.chunks[file.id3Chunk];
  if (chunk.size < mp3::kId3HeaderBytes || chunk.size > kMaxId3ChunkBytes) return {};
  const std::vector<std::uint8_t> body = source.bytesAt(chunk.offset + 8, chunk.size);
  const auto header = mp3::parseId3Header(body);
  if (!header) return {};
  return mp3::id3Elements(mp3::parseId3Tag(*header, std::span<const std::uint8_t>(body).subspan(mp3::kId3HeaderBytes)));
}

bool readWavTags(ByteSource& source, TechnicalInfo& info, TagElements& tags) {
  info = {};
  tags = {};
  info.fileSize = source.size();
  WavFile file;
  if (!readWav(source, file)) return false;
  info.recognised = true;
  info.sampleRate = file.format.sampleRate;
  info.channels = file.format.channels;
  info.bitsPerSample = file.format.bitsPerSample;
  info.lengthMs = file.lengthMs();
  info.bitrateKbps = file.bitrateKbps();
  const char* name = file.format.formatTag == kPcm        ? "PCM"
                     : file.format.formatTag == kIeeeFloat ? "IEEE Float"
                                                           : nullptr;
  std::string format = name ? name : "Format " + std::to_string(file.format.formatTag);
  if (file.format.extensible) format += " (Extensible)";
  info.addFact("Format", "RIFF WAVE, " + format);
  info.addFact("Sample Rate", std::to_string(info.sampleRate) + " Hz");
  info.addFact("Channels", std::to_string(info.channels));
  info.addFact("Bits per Sample", std::to_string(info.bitsPerSample));
  info.addFact("Sample Frames", std::to_string(file.sampleFrames()));
  info.addFact("Bit Rate", std::to_string(info.bitrateKbps) + " kbps");
  tags = infoElements(file.info);
  const TagElements fromInfo = tags;
  const TagElements fromId3 = id3ChunkElements(source, file);
  for (const TagElement& e : fromId3.items()) {
    if (!fromInfo.has(e.name)) tags.add(e.name, e.value);
  }
  return true;
}

bool readWavTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  return readTagsOfFile(path, readWavTags, info, tags);
}

ElementChange setInfoElement(std::vector<InfoField>& info, std::string_view name, std::string_view value) {
  char id[4];
  if (const char* common = commonId(name)) {
    std::memcpy(id, common, 4);
  } else if (isChunkId(name)) {
    std::memcpy(id, name.data(), 4);
  } else {
    return ElementChange::kBadName;
  }
  if (shown(info, id) == value) return ElementChange::kUnchanged;
  std::vector<InfoField> kept;
  bool placed = false;
  for (InfoField& field : info) {
    if (std::memcmp(field.id, id, 4) != 0) {
      kept.push_back(std::move(field));
    } else if (!placed && !value.empty()) {
      field.value = value;
      kept.push_back(std::move(field));
      placed = true;
    }
  }
  if (!placed && !value.empty()) {
    InfoField field;
    std::memcpy(field.id, id, 4);
    field.value = value;
    kept.push_back(std::move(field));
  }
  info = std::move(kept);
  return ElementChange::kChanged;
}

bool planInfoRewrite(const WavFile& file, const std::vector<InfoField>& info, std::vector<std::uint8_t>& store,
                     std::vector<FilePiece>& pieces) {
  store.clear();
  pieces.clear();
  if (!file.chunksWhole) return false;
  bool anyValue = false;
  for (const InfoField& field : info) anyValue = anyValue || !field.value.empty();

  // store: RIFF header, then the new LIST chunk (header and body).
  std::vector<std::uint8_t> list;
  if (anyValue) {
    std::vector<std::uint8_t> body = serializeInfoList(info);
    list = {'L', 'I', 'S', 'T'};
    putLe32(list, static_cast<std::uint32_t>(body.size()));
    list.insert(list.end(), body.begin(), body.end());  // the body's size is even
  }
  store = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  store.insert(store.end(), list.begin(), list.end());
  std::span<const std::uint8_t> newList = std::span<const std::uint8_t>(store).subspan(12);

  std::uint64_t riffSize = 4;
  pieces.push_back(FilePiece::of(std::span<const std::uint8_t>(store).first(12)));
  bool placed = false;
  for (std::size_t i = 0; i < file.chunks.size(); ++i) {
    const Chunk& chunk = file.chunks[i];
    if (file.hasInfo && i == file.infoChunk) {
      if (!newList.empty()) pieces.push_back(FilePiece::of(newList));
      riffSize += newList.size();
      placed = true;
      continue;
    }
    std::uint64_t length = 8 + std::uint64_t{chunk.size};
    pieces.push_back(FilePiece::range(chunk.offset, length));
    riffSize += length;
    if (chunk.size & 1) {
      // The pad byte may be missing from a last chunk; give it one so that what follows lines up.
      pieces.push_back(FilePiece::of(kZero));
      ++riffSize;
    }
  }
  if (!placed && !newList.empty()) {
    pieces.push_back(FilePiece::of(newList));
    riffSize += newList.size();
  }
  if (riffSize > UINT32_MAX) return false;
  for (int i = 0; i < 4; ++i) store[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
  return true;
}

bool setWavElement(const std::string& path, std::string_view name, std::string_view value, std::string* error) {
  WavFile file;
  std::vector<InfoField> info;
  TagWriteFormat format{
      .readAndSet = [&](ByteSource& source) -> std::optional<ElementChange> {
        if (!readWav(source, file)) return std::nullopt;
        info = file.info;
        return setInfoElement(info, name, value);
      },
      .plan = [&](ByteSource&, TagWritePlan& plan) { return planInfoRewrite(file, info, plan.store, plan.pieces); },
      .notThisFormat = "The file is not a WAV file",
      .badName = "A WAV INFO tag holds only four-letter element names",
      .cannotPlan = "The file's chunks are damaged; it was left as it was",
  };
  return setElementOfFile(path, format, error);
}

}  // namespace orvane::codec::wav
