// Decodes hostile bytes as Ogg Vorbis to their end (bounded), then seeks to the middle and decodes
// a little more.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/decode_all.h"
#include "plugins/codecs/ogg/portable/vorbis_decoder.h"

// libvorbisfile 1.3.7 loses the serial-number list of a later link whose headers fail while it
// opens a chained stream (a few bytes per open). Our own clean-up is checked by the decoder tests,
// which run under the leak checker without this exception.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  auto decoder = ogg::openVorbisDecoder(std::make_unique<MemorySource>(std::span<const std::uint8_t>(data, size)));
  if (decoder) exerciseDecoder(*decoder);
  return 0;
}
