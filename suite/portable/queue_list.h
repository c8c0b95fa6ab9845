#pragma once
// The rows of the queue list that the Editor and the Playlist program show: what plays, what is
// queued (playlists with their remaining entries) and whether the collection plays at random.

#include <string>
#include <string_view>
#include <vector>

#include "suite/portable/queue_block.h"

namespace orvane {

enum class QueueRowKind { kPlaying, kNotPlaying, kQueuedTrack, kQueuedPlaylist, kPlaylistEntry, kRandomPlay };

struct QueueRow {
  QueueRowKind kind;
  std::string text;
};

struct QueuedItem {
  QueueBlock block;
  std::vector<std::string> remainingEntries;  // for a playlist block: the entries after its position
};

struct QueueListInput {
  TrackRecord playing{};                 // "OvTrackPlaying"
  std::vector<QueuedItem> queued;        // the priority queue file's blocks, then the queue file's
  bool randomPlay = false;               // "evtOvMyMusicRandom"
  std::string activeCollection;          // its path
  bool selectivePlay = false;            // the selective play file holds more than 3 bytes
  std::string selectivePlayName;         // "EditorSelectivePlay"
};

std::vector<QueueRow> queueListRows(const QueueListInput& input);

// A collection's name: its file name without folder and extension.
std::string_view collectionName(std::string_view path);

}  // namespace orvane
