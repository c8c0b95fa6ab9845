#include "plugins/codecs/mp3/portable/mp3_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "plugins/codecs/common/portable/file_rewrite.h"
#include "plugins/codecs/mp3/portable/id3v1.h"
#include "plugins/codecs/mp3/portable/mpeg_frame.h"

namespace orvane::codec::mp3 {

namespace {

constexpr std::size_t kApeFooterBytes = 32;
// Room left in a new or rewritten tag so that later edits fit in place.
constexpr std::size_t kPaddingBytes = 1024;
// How far past the tags the first frame is looked for; junk beyond this is not audio we know.
constexpr std::uint64_t kSyncSearchBytes = 512 * 1024;

std::string lengthText(std::uint64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(ms / 60000),
                static_cast<unsigned long long>(ms / 1000 % 60));
  return text;
}

void readTrailingTags(ByteSource& source, Mp3Layout& layout) {
  std::uint64_t end = layout.fileSize;
  // Each kind at most once; the order of the checks lets an appended ID3v2 tag hide what only
  // looks like an ID3v1 tag inside it.
  for (int pass = 0; pass < 3; ++pass) {
    if (!layout.back && end >= layout.frontEnd + kId3HeaderBytes) {
      auto footer = parseId3Header(source.bytesAt(end - 10, 10), true);
      if (footer && footer->major == 4 && footer->totalSize() <= end - layout.frontEnd) {
        std::uint64_t start = end - footer->totalSize();
        if (auto header = parseId3Header(source.bytesAt(start, 10))) {
          layout.back = *header;
          layout.backOffset = start;
          end = start;
          continue;
        }
      }
    }
    if (!layout.v1Offset && end >= layout.frontEnd + kId3v1Bytes) {
      auto bytes = source.bytesAt(end - kId3v1Bytes, 3);
      if (bytes.size() == 3 && bytes[0] == 'T' && bytes[1] == 'A' && bytes[2] == 'G') {
        end -= kId3v1Bytes;
        layout.v1Offset = end;
        continue;
      }
    }
    if (!layout.apeOffset && end >= layout.frontEnd + kApeFooterBytes) {
      auto footer = source.bytesAt(end - kApeFooterBytes, kApeFooterBytes);
      if (footer.size() == kApeFooterBytes && std::equal(footer.begin(), footer.begin() + 8, "APETAGEX")) {
        std::uint64_t size = loadLe32(&footer[12]);
        bool hasHeader = (loadLe32(&footer[20]) & 0x80000000u) != 0;
        std::uint64_t total = size + (hasHeader ? 32 : 0);
        if (size >= kApeFooterBytes && total <= end - layout.frontEnd) {
          end -= total;
          layout.apeOffset = end;
          continue;
        }
      }
    }
    break;
  }
  layout.audioEnd = end;
}

std::optional<Id3Tag> readTagAt(ByteSource& source, std::uint64_t offset, const Id3Header& header) {
  // Only what the file really holds is read, whatever the size field claims.
  auto body = source.bytesAt(offset + kId3HeaderBytes, header.bodySize);
  return parseId3Tag(header, body);
}

}  // namespace

Mp3File readMp3(ByteSource& source) {
  Mp3File file;
  Mp3Layout& layout = file.layout;
  layout.fileSize = source.size();
  file.info.fileSize = layout.fileSize;

  if (auto header = parseId3Header(source.bytesAt(0, kId3HeaderBytes))) {
    layout.front = *header;
    layout.frontEnd = std::min(header->totalSize(), layout.fileSize);
    // Writers that prepend without looking leave several tags back to back; the first counts.
    for (int extra = 0; extra < 4; ++extra) {
      auto next = parseId3Header(source.bytesAt(layout.frontEnd, kId3HeaderBytes));
      if (!next) break;
      layout.frontEnd = std::min(layout.frontEnd + next->totalSize(), layout.fileSize);
    }
  }
  readTrailingTags(source, layout);

  std::uint64_t searchEnd = std::min(layout.audioEnd, layout.frontEnd + kSyncSearchBytes);
  auto first = findFirstFrame(source, layout.frontEnd, std::max(searchEnd, layout.frontEnd));
  if (!layout.front && first && first->offset > 0) {
    // Junk before a tag: a tag that ends right where the frames begin still counts (a looser
    // rule would let a stray "ID3" in the junk take its place).
    auto junk = source.bytesAt(0, static_cast<std::size_t>(std::min<std::uint64_t>(first->offset, kSyncSearchBytes)));
    for (std::size_t i = 0; i + kId3HeaderBytes <= junk.size(); ++i) {
      if (junk[i] != 'I') continue;
      auto header = parseId3Header(std::span<const std::uint8_t>(junk).subspan(i));
      if (header && i + header->totalSize() == first->offset) {
        layout.front = *header;
        layout.frontOffset = i;
        break;
      }
    }
  }

  if (layout.front) {
    file.id3 = readTagAt(source, layout.frontOffset, *layout.front);
  } else if (layout.back) {
    file.id3 = readTagAt(source, layout.backOffset, *layout.back);
  }
  if (file.id3) {
    file.tags = id3Elements(*file.id3);
    file.tagVersions = "ID3v2." + std::to_string(file.id3->major);
  }
  if (layout.v1Offset) {
    auto bytes = source.bytesAt(*layout.v1Offset, kId3v1Bytes);
    if (auto v1 = parseId3v1(bytes)) {
      for (const auto& item : v1->items()) {
        if (!file.tags.has(item.name)) file.tags.add(item.name, item.value);
      }
      if (!file.tagVersions.empty()) file.tagVersions += " + ";
      file.tagVersions += bytes[125] == 0 && bytes[126] != 0 ? "ID3v1.1" : "ID3v1";
    }
  }
  if (layout.apeOffset) file.tagVersions += file.tagVersions.empty() ? "APE" : " + APE";

  if (!first) return file;
  layout.firstFrame = first->offset;
  const FrameHeader& h = first->header;
  TechnicalInfo& info = file.info;
  info.recognised = true;
  info.sampleRate = h.sampleRate;
  info.channels = static_cast<std::uint32_t>(h.channels());
  std::uint64_t audioBytes = layout.audioEnd - first->offset;

  auto frame = source.bytesAt(first->offset, std::min<std::uint32_t>(h.frameBytes, 4096));
  auto vbr = readVbrHeader(frame, h);
  bool variable = vbr && vbr->kind != VbrHeader::Kind::Info;
  if (vbr && vbr->frames > 0) {
    // Frames times samples, rounded; the encoder's delay and padding are not taken off.
    info.lengthMs = (static_cast<std::uint64_t>(vbr->frames) * h.samplesPerFrame * 1000 + h.sampleRate / 2) / h.sampleRate;
    std::uint64_t bytes = vbr->bytes > 0 ? vbr->bytes : audioBytes;
    bool constant = vbr->kind == VbrHeader::Kind::Info;  // LAME's header of a CBR stream
    info.bitrateKbps = info.lengthMs > 0 && !constant ? static_cast<std::uint32_t>(bytes * 8 / info.lengthMs) : h.bitrateKbps;
  } else if (vbr) {
    info.bitrateKbps = h.bitrateKbps;  // a VBR header without a frame count says nothing of the length
  } else {
    info.bitrateKbps = h.bitrateKbps;
    info.lengthMs = (audioBytes * 8 + h.bitrateKbps / 2) / h.bitrateKbps;
  }

  info.addFact("Format", std::string("MPEG ") + versionName(h.version) + " Layer " + (h.layer == 1 ? "I" : h.layer == 2 ? "II" : "III"));
  info.addFact("Bit Rate", std::to_string(info.bitrateKbps) + " kbps" + (variable ? " (VBR)" : ""));
  info.addFact("Sample Rate", std::to_string(h.sampleRate) + " Hz");
  info.addFact("Channel Mode", channelModeName(h.channelMode));
  info.addFact("Length", lengthText(info.lengthMs));
  if (vbr) info.addFact("VBR Header", vbr->kind == VbrHeader::Kind::Vbri ? "VBRI" : vbr->kind == VbrHeader::Kind::Xing ? "Xing" : "Info");
  info.addFact("CRC", h.crc ? "Yes" : "No");
  if (!file.tagVersions.empty()) info.addFact("Tags", file.tagVersions);
  return file;
}

bool setMp3Element(const std::string& path, std::string_view name, std::string_view value, std::string* error) {
  Mp3File file;
  std::vector<std::uint8_t> oldFront;
  std::vector<std::uint8_t> v1;
  {
    FileSource source(path);
    if (!source.isOpen()) {
      if (error) *error = "The file could not be opened";
      return false;
    }
    file = readMp3(source);
    if (file.layout.v1Offset) v1 = source.bytesAt(*file.layout.v1Offset, kId3v1Bytes);
  }
  const Mp3Layout& layout = file.layout;
  Id3Tag tag = file.id3 ? *file.id3 : Id3Tag{};
  if (!setId3Element(tag, name, value)) {
    if (error) *error = "This kind of element cannot be stored in the file's tag";
    return false;
  }
  bool v1Changed = v1.size() == kId3v1Bytes && setId3v1Element(v1, name, value);

  if (layout.front) {
    std::uint64_t room = layout.front->totalSize();
    auto inPlace = serializeId3Tag(tag, 0);
    // The leading tag's size is bounded by the file, so room fits in memory here.
    if (layout.frontOffset + room <= layout.fileSize && inPlace.size() <= room) {
      inPlace = serializeId3Tag(tag, static_cast<std::size_t>(room));
      std::vector<FilePatch> patches{{layout.frontOffset, inPlace}};
      if (v1Changed) patches.push_back({*layout.v1Offset, v1});
      return patchFile(path, patches, error);
    }
  }

  // A new leading tag; an appended tag it replaces is dropped, everything else is kept.
  auto head = serializeId3Tag(tag, 0);
  head = serializeId3Tag(tag, head.size() + kPaddingBytes);
  struct Cut {
    std::uint64_t from, to;
    std::span<const std::uint8_t> with;
  };
  std::vector<Cut> cuts;
  if (layout.front) {
    cuts.push_back({layout.frontOffset, std::min(layout.frontOffset + layout.front->totalSize(), layout.fileSize), head});
  } else {
    cuts.push_back({0, 0, head});
  }
  if (!layout.front && layout.back) cuts.push_back({layout.backOffset, layout.backOffset + layout.back->totalSize(), {}});
  if (v1Changed) cuts.push_back({*layout.v1Offset, *layout.v1Offset + kId3v1Bytes, v1});
  std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.from < b.from; });
  std::vector<FilePiece> pieces;
  std::uint64_t at = 0;
  for (const auto& cut : cuts) {
    if (cut.from > at) pieces.push_back(FilePiece::range(at, cut.from - at));
    if (!cut.with.empty()) pieces.push_back(FilePiece::of(cut.with));
    at = std::max(at, cut.to);
  }
  if (at < layout.fileSize) pieces.push_back(FilePiece::range(at, layout.fileSize - at));
  return rewriteFile(path, pieces, error);
}

}  // namespace orvane::codec::mp3
