#include "editor/app/play_commands.h"

#include <algorithm>
#include <string>

#include "editor/app/resource_ids.h"
#include "foundation/file_dialogs.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "playlist/portable/playlist_paths.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

void enqueueRecord(const TrackRecord& record) {
  paths::PathBuffer queue;
  paths::queueFile(queue);
  appendQueueBlock(queue, blockFromRecord(record));
}

}  // namespace

bool rowHoldsPath(const TrackCollection& collection, long long row, std::string_view path) {
  return row >= 0 && static_cast<std::size_t>(row) < collection.size() &&
         equalsNoCase(fieldText(collection.record(static_cast<std::size_t>(row)).path), path);
}

void playRows(const TrackCollection& collection, const std::vector<std::size_t>& rows) {
  if (rows.empty()) return;
  resetPlayNowClock();
  for (std::size_t r : rows) playNow(collection.record(r));
}

void playAlbumOf(const TrackCollection& collection, long long focusedRow) {
  if (focusedRow < 0 || static_cast<std::size_t>(focusedRow) >= collection.size()) return;
  const std::string_view album = fieldText(collection.record(static_cast<std::size_t>(focusedRow)).album);
  if (album.empty()) return;
  std::vector<const TrackRecord*> tracks;
  for (const auto& entry : collection.entries()) {
    if (fieldText(entry->record.album) == album) tracks.push_back(&entry->record);
  }
  std::stable_sort(tracks.begin(), tracks.end(),
                   [](const TrackRecord* a, const TrackRecord* b) { return a->trackNumber < b->trackNumber; });
  for (const TrackRecord* track : tracks) playNow(*track);
}

void enqueueRows(const TrackCollection& collection, const std::vector<std::size_t>& rows) {
  for (std::size_t r : rows) enqueueRecord(collection.record(r));
}

void choosePlaylist(HWND owner, bool playIt) {
  FileDialogRequest request;
  request.owner = owner;
  request.title = "Select Playlist";
  request.filter = playlistOpenFilter();
  request.initialFolder = settings::readText("LastAccessedFolder");
  request.fileMustExist = true;
  request.pathMustExist = true;
  const std::vector<std::string> chosen =
      fileDialogs().openFiles ? fileDialogs().openFiles(request) : std::vector<std::string>{};
  if (chosen.empty()) return;
  const std::string& file = chosen.front();
  const std::size_t slash = file.find_last_of('\\');
  if (slash != std::string::npos) settings::writeText(file.substr(0, slash + 1).c_str(), "LastAccessedFolder");
  if (playIt) {
    playNow(file.c_str());
  } else {
    enqueue(file.c_str());
  }
}

bool runPlayerCommand(int id, HWND owner) {
  CommonSet& link = commonSet();
  switch (id) {
    case CMD_SKIP: link.evtOvSkip.set(); return true;
    case CMD_STOP: link.evtOvPlay.reset(); return true;
    case CMD_ENQUEUE_CURRENT: {
      TrackRecord playing{};
      link.OvTrackPlaying.get(&playing);
      if (playing.path[0] != '\0') enqueueRecord(playing);
      return true;
    }
    case CMD_CLEAR_QUEUE: clearQueue(); return true;
    case CMD_RANDOMIZE_QUEUE: shuffleQueue(); return true;
    case CMD_RANDOM_PLAY_STOPPED:
      link.evtOvMyMusicRandom.set();
      if (!link.evtOvPlay.test()) play();
      return true;
    case CMD_PLAY_STOPPED:
      if (!link.evtOvPlay.test()) play();
      return true;
    case CMD_RANDOM_PLAY:
      link.evtOvMyMusicRandom.toggle();
      bumpChangeCounter();
      return true;
    case CMD_ENQUEUE_PLAYLIST: choosePlaylist(owner, false); return true;
    case CMD_PLAY_PLAYLIST: choosePlaylist(owner, true); return true;
    default: return false;
  }
}

bool takeLiveUpdate(TrackCollection& collection) {
  SharedValue& value = commonSet().OvAMPLiveUpdate;
  AmpLiveUpdate update{};
  {
    // Read and clear under one hold, so an update the player writes in between is not lost.
    ScopedValueLock hold(value);
    if (!value.get(&update) || update.path[0] == '\0') return false;
    const AmpLiveUpdate empty{};
    value.set(&empty);
  }
  const std::string_view path = fieldText(update.path);
  for (std::size_t i = collection.size(); i-- > 0;) {
    TrackRecord& record = collection.record(i);
    if (!equalsNoCase(fieldText(record.path), path)) continue;
    if (update.playCountRaised != 0) ++record.timesPlayed;
    if (update.volumeBoost != kVolumeBoostAuto) record.volumeBoost = update.volumeBoost;
    return true;
  }
  return false;
}

}  // namespace orvane
