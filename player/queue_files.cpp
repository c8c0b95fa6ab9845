#include "player/queue_files.h"

#include <algorithm>
#include <vector>

#include "foundation/file.h"
#include "foundation/file_helpers.h"
#include "suite/portable/queue_block.h"
#include "foundation/standard_paths.h"
#include "suite/held_file.h"
#include "player/portable/play_history.h"

namespace orvane {

void addToPreviouslyPlayed(const TrackRecord& record) {
  paths::PathBuffer path;
  paths::previouslyPlayedFile(path);
  // A program reading the history holds it for a moment; anything else would not go away.
  File file;
  if (!openForWriting(file, path, File::kOpenAlways)) return;
  const std::uint64_t size = std::min<std::uint64_t>(file.size(), kHistoryRecords * kTrackRecordSize);
  std::vector<std::uint8_t> old(static_cast<std::size_t>(size));
  const std::uint32_t got = size == 0 ? 0 : file.read(old.data(), static_cast<std::uint32_t>(size), File::kFromStart);
  const std::vector<std::uint8_t> bytes = historyWithNewest(old.data(), got, record);
  if (file.write(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart)) {
    file.truncate(static_cast<std::int64_t>(bytes.size()));
  }
}

}  // namespace orvane
