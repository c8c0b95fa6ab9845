#include "plugins/codecs/bench/bench_readers.h"

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/flac/portable/flac_tags.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"
#include "plugins/codecs/wav/portable/wav_tags.h"

namespace orvane::codec::bench {

namespace {

std::size_t checksum(const TechnicalInfo& info, const TagElements& tags) {
  std::size_t sum = info.lengthMs + info.bitrateKbps + info.sampleRate + info.channels;
  for (const auto& item : tags.items()) sum += item.value.size();
  return sum;
}

std::size_t readMp3File(const std::string& path) {
  FileSource source(path);
  auto file = mp3::readMp3(source);
  return checksum(file.info, file.tags);
}

template <typename Read>
std::size_t readWith(const std::string& path, Read read) {
  TechnicalInfo info;
  TagElements tags;
  read(path, info, tags);
  return checksum(info, tags);
}

std::size_t readFlacFile(const std::string& path) {
  return readWith(path, [](const std::string& p, TechnicalInfo& i, TagElements& t) { return flac::readFlacTags(p, i, t); });
}
std::size_t readOggFile(const std::string& path) {
  return readWith(path, [](const std::string& p, TechnicalInfo& i, TagElements& t) { return ogg::readOggVorbisTags(p, i, t); });
}
std::size_t readWavFile(const std::string& path) {
  return readWith(path, [](const std::string& p, TechnicalInfo& i, TagElements& t) { return wav::readWavTags(p, i, t); });
}

}  // namespace

const std::vector<BenchFormat>& benchFormats() {
  static const std::vector<BenchFormat> formats = {
      {".mp3", readMp3File},
      {".flac", readFlacFile},
      {".ogg", readOggFile},
      {".wav", readWavFile},
  };
  return formats;
}

const std::vector<std::string>& benchFamilies() {
  static const std::vector<std::string> families = {"mp3", "bench"};
  return families;
}

}  // namespace orvane::codec::bench
