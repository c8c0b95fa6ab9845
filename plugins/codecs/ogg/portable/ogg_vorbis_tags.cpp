#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"

#include <cstring>

#include "plugins/codecs/common/portable/file_tag_reader.h"
#include "plugins/codecs/common/portable/file_tag_writer.h"
#include "plugins/codecs/common/portable/text_convert.h"
#include "plugins/codecs/ogg/portable/ogg_page.h"
#include "plugins/codecs/ogg/portable/vorbis_elements.h"

namespace orvane::codec::ogg {

namespace {

std::uint64_t findNextPage(ByteSource& source, std::uint64_t from) {
  std::uint8_t buffer[4096];
  while (from < source.size()) {
    std::size_t n = source.readAt(from, buffer, sizeof buffer);
    if (n < 4) break;
    for (std::size_t i = 0; i + 4 <= n; ++i)
      if (std::memcmp(buffer + i, "OggS", 4) == 0) return from + i;
    from += n - 3;
  }
  return source.size();
}

}  // namespace

bool readOggVorbisTags(ByteSource& source, TechnicalInfo& info, TagElements& tags) {
  info = {};
  tags = {};
  info.fileSize = source.size();
  OggVorbisFile file;
  if (!readOggVorbis(source, file)) return false;
  info.recognised = true;
  info.sampleRate = file.info.sampleRate;
  info.channels = file.info.channels;
  info.lengthMs = file.lengthMs();
  info.bitrateKbps = file.bitrateKbps();
  info.addFact("Format", "Ogg Vorbis");
  info.addFact("Vorbis Version", std::to_string(file.info.version));
  info.addFact("Sample Rate", std::to_string(info.sampleRate) + " Hz");
  info.addFact("Channels", std::to_string(info.channels));
  auto kbps = [](std::int32_t bits) { return std::to_string(bits / 1000) + " kbps"; };
  if (file.info.bitrateNominal > 0) info.addFact("Nominal Bit Rate", kbps(file.info.bitrateNominal));
  if (file.info.bitrateMaximum > 0) info.addFact("Maximum Bit Rate", kbps(file.info.bitrateMaximum));
  if (file.info.bitrateMinimum > 0) info.addFact("Minimum Bit Rate", kbps(file.info.bitrateMinimum));
  if (file.hasComment && !file.comment.vendor.empty()) {
    std::span<const std::uint8_t> vendor(reinterpret_cast<const std::uint8_t*>(file.comment.vendor.data()),
                                         file.comment.vendor.size());
    info.addFact("Encoder", utf8ToAnsi(vendor));
  }
  if (file.hasComment) tags = vorbisElements(file.comment);
  return true;
}

bool readOggVorbisTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  return readTagsOfFile(path, readOggVorbisTags, info, tags);
}

bool planCommentRewrite(ByteSource& source, const OggVorbisFile& file, const VorbisComment& comment,
                        std::vector<std::uint8_t>& store, std::vector<FilePiece>& pieces) {
  store.clear();
  pieces.clear();
  if (!file.headersWhole) return false;

  std::vector<std::vector<std::uint8_t>> packets(2);
  static const std::uint8_t kCommentStart[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
  packets[0].assign(std::begin(kCommentStart), std::end(kCommentStart));
  std::vector<std::uint8_t> body = serializeVorbisComment(comment);
  packets[0].insert(packets[0].end(), body.begin(), body.end());
  packets[0].push_back(1);  // framing bit
  packets[1] = file.setupPacket;
  std::uint32_t newPages = 0;
  // A stream of headers alone keeps its end mark on what is now its last page.
  store = paginate(packets, file.serial, 1, 0, &newPages, file.headersEndStream ? kEndOfStream : 0);
  std::uint32_t delta = 1 + newPages - file.headerPages;  // wraps like the sequence numbers do

  // Where each piece's bytes are: ranges of the original, or spans of store (taken at the end,
  // once store no longer grows).
  struct Part {
    bool stored;
    std::uint64_t offset;
    std::uint64_t length;
  };
  std::vector<Part> parts;
  auto addRange = [&](std::uint64_t offset, std::uint64_t length) {
    if (length == 0) return;
    if (!parts.empty() && !parts.back().stored && parts.back().offset + parts.back().length == offset)
      parts.back().length += length;
    else
      parts.push_back({false, offset, length});
  };
  addRange(0, file.firstPageSize);
  parts.push_back({true, 0, store.size()});

  bool renumbering = delta != 0;
  for (std::uint64_t offset = file.headerEnd; offset < file.fileSize;) {
    Page page;
    if (!readPageHeader(source, offset, page)) {
      // Damaged bytes between pages are kept as they are; the next page is found again.
      std::uint64_t next = findNextPage(source, offset + 1);
      addRange(offset, next - offset);
      offset = next;
      continue;
    }
    if (renumbering && page.serial == file.serial) {
      std::vector<std::uint8_t> bytes = readPageBytes(source, page);
      if (bytes.empty()) return false;
      renumberPage(bytes, page.sequence + delta);
      std::uint64_t at = store.size();
      store.insert(store.end(), bytes.begin(), bytes.begin() + page.headerSize);
      parts.push_back({true, at, page.headerSize});
      addRange(page.offset + page.headerSize, page.bodySize);
      if (page.flags & kEndOfStream) renumbering = false;
    } else {
      addRange(offset, page.totalSize());
    }
    offset += page.totalSize();
  }
  for (const Part& part : parts) {
    if (part.stored)
      pieces.push_back(FilePiece::of(std::span<const std::uint8_t>(store).subspan(
          static_cast<std::size_t>(part.offset), static_cast<std::size_t>(part.length))));
    else
      pieces.push_back(FilePiece::range(part.offset, part.length));
  }
  return true;
}

bool setOggVorbisElement(const std::string& path, std::string_view name, std::string_view value,
                         std::string* error) {
  OggVorbisFile file;
  VorbisComment comment;
  TagWriteFormat format{
      .readAndSet = [&](ByteSource& source) -> std::optional<ElementChange> {
        if (!readOggVorbis(source, file)) return std::nullopt;
        comment = file.comment;
        return setVorbisElement(comment, name, value);
      },
      .plan = [&](ByteSource& source, TagWritePlan& plan) {
        return planCommentRewrite(source, file, comment, plan.store, plan.pieces);
      },
      .notThisFormat = "The file is not an Ogg Vorbis file",
      .badName = "A Vorbis comment cannot hold an element of that name",
      .cannotPlan = "The file's header pages are laid out in a way that cannot be rewritten safely",
  };
  return setElementOfFile(path, format, error);
}

}  // namespace orvane::codec::ogg
