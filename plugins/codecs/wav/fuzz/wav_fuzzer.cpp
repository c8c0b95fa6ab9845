// Reads hostile bytes as WAV, plans an INFO rewrite and decodes them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "plugins/codecs/wav/portable/wav_decoder.h"
#include "plugins/codecs/wav/portable/wav_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::codec;
  MemorySource source({data, size});
  TechnicalInfo info;
  TagElements tags;
  wav::readWavTags(source, info, tags);
  wav::WavFile file;
  if (wav::readWav(source, file)) {
    std::vector<wav::InfoField> fields = file.info;
    wav::setInfoElement(fields, "TITLE", "fuzz");
    std::vector<std::uint8_t> store;
    std::vector<FilePiece> pieces;
    wav::planInfoRewrite(file, fields, store, pieces);
  }
  wav::WavDecoder decoder;
  if (decoder.open(std::make_unique<MemorySource>(std::span<const std::uint8_t>(data, size)))) {
    std::uint8_t block[4096];
    bool end = false;
    for (int i = 0; i < 64 && !end; ++i) decoder.read(block, sizeof block, end);
  }
  return 0;
}
