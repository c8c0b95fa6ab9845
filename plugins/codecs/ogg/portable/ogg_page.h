#pragma once
// Ogg pages: the header, the CRC, and the packets a run of pages carries.

#include <cstdint>
#include <span>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec::ogg {

inline constexpr std::size_t kPageHeaderSize = 27;
inline constexpr std::size_t kMaxPageSize = kPageHeaderSize + 255 + 255 * 255;
inline constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

enum PageFlags : std::uint8_t { kContinued = 1, kBeginOfStream = 2, kEndOfStream = 4 };

struct Page {
  std::uint64_t offset = 0;
  std::uint8_t flags = 0;
  std::uint64_t granule = 0;
  std::uint32_t serial = 0;
  std::uint32_t sequence = 0;
  std::uint32_t crc = 0;
  std::vector<std::uint8_t> lacing;  // one value per segment
  std::uint32_t headerSize = 0;      // 27 + segment count
  std::uint32_t bodySize = 0;

  std::uint64_t totalSize() const { return std::uint64_t{headerSize} + bodySize; }
  // True when the last segment closes a packet (it is shorter than 255).
  bool endsPacket() const { return !lacing.empty() && lacing.back() < 255; }
};

// The CRC of the Ogg framing (polynomial 0x04C11DB7, no reflection, start 0).
std::uint32_t oggCrc(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// Reads the page header at offset. False when there is no whole page there ("OggS", version 0,
// body inside the source).
bool readPageHeader(ByteSource& source, std::uint64_t offset, Page& page);
// The page's bytes, whole; empty when the source ends first.
std::vector<std::uint8_t> readPageBytes(ByteSource& source, const Page& page);
// True when the stored CRC matches the page's bytes.
bool pageCrcMatches(std::span<const std::uint8_t> pageBytes);
// Puts sequence into a page's bytes and writes its CRC anew.
void renumberPage(std::span<std::uint8_t> pageBytes, std::uint32_t sequence);

// Builds pages carrying the packets, all closed, from sequence onwards. A page on which a
// packet ends gets granule, one where none ends kNoGranule; the last page also gets lastFlags.
std::vector<std::uint8_t> paginate(const std::vector<std::vector<std::uint8_t>>& packets, std::uint32_t serial,
                                   std::uint32_t sequence, std::uint64_t granule, std::uint32_t* pageCount,
                                   std::uint8_t lastFlags = 0);

}  // namespace orvane::codec::ogg
