#include "suite/portable/queue_list.h"

#include <cstdio>

#include "foundation/portable/track_text.h"

namespace orvane {
namespace {

std::string quoted(const char* before, std::string_view text) {
  return std::string(before) + "'" + std::string(text) + "'";
}

std::string entryRow(std::size_t number, std::string_view name) {
  char prefix[32];
  std::snprintf(prefix, sizeof(prefix), "%2zu.  ", number);
  return quoted(prefix, name);
}

}  // namespace

std::string_view collectionName(std::string_view path) {
  std::size_t slash = path.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::vector<QueueRow> queueListRows(const QueueListInput& input) {
  std::vector<QueueRow> rows;
  if (!recordPath(input.playing).empty())
    rows.push_back({QueueRowKind::kPlaying, quoted("Playing ", displayName(input.playing))});
  else
    rows.push_back({QueueRowKind::kNotPlaying, "Not Playing"});

  for (const QueuedItem& item : input.queued) {
    if (!isPlaylistBlock(item.block)) {
      rows.push_back({QueueRowKind::kQueuedTrack, quoted("Queued ", displayName(item.block.record))});
      continue;
    }
    rows.push_back({QueueRowKind::kQueuedPlaylist, quoted("Queued Playlist ", recordPath(item.block.record))});
    std::size_t number = 0;
    // An entry has no tags here, so its display name is its path.
    for (const std::string& entry : item.remainingEntries)
      rows.push_back({QueueRowKind::kPlaylistEntry, entryRow(++number, displayName(recordFromPath(entry)))});
  }

  if (input.randomPlay) {
    std::string text = quoted("Randomly Play Music Collection ", collectionName(input.activeCollection));
    if (input.selectivePlay) text += " [Selective Play" + input.selectivePlayName;
    rows.push_back({QueueRowKind::kRandomPlay, std::move(text)});
  }
  return rows;
}

}  // namespace orvane
