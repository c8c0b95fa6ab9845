// The Ogg Vorbis codec plug-in: reads and writes tags; decoding is the player's own affair.
#include "plugins/codecs/common/win32/plugin_entries.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"

namespace orvane::codec {

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {{".ogg", "Ogg Vorbis Audio File"}};
  static constexpr TagPlugin kPlugin{
      {"Orvane Ogg Vorbis Input", "Reads Ogg Vorbis files and their comment tags", kFormats, 1},
      ogg::readOggVorbisTags, ogg::setOggVorbisElement, "The file could not be read", showFormatsAbout};
  return kPlugin;
}

}  // namespace orvane::codec
