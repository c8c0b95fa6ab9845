#include "plugins/codecs/ogg/portable/ogg_vorbis_file.h"

#include <cstring>

#include "plugins/codecs/ogg/portable/ogg_page.h"

namespace orvane::codec::ogg {

namespace {

bool isVorbisHeader(const std::vector<std::uint8_t>& packet, std::uint8_t type) {
  return packet.size() >= 7 && packet[0] == type && std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

bool parseIdentification(const std::vector<std::uint8_t>& packet, VorbisInfo& info) {
  if (!isVorbisHeader(packet, 1) || packet.size() < 30) return false;
  const std::uint8_t* p = packet.data() + 7;
  info.version = loadLe32(p);
  info.channels = p[4];
  info.sampleRate = loadLe32(p + 5);
  info.bitrateMaximum = static_cast<std::int32_t>(loadLe32(p + 9));
  info.bitrateNominal = static_cast<std::int32_t>(loadLe32(p + 13));
  info.bitrateMinimum = static_cast<std::int32_t>(loadLe32(p + 17));
  return info.channels != 0 && info.sampleRate != 0;
}

// The granule of the stream's last page that has one, found from the end of the file.
std::uint64_t findLastGranule(ByteSource& source, std::uint32_t serial) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::uint64_t size = source.size();
  // Look at most at the last few chunks, and check only so many candidate pages: a stream's
  // last page is near the end, and a file full of fake page headers must not cost minutes.
  int candidates = 0;
  for (std::uint64_t end = size, rounds = 0; end > 0 && rounds < 16 && candidates < 64; ++rounds) {
    std::uint64_t start = end > kChunk ? end - kChunk : 0;
    std::vector<std::uint8_t> bytes = source.bytesAt(start, static_cast<std::size_t>(end - start + 3));
    for (std::size_t i = bytes.size() >= 4 ? bytes.size() - 4 : 0;; --i) {
      if (i + 4 <= bytes.size() && std::memcmp(bytes.data() + i, "OggS", 4) == 0) {
        Page page;
        if (readPageHeader(source, start + i, page) && page.serial == serial && page.granule != kNoGranule) {
          if (pageCrcMatches(readPageBytes(source, page))) return page.granule;
          if (++candidates >= 64) return 0;
        }
      }
      if (i == 0) break;
    }
    end = start;
  }
  return 0;
}

}  // namespace

std::uint32_t OggVorbisFile::lengthMs() const {
  if (info.sampleRate == 0 || lastGranule == 0 || lastGranule >= (std::uint64_t{1} << 52)) return 0;
  std::uint64_t ms = (lastGranule * 1000 + info.sampleRate / 2) / info.sampleRate;
  return ms > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(ms);
}

std::uint32_t OggVorbisFile::bitrateKbps() const {
  if (info.bitrateNominal > 0) return static_cast<std::uint32_t>(info.bitrateNominal) / 1000;
  std::uint32_t ms = lengthMs();
  return ms == 0 ? 0 : static_cast<std::uint32_t>(fileSize * 8 / ms);
}

bool readOggVorbis(ByteSource& source, OggVorbisFile& out) {
  out = {};
  out.fileSize = source.size();
  Page page;
  if (!readPageHeader(source, 0, page) || !(page.flags & kBeginOfStream)) return false;
  out.serial = page.serial;

  // Gather the first three packets of the stream, page by page.
  std::vector<std::vector<std::uint8_t>> packets(1);
  std::uint64_t offset = 0;
  bool tooLarge = false;
  bool multiplexed = false;
  bool idPageAlone = false;
  while (packets.size() <= 3 && readPageHeader(source, offset, page)) {
    offset += page.totalSize();
    if (page.serial != out.serial) {
      multiplexed = true;  // another stream's pages among our headers: read, but never rewrite
      continue;
    }
    ++out.headerPages;
    std::vector<std::uint8_t> body = source.bytesAt(page.offset + page.headerSize, page.bodySize);
    if (body.size() != page.bodySize) break;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < page.lacing.size(); ++i) {
      if (packets.size() > 3) {
        tooLarge = true;  // audio shares the page with the setup header
        break;
      }
      std::vector<std::uint8_t>& packet = packets.back();
      if (packet.size() + page.lacing[i] > kMaxHeaderPacket) return false;
      packet.insert(packet.end(), body.begin() + static_cast<std::ptrdiff_t>(pos),
                    body.begin() + static_cast<std::ptrdiff_t>(pos + page.lacing[i]));
      pos += page.lacing[i];
      if (page.lacing[i] < 255) packets.emplace_back();
    }
    if (out.headerPages == 1) {
      if (packets.size() >= 2 && !parseIdentification(packets[0], out.info)) return false;
      idPageAlone = packets.size() == 2 && packets[1].empty();
      out.firstPageSize = page.totalSize();
    }
    if (packets.size() > 3 && !tooLarge) {
      out.headersWhole = true;
      out.headerEnd = offset;
      out.headersEndStream = (page.flags & kEndOfStream) != 0;
    }
  }
  if (packets.size() < 2 || !parseIdentification(packets[0], out.info)) return false;
  if (packets.size() >= 3 && isVorbisHeader(packets[1], 3)) {
    std::span<const std::uint8_t> body(packets[1]);
    out.hasComment = parseVorbisComment(body.subspan(7), out.comment);
  }
  if (!out.hasComment || multiplexed || !idPageAlone || !isVorbisHeader(packets[2], 5)) out.headersWhole = false;
  if (out.headersWhole) out.setupPacket = std::move(packets[2]);
  out.lastGranule = findLastGranule(source, out.serial);
  return true;
}

}  // namespace orvane::codec::ogg
