// Reads an arbitrary byte string as an MPEG audio file with its tags, and sets an element on
// the parsed tag, which must not crash, overrun or loop.
#include <cstddef>
#include <cstdint>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/id3v2.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  MemorySource source({data, size});
  auto file = mp3::readMp3(source);
  if (file.id3) {
    mp3::Id3Tag tag = *file.id3;
    mp3::setId3Element(tag, "TITLE", "x\x80y");
    mp3::setId3Element(tag, "COMMENT", "");
    auto bytes = mp3::serializeId3Tag(tag, 0);
    if (auto header = mp3::parseId3Header(bytes)) {
      mp3::parseId3Tag(*header, std::span<const std::uint8_t>(bytes).subspan(10));
    }
  }
  return 0;
}
