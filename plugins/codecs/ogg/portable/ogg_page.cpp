#include "plugins/codecs/ogg/portable/ogg_page.h"

#include <array>
#include <cstring>

namespace orvane::codec::ogg {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

void storeLe32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void storeLe64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

std::uint32_t oggCrc(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  for (std::uint8_t b : bytes) crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ b) & 0xFF];
  return crc;
}

bool readPageHeader(ByteSource& source, std::uint64_t offset, Page& page) {
  std::uint8_t h[kPageHeaderSize];
  if (!source.readExact(offset, h, sizeof h) || std::memcmp(h, "OggS", 4) != 0 || h[4] != 0) return false;
  page.offset = offset;
  page.flags = h[5];
  page.granule = static_cast<std::uint64_t>(loadLe32(h + 6)) | static_cast<std::uint64_t>(loadLe32(h + 10)) << 32;
  page.serial = loadLe32(h + 14);
  page.sequence = loadLe32(h + 18);
  page.crc = loadLe32(h + 22);
  page.lacing.resize(h[26]);
  if (!source.readExact(offset + kPageHeaderSize, page.lacing.data(), page.lacing.size())) return false;
  page.headerSize = static_cast<std::uint32_t>(kPageHeaderSize + page.lacing.size());
  page.bodySize = 0;
  for (std::uint8_t v : page.lacing) page.bodySize += v;
  return page.totalSize() <= source.size() - offset;
}

std::vector<std::uint8_t> readPageBytes(ByteSource& source, const Page& page) {
  std::vector<std::uint8_t> bytes = source.bytesAt(page.offset, static_cast<std::size_t>(page.totalSize()));
  if (bytes.size() != page.totalSize()) bytes.clear();
  return bytes;
}

bool pageCrcMatches(std::span<const std::uint8_t> pageBytes) {
  if (pageBytes.size() < kPageHeaderSize) return false;
  std::uint32_t stored = loadLe32(pageBytes.data() + 22);
  std::uint8_t zero[4] = {};
  std::uint32_t crc = oggCrc(pageBytes.first(22));
  crc = oggCrc(zero, crc);
  crc = oggCrc(pageBytes.subspan(26), crc);
  return crc == stored;
}

void renumberPage(std::span<std::uint8_t> pageBytes, std::uint32_t sequence) {
  storeLe32(pageBytes.data() + 18, sequence);
  storeLe32(pageBytes.data() + 22, 0);
  storeLe32(pageBytes.data() + 22, oggCrc(pageBytes));
}

std::vector<std::uint8_t> paginate(const std::vector<std::vector<std::uint8_t>>& packets, std::uint32_t serial,
                                   std::uint32_t sequence, std::uint64_t granule, std::uint32_t* pageCount,
                                   std::uint8_t lastFlags) {
  // Lay out every segment first: (packet, start, length), a packet of n bytes taking n / 255
  // full segments and one shorter (possibly empty) closing segment.
  struct Segment {
    std::size_t packet;
    std::size_t start;
    std::uint8_t length;
  };
  std::vector<Segment> segments;
  for (std::size_t p = 0; p < packets.size(); ++p) {
    std::size_t size = packets[p].size();
    for (std::size_t start = 0;; start += 255) {
      std::size_t left = size - start;
      std::uint8_t length = static_cast<std::uint8_t>(left >= 255 ? 255 : left);
      segments.push_back({p, start, length});
      if (length < 255) break;
    }
  }

  std::vector<std::uint8_t> out;
  std::uint32_t pages = 0;
  bool continued = false;
  for (std::size_t first = 0; first < segments.size(); first += 255) {
    std::size_t count = segments.size() - first < 255 ? segments.size() - first : 255;
    std::size_t pageStart = out.size();
    out.resize(pageStart + kPageHeaderSize + count);
    std::uint8_t* h = out.data() + pageStart;
    std::memcpy(h, "OggS", 4);
    h[4] = 0;
    h[5] = continued ? kContinued : 0;
    if (first + count == segments.size()) h[5] |= lastFlags;
    bool anyEnds = false;
    for (std::size_t i = 0; i < count; ++i) {
      h[kPageHeaderSize + i] = segments[first + i].length;
      if (segments[first + i].length < 255) anyEnds = true;
    }
    storeLe64(h + 6, anyEnds ? granule : kNoGranule);
    storeLe32(h + 14, serial);
    storeLe32(h + 18, sequence + pages);
    storeLe32(h + 22, 0);
    h[26] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Segment& s = segments[first + i];
      const std::uint8_t* data = packets[s.packet].data() + s.start;
      out.insert(out.end(), data, data + s.length);
    }
    continued = segments[first + count - 1].length == 255;
    std::span<std::uint8_t> page(out.data() + pageStart, out.size() - pageStart);
    storeLe32(page.data() + 22, oggCrc(page));
    ++pages;
  }
  if (pageCount != nullptr) *pageCount = pages;
  return out;
}

}  // namespace orvane::codec::ogg
