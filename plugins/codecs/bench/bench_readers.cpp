#include "plugins/codecs/bench/bench_readers.h"

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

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

}  // namespace

const std::vector<BenchFormat>& benchFormats() {
  static const std::vector<BenchFormat> formats = {
      {".mp3", readMp3File},
  };
  return formats;
}

const std::vector<std::string>& benchFamilies() {
  static const std::vector<std::string> families = {"mp3"};
  return families;
}

}  // namespace orvane::codec::bench
