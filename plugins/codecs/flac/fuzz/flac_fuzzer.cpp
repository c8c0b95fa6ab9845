// Reads hostile bytes as FLAC and plans a comment write on them.
#include <cstddef>
#include <cstdint>

#include "plugins/codecs/flac/portable/flac_tags.h"
#include "plugins/codecs/ogg/portable/vorbis_elements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  MemorySource source({data, size});
  TechnicalInfo info;
  TagElements tags;
  flac::readFlacTags(source, info, tags);
  flac::FlacFile file;
  if (flac::readFlac(source, file)) {
    VorbisComment comment = file.comment;
    setVorbisElement(comment, "TITLE", "fuzz");
    flac::CommentWritePlan plan;
    flac::planCommentWrite(source, file, comment, plan);
  }
  return 0;
}
