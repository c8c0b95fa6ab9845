// The FLAC codec plug-in: reads and writes tags; decoding is the player's own affair.
#include "plugins/codecs/common/win32/plugin_entries.h"
#include "plugins/codecs/flac/portable/flac_tags.h"

namespace orvane::codec {

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {{".flac", "FLAC Audio File"}};
  static constexpr TagPlugin kPlugin{
      {"Orvane FLAC Input", "Reads FLAC files and their Vorbis comment tags", kFormats, 1},
      flac::readFlacTags, flac::setFlacElement, "The file could not be read", showFormatsAbout};
  return kPlugin;
}

}  // namespace orvane::codec
