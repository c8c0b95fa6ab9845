#include "plugins/codecs/flac/portable/flac_tags.h"

#include <cstdio>

#include "plugins/codecs/common/portable/file_tag_writer.h"
#include "plugins/codecs/common/portable/file_tag_reader.h"
#include "plugins/codecs/common/portable/text_convert.h"
#include "plugins/codecs/ogg/portable/vorbis_elements.h"

namespace orvane::codec::flac {

namespace {

constexpr char kOwnVendor[] = "Orvane";

void putBlockHeader(std::vector<std::uint8_t>& out, std::uint8_t type, bool last, std::uint32_t length) {
  out.push_back(static_cast<std::uint8_t>(type | (last ? 0x80 : 0)));
  out.push_back(static_cast<std::uint8_t>(length >> 16));
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  out.push_back(static_cast<std::uint8_t>(length));
}

void putPadding(std::vector<std::uint8_t>& out, bool last, std::uint32_t length) {
  putBlockHeader(out, kPadding, last, length);
  out.insert(out.end(), length, 0);
}

std::string hex(const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

}  // namespace

bool readFlacTags(ByteSource& source, TechnicalInfo& info, TagElements& tags) {
  info = {};
  tags = {};
  FlacFile file;
  info.fileSize = source.size();
  if (!readFlac(source, file)) return false;
  info.recognised = true;
  info.sampleRate = file.streamInfo.sampleRate;
  info.channels = file.streamInfo.channels;
  info.bitsPerSample = file.streamInfo.bitsPerSample;
  info.lengthMs = file.lengthMs();
  info.bitrateKbps = file.bitrateKbps();
  info.addFact("Format", "FLAC (Free Lossless Audio Codec)");
  info.addFact("Sample Rate", std::to_string(info.sampleRate) + " Hz");
  info.addFact("Channels", std::to_string(info.channels));
  info.addFact("Bits per Sample", std::to_string(info.bitsPerSample));
  info.addFact("Samples", std::to_string(file.streamInfo.totalSamples));
  if (info.bitrateKbps != 0) info.addFact("Average Bit Rate", std::to_string(info.bitrateKbps) + " kbps");
  if (file.hasComment && !file.comment.vendor.empty()) {
    std::span<const std::uint8_t> vendor(reinterpret_cast<const std::uint8_t*>(file.comment.vendor.data()),
                                         file.comment.vendor.size());
    info.addFact("Encoder", utf8ToAnsi(vendor));
  }
  info.addFact("MD5 Signature", hex(file.streamInfo.md5, sizeof file.streamInfo.md5));
  if (file.hasComment) tags = vorbisElements(file.comment);
  return true;
}

bool readFlacTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  return readTagsOfFile(path, readFlacTags, info, tags);
}

bool planCommentWrite(ByteSource& source, const FlacFile& file, const VorbisComment& newComment,
                      CommentWritePlan& plan) {
  plan = {};
  if (!file.metadataComplete || file.audioOffset > file.fileSize || file.blocks.empty()) return false;
  std::vector<std::uint8_t> body = serializeVorbisComment(newComment);
  if (body.size() > kMaxBlockLength) return false;
  auto bodyLength = static_cast<std::uint32_t>(body.size());

  // In place: the comment block and a padding block right after it (or a padding block alone
  // when there is no comment yet) are one region that the new comment and a smaller padding
  // fill exactly. Nothing else in the file moves.
  const std::size_t none = file.blocks.size();
  std::size_t comment = none, padding = none;
  for (std::size_t i = 0; i < none; ++i) {
    if (file.blocks[i].type == kVorbisComment && comment == none) comment = i;
    if (file.blocks[i].type == kPadding && padding == none) padding = i;
  }
  std::size_t first = none, last = none;
  if (comment != none) {
    first = comment;
    last = comment + 1 < none && file.blocks[comment + 1].type == kPadding ? comment + 1 : comment;
  } else if (padding != none) {
    first = last = padding;
  }
  if (first != none) {
    std::uint64_t start = file.blocks[first].offset;
    std::uint64_t end = file.blocks[last].offset + 4 + file.blocks[last].length;
    std::uint64_t room = end - start;
    bool regionIsLast = last + 1 == file.blocks.size();
    std::uint64_t needed = 4 + std::uint64_t{bodyLength};
    if (room == needed || (room >= needed + 4 && room - needed - 4 <= kMaxBlockLength)) {
      plan.inPlace = true;
      plan.patchOffset = start;
      bool withPadding = room != needed;
      putBlockHeader(plan.bytes, kVorbisComment, regionIsLast && !withPadding, bodyLength);
      plan.bytes.insert(plan.bytes.end(), body.begin(), body.end());
      if (withPadding) putPadding(plan.bytes, regionIsLast, static_cast<std::uint32_t>(room - needed - 4));
      return true;
    }
  }

  // Rewrite: every block but padding in its order, the new comment where the old one was (or
  // after STREAMINFO), then fresh padding.
  bool placed = false;
  for (std::size_t i = 0; i < file.blocks.size(); ++i) {
    const MetadataBlock& block = file.blocks[i];
    if (block.type == kPadding) continue;
    if (block.type == kVorbisComment && !placed) {
      putBlockHeader(plan.bytes, kVorbisComment, false, bodyLength);
      plan.bytes.insert(plan.bytes.end(), body.begin(), body.end());
      placed = true;
      continue;
    }
    std::vector<std::uint8_t> original = source.bytesAt(block.offset + 4, block.length);
    if (original.size() != block.length) return false;
    putBlockHeader(plan.bytes, block.type, false, block.length);
    plan.bytes.insert(plan.bytes.end(), original.begin(), original.end());
    if (i == 0 && !placed && comment == file.blocks.size()) {
      putBlockHeader(plan.bytes, kVorbisComment, false, bodyLength);
      plan.bytes.insert(plan.bytes.end(), body.begin(), body.end());
      placed = true;
    }
  }
  putPadding(plan.bytes, true, kRewritePadding);
  return true;
}

bool setFlacElement(const std::string& path, std::string_view name, std::string_view value, std::string* error) {
  FlacFile file;
  VorbisComment comment;
  TagWriteFormat format{
      .readAndSet = [&](ByteSource& source) -> std::optional<ElementChange> {
        if (!readFlac(source, file)) return std::nullopt;
        comment = file.comment;
        if (!file.hasComment) comment.vendor = kOwnVendor;
        return setVorbisElement(comment, name, value);
      },
      .plan = [&](ByteSource& source, TagWritePlan& plan) {
        CommentWritePlan blocks;
        if (!planCommentWrite(source, file, comment, blocks)) return false;
        plan.store = std::move(blocks.bytes);
        if (blocks.inPlace) {
          plan.patchOffset = blocks.patchOffset;
        } else {
          plan.pieces = {FilePiece::range(0, file.magicOffset + 4), FilePiece::of(plan.store),
                         FilePiece::range(file.audioOffset, file.fileSize - file.audioOffset)};
        }
        return true;
      },
      .notThisFormat = "The file is not a FLAC file",
      .badName = "A FLAC tag cannot hold an element of that name",
      .cannotPlan = "The file's metadata is damaged; it was left as it was",
  };
  return setElementOfFile(path, format, error);
}

}  // namespace orvane::codec::flac
