#include "playlist/app/music_file_entry.h"

#include "foundation/portable/text.h"
#include "playlist/portable/playlist_model.h"

namespace orvane {

TrackRecord musicFileInfo(const char* path, CodecRegistry& codecs) {
  TrackRecord record{};
  copyBounded(record.path, path != nullptr ? path : "");
  codecs.fillTrackInfo(record);
  return record;
}

PlaylistEntry musicFileEntry(const char* path, CodecRegistry& codecs) {
  const TrackRecord record = musicFileInfo(path, codecs);
  const std::string_view filePath = fieldText(record.path);
  return makePlaylistEntry(filePath, entryTitleFor(fieldText(record.artist), fieldText(record.title), filePath),
                           record.lengthMs, record.trackNumber);
}

PlaylistEntry renewedMusicFileEntry(const PlaylistEntry& entry, CodecRegistry& codecs) {
  PlaylistEntry renewed = musicFileEntry(entry.path, codecs);
  renewed.lengthMs = entry.lengthMs;
  return renewed;
}

}  // namespace orvane
