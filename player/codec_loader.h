#pragma once
// The player's own view of the codec plug-ins: it needs the decoder entries, which the
// programs' host does not call. Libraries are found in the codec plug-in folder and kept
// loaded until the player ends.

#include <memory>
#include <string>
#include <vector>

#include "editor/collection/portable/track_record.h"
#include "foundation/unique_handle.h"
#include "plugins/codecs/codec_plugin.h"

namespace orvane {

struct DecoderEntries {
  CodecCreateANewDecoderObject create = nullptr;
  CodecDeleteADecoderObject destroy = nullptr;
  CodecOutputWantsABlockOfData output = nullptr;
  CodecSkipTo skipTo = nullptr;
  CodecPause pause = nullptr;
  CodecUnPause unpause = nullptr;
  CodecGetTrackInfo trackInfo = nullptr;
  bool canDecode() const { return create != nullptr && destroy != nullptr && output != nullptr; }
};

class CodecLoader {
 public:
  // Loads every "*.dll" of the folder (ending in "\") that offers at least one format.
  void loadFolder(const char* folder);
  // The first library that offers the path's extension (any case), or null.
  const DecoderEntries* forPath(const char* path) const;
  bool empty() const { return libraries_.empty(); }
  // For a record that holds only a path (a playlist entry, a bare queued path): the tags and
  // technical data its plug-in reads, so that "OvTrackPlaying" shows more than the path.
  void fillBareRecord(TrackRecord& record) const;

 private:
  struct Library {
    UniqueModule module;
    DecoderEntries entries;
    std::vector<std::string> extensions;
  };
  std::vector<std::unique_ptr<Library>> libraries_;
};

}  // namespace orvane
