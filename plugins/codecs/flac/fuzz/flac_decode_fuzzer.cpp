// Decodes hostile bytes as FLAC to their end (bounded), then seeks to the middle and decodes
// a little more.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/decode_all.h"
#include "plugins/codecs/flac/portable/flac_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  auto decoder = flac::openFlacDecoder(std::make_unique<MemorySource>(std::span<const std::uint8_t>(data, size)));
  if (decoder) exerciseDecoder(*decoder);
  return 0;
}
