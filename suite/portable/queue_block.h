#pragma once
// A block of the queue files: a whole track record and, for a block that names a playlist, how
// many of the playlist's entries have been taken. The layout is shared with the player.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/portable/track_record.h"
#include "foundation/portable/track_record_ops.h"
#include "foundation/portable/text.h"

namespace orvane {

#pragma pack(push, 1)
struct QueueBlock {
  TrackRecord record;
  std::uint32_t playlistPosition;
};
#pragma pack(pop)

static_assert(sizeof(QueueBlock) == 652);
static_assert(offsetof(QueueBlock, playlistPosition) == 648);

inline constexpr std::size_t kQueueBlockSize = sizeof(QueueBlock);

enum class PlaylistKind { kNone, kM3u, kPls };

// ".M3U" or ".PLS", compared without regard to case.
inline PlaylistKind playlistKindOf(std::string_view path) {
  const std::string_view extension = extensionOf(path);
  if (equalsNoCase(extension, ".m3u")) return PlaylistKind::kM3u;
  if (equalsNoCase(extension, ".pls")) return PlaylistKind::kPls;
  return PlaylistKind::kNone;
}
inline bool isPlaylistPath(std::string_view path) { return playlistKindOf(path) != PlaylistKind::kNone; }

// All zeros but the path; a new playlist block has taken nothing yet.
inline QueueBlock blockFromPath(std::string_view path) {
  QueueBlock block;
  std::memset(&block, 0, sizeof(block));
  copyBounded(block.record.path, path);
  return block;
}

inline QueueBlock blockFromRecord(const TrackRecord& record) {
  QueueBlock block;
  std::memset(&block, 0, sizeof(block));
  block.record = record;
  return block;
}

inline bool isPlaylistBlock(const QueueBlock& block) { return isPlaylistPath(recordPath(block.record)); }

// The whole blocks of a queue file's bytes; a cut-off last block is left out.
inline std::vector<QueueBlock> blocksFromBytes(const void* data, std::size_t size) {
  std::vector<QueueBlock> blocks(size / kQueueBlockSize);
  if (!blocks.empty()) std::memcpy(blocks.data(), data, blocks.size() * kQueueBlockSize);
  return blocks;
}

}  // namespace orvane
