#pragma once
// The 652-byte block of the queue files: a track record and the count of entries already taken
// when its path names a playlist.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/collection/portable/track_record.h"

namespace orvane {

#pragma pack(push, 1)
struct PlayerQueueBlock {
  TrackRecord record;
  std::int32_t playlistPosition;
};
#pragma pack(pop)
static_assert(sizeof(PlayerQueueBlock) == 652);

enum class QueueBlockKind {
  kDamaged,   // no path, or a path field without its terminator: skipped
  kTrack,
  kPlaylist,  // ".M3U" or ".PLS", any case
};

QueueBlockKind classifyQueueBlock(const PlayerQueueBlock& block);

}  // namespace orvane
