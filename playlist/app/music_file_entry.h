#pragma once
// A music file as a playlist entry: its track information read through the codec host.

#include "foundation/portable/track_record.h"
#include "foundation/codec_host.h"
#include "playlist/portable/playlist_entry.h"

namespace orvane {

// Artist, title, album, length and track number of the file, as the codec host reads them; a file
// without tags gets the names its file name gives.
TrackRecord musicFileInfo(const char* path, CodecRegistry& codecs = CodecRegistry::instance());
// The entry AddMusicFile appends for the file.
PlaylistEntry musicFileEntry(const char* path, CodecRegistry& codecs = CodecRegistry::instance());
// The entry with its title and track number renewed from the file (its length stays).
PlaylistEntry renewedMusicFileEntry(const PlaylistEntry& entry, CodecRegistry& codecs = CodecRegistry::instance());

}  // namespace orvane
