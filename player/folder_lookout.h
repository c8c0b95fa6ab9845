#pragma once
// The New Track Lookout as the player runs it: a thread that searches the watched folder
// ("FWFolderToWatch", with its sub-folders when "FWRecurse" is set) when the schedule says or
// "evtOvTriggerFolderWatch" asks, and hands the music files it has not handed before and the
// collection does not hold to the Editor through ".AddToEditor" and "evtOvFileToAdd". The settings are read again before each
// look, so the Editor's lookout dialog takes effect without restarting the player.

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/unique_handle.h"

namespace orvane {

inline constexpr const char* kDefaultWatchedFolder = "C:\\NewMusic";
// The files handed over that are still on disk, so none is handed twice: 260-byte path records
// in the user folder.
inline constexpr const char* kLookoutSeenSuffix = ".LookoutSeen";

class FolderLookout {
 public:
  // nowMs: the player's clock (tests run it faster); isMusic: whether a path is a music file.
  FolderLookout(std::function<std::uint64_t()> nowMs, std::function<bool(const std::string&)> isMusic);
  ~FolderLookout();
  FolderLookout(const FolderLookout&) = delete;
  FolderLookout& operator=(const FolderLookout&) = delete;

  void start();
  void stop();  // waits for a search under way to end between two entries
  // True from before a request ("evtOvTriggerFolderWatch") is taken until the look it asked for
  // has ended: a request seen taken while this is false has had its look.
  bool looking() const { return looking_.load(); }

  // One search now, on the caller's thread: what it handed over. A watched folder that is
  // missing or not a folder skips the search and leaves the record of seen files as it was.
  std::vector<std::string> searchOnce();

 private:
  void run();
  void collect(const std::string& folder, bool recurse, std::vector<std::string>& found) const;

  std::function<std::uint64_t()> nowMs_;
  std::function<bool(const std::string&)> isMusic_;
  UniqueEvent stopEvent_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> looking_{false};
  std::thread thread_;
};

}  // namespace orvane
