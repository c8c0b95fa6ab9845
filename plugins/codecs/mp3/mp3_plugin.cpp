// "mp3.dll": the codec plug-in entries over the portable MPEG reader and writer, and decoding
// through libmpg123.
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/about_dialog.h"
#include "plugins/codecs/common/decoder_entries.h"
#include "plugins/codecs/common/plugin_entries.h"
#include "plugins/codecs/mp3/portable/mp3_decoder.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace orvane::codec {
namespace {

bool readTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  FileSource source(path);
  if (!source.isOpen()) return false;
  mp3::Mp3File file = mp3::readMp3(source);
  info = std::move(file.info);
  tags = std::move(file.tags);
  return info.recognised;
}

void showAbout(const PluginIdentity& id) {
  showAboutDialog(std::string("About ") + id.name, 200, {{1001, id.name, 10}, {1002, id.description, 30}});
}

}  // namespace

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {
      {".mp3", "MPEG Audio Layer III (MP3)"},
      {".mp2", "MPEG Audio Layer II (MP2)"},
  };
  static constexpr TagPlugin kPlugin{
      {"Orvane MPEG Audio", "Reads MPEG 1, 2 and 2.5 audio files and their ID3v1, ID3v2 and APE tags", kFormats, 2},
      readTags, mp3::setMp3Element, "The file could not be opened", showAbout};
  return kPlugin;
}

std::unique_ptr<SampleDecoder> openSampleDecoder(const std::string& path) { return mp3::openMp3Decoder(path); }

}  // namespace orvane::codec
