#include "player/portable/queue_block.h"

#include <cstring>

#include "foundation/portable/text.h"

namespace orvane {

QueueBlockKind classifyQueueBlock(const PlayerQueueBlock& block) {
  const char* path = block.record.path;
  if (std::memchr(path, '\0', kPathChars) == nullptr || path[0] == '\0') return QueueBlockKind::kDamaged;
  const std::string_view extension = extensionOf(path);
  if (equalsNoCase(extension, ".m3u") || equalsNoCase(extension, ".pls")) return QueueBlockKind::kPlaylist;
  return QueueBlockKind::kTrack;
}

}  // namespace orvane
