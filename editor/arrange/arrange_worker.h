#pragma once
// The worker thread of "Arrange Files". It works on a copy of the records that the window makes
// before it starts and never sees the collection: the moves it made come back through
// takeMoves(), and the window applies them on its own thread. So the list always paints from a
// consistent collection, and a stop between two files leaves every record matching its file.

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "editor/arrange/portable/pattern_expansion.h"
#include "foundation/portable/track_record.h"

namespace orvane::arrange {

struct ArrangeItem {
  std::size_t row = 0;  // the record's row when the copy was made
  TrackRecord record{};
  std::string genreText;
};

// A file that now lives at to instead of from.
struct ArrangedMove {
  std::size_t row = 0;
  std::string from;
  std::string to;
};

struct ArrangeSettings {
  std::string root;     // "ArrangeRoot"
  std::string pattern;  // "Arrangement", code form
  CharReplacements replacements;
  // How long the player gets to let go of the track it plays after "evtOvSkip".
  unsigned playerLetGoMs = 2000;
};

class ArrangeWorker {
 public:
  // notify gets message (wParam 0) whenever there is news: moves to take, progress or the end.
  ArrangeWorker(std::vector<ArrangeItem> items, ArrangeSettings settings, HWND notify, UINT message);
  ~ArrangeWorker();  // stops between two files and waits
  ArrangeWorker(const ArrangeWorker&) = delete;
  ArrangeWorker& operator=(const ArrangeWorker&) = delete;

  void start();
  // The worker ends after the file it is at; a wait for the player is cut short.
  void requestStop() { stop_ = true; }
  void join();
  bool finished() const { return finished_; }
  int percent() const { return percent_; }
  std::string currentFile() const;
  std::vector<ArrangedMove> takeMoves();
  // Before the player is told to let go of its track it picks the next one from the collection
  // file, so the worker first asks the window to save the moves made so far (a notice with
  // saveWanted() true) and waits a while for savedMoves().
  bool saveWanted() const { return saveWanted_; }
  void savedMoves() { saveWanted_ = false; }

 private:
  void run();
  void arrangeOne(const ArrangeItem& item);
  void waitForSave();
  void waitForPlayerToLetGo(const std::string& path);
  void tell();

  std::vector<ArrangeItem> items_;
  ArrangeSettings settings_;
  HWND notify_;
  UINT message_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<int> percent_{0};
  std::atomic<bool> told_{false};  // one notice waits in the window's queue
  std::atomic<bool> saveWanted_{false};
  mutable std::mutex mutex_;        // guards moves_ and current_
  std::vector<ArrangedMove> moves_;
  std::string current_;
  std::unordered_set<std::string> knownFolders_;  // the worker's own: upper-cased target folders
};

}  // namespace orvane::arrange
