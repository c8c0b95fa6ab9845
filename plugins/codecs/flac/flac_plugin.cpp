// The FLAC codec plug-in: reads and writes tags, and decodes for the player through libFLAC.
#include "plugins/codecs/common/decoder_entries.h"
#include "plugins/codecs/common/plugin_entries.h"
#include "plugins/codecs/flac/portable/flac_decoder.h"
#include "plugins/codecs/flac/portable/flac_tags.h"

namespace orvane::codec {

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {{".flac", "FLAC Audio File"}};
  static constexpr TagPlugin kPlugin{
      {"Orvane FLAC Input", "Reads FLAC files and their Vorbis comment tags", kFormats, 1},
      flac::readFlacTags, flac::setFlacElement, "The file could not be read", showFormatsAbout};
  return kPlugin;
}

std::unique_ptr<SampleDecoder> openSampleDecoder(const std::string& path) { return flac::openFlacDecoder(path); }

}  // namespace orvane::codec
