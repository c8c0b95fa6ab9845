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
#include "playlist/portable/playlist_paths.h"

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

// A block the player has taken keeps its place until the file is drained, so that a take never
// moves the blocks after it: its playlist position becomes kTakenPosition, then the first byte of
// its path 0. Each is one aligned write, so a take cut short leaves the block whole, taken or not.
// Taken blocks only ever form the head of a file; readers pass over them.
inline constexpr std::uint32_t kTakenPosition = 0xFFFFFFFFu;
inline constexpr std::size_t kPathOffset = offsetof(TrackRecord, path);
inline constexpr std::size_t kPositionOffset = offsetof(QueueBlock, playlistPosition);
inline bool isTakenBlock(const QueueBlock& block) {
  return block.record.path[0] == '\0' && block.playlistPosition == kTakenPosition;
}

// The whole blocks of a queue file's bytes that are not taken; a cut-off last block is left out.
inline std::vector<QueueBlock> blocksFromBytes(const void* data, std::size_t size) {
  std::vector<QueueBlock> blocks;
  blocks.reserve(size / kQueueBlockSize);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t at = 0; at + kQueueBlockSize <= size; at += kQueueBlockSize) {
    QueueBlock block;
    std::memcpy(&block, bytes + at, kQueueBlockSize);
    if (!isTakenBlock(block)) blocks.push_back(block);
  }
  return blocks;
}

}  // namespace orvane
