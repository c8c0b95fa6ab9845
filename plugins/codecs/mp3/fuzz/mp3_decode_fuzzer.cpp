// Decodes hostile bytes as MPEG audio to their end (bounded), then seeks to the middle and decodes
// a little more.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/decode_all.h"
#include "plugins/codecs/mp3/portable/mp3_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  auto decoder = mp3::openMp3Decoder(std::make_unique<MemorySource>(std::span<const std::uint8_t>(data, size)));
  if (decoder) exerciseDecoder(*decoder);
  return 0;
}
