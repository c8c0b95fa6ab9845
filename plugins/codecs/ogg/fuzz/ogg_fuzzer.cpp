// Reads hostile bytes as Ogg Vorbis and plans a comment rewrite on them.
#include <cstddef>
#include <cstdint>

#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"
#include "plugins/codecs/ogg/portable/vorbis_elements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  MemorySource source({data, size});
  TechnicalInfo info;
  TagElements tags;
  ogg::readOggVorbisTags(source, info, tags);
  ogg::OggVorbisFile file;
  if (ogg::readOggVorbis(source, file)) {
    VorbisComment comment = file.comment;
    setVorbisElement(comment, "COMMENT", std::string(300, 'c'));
    std::vector<std::uint8_t> store;
    std::vector<FilePiece> pieces;
    ogg::planCommentRewrite(source, file, comment, store, pieces);
  }
  return 0;
}
