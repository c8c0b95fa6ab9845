// The Ogg Vorbis codec plug-in: reads and writes tags, and decodes for the player through libvorbisfile.
#include "plugins/codecs/common/decoder_entries.h"
#include "plugins/codecs/common/plugin_entries.h"
#include "plugins/codecs/ogg/portable/vorbis_decoder.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"

namespace orvane::codec {

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {{".ogg", "Ogg Vorbis Audio File"}};
  static constexpr TagPlugin kPlugin{
      {"Orvane Ogg Vorbis Input", "Reads Ogg Vorbis files and their comment tags", kFormats, 1},
      ogg::readOggVorbisTags, ogg::setOggVorbisElement, "The file could not be read", showFormatsAbout};
  return kPlugin;
}

std::unique_ptr<SampleDecoder> openSampleDecoder(const std::string& path) { return ogg::openVorbisDecoder(path); }

}  // namespace orvane::codec
