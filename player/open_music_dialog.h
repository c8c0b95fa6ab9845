#pragma once
// The player's own "open music" dialog, asked for through "evtShowOpenMusic". It runs on a
// thread of its own, so that the track playing goes on while the user chooses; the player's
// look takes the chosen files. Closing the player closes a dialog still open.

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orvane {

inline constexpr const char* kOpenMusicTitle = "Select Music File(s)";

class OpenMusicDialog {
 public:
  OpenMusicDialog() = default;
  ~OpenMusicDialog() { close(); }
  OpenMusicDialog(const OpenMusicDialog&) = delete;
  OpenMusicDialog& operator=(const OpenMusicDialog&) = delete;

  // Shows the dialog unless it is open already (it is then brought to the front).
  void show(const std::string& filter);
  // The files chosen since the last call, in the order the dialog gave them; none while the
  // dialog is open or after it was cancelled.
  std::vector<std::string> takeChosen();
  // Cancels a dialog still open and waits for its thread.
  void close();

 private:
  // Shared with the thread, which may outlive this object when its dialog will not close.
  struct State {
    std::atomic<bool> open{false};
    std::atomic<DWORD> threadId{0};
    std::mutex mutex;
    std::vector<std::string> chosen;  // guarded by mutex
  };
  static void run(std::shared_ptr<State> state, std::string filter);

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread thread_;
};

}  // namespace orvane
