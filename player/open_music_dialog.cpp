#include "player/open_music_dialog.h"

#include <utility>

#include "foundation/file_dialogs.h"
#include "foundation/settings_store.h"

namespace orvane {
namespace {

// The folder the last music file was chosen in, shared with the Menu's dialogs.
constexpr const char* kFolderSetting = "LastAccessedFolder";

BOOL CALLBACK closeWindow(HWND window, LPARAM) {
  ::PostMessageA(window, WM_CLOSE, 0, 0);
  return TRUE;
}

BOOL CALLBACK raiseWindow(HWND window, LPARAM) {
  if (::IsWindowVisible(window)) ::SetForegroundWindow(window);
  return TRUE;
}

}  // namespace

void OpenMusicDialog::show(const std::string& filter) {
  if (state_->open.load()) {
    if (const DWORD id = state_->threadId.load()) ::EnumThreadWindows(id, raiseWindow, 0);
    return;
  }
  if (thread_.joinable()) thread_.join();  // the last dialog's thread, already done
  state_->open = true;
  thread_ = std::thread(run, state_, filter);
}

void OpenMusicDialog::run(std::shared_ptr<State> state, std::string filter) {
  state->threadId = ::GetCurrentThreadId();
  std::vector<std::string> chosen;
  try {
    FileDialogRequest request;
    request.title = kOpenMusicTitle;
    request.filter = std::move(filter);
    request.initialFolder = settings::readText(kFolderSetting);
    request.multiSelect = true;
    request.fileMustExist = true;
    request.pathMustExist = true;
    if (fileDialogs().openFiles) chosen = fileDialogs().openFiles(request);
    if (!chosen.empty()) {
      const std::size_t slash = chosen.front().find_last_of('\\');
      if (slash != std::string::npos) settings::writeText(chosen.front().substr(0, slash + 1).c_str(), kFolderSetting);
    }
  } catch (...) {
    chosen.clear();  // nothing leaves a thread's entry
  }
  {
    std::lock_guard lock(state->mutex);
    state->chosen = std::move(chosen);
  }
  state->threadId = 0;
  state->open = false;
}

std::vector<std::string> OpenMusicDialog::takeChosen() {
  std::lock_guard lock(state_->mutex);
  return std::exchange(state_->chosen, {});
}

void OpenMusicDialog::close() {
  if (!thread_.joinable()) return;
  // The dialog may not have been made yet when asked: ask again until its thread is done.
  for (int tries = 0; state_->open.load() && tries < 50; ++tries) {
    if (const DWORD id = state_->threadId.load()) ::EnumThreadWindows(id, closeWindow, 0);
    ::Sleep(100);
  }
  if (state_->open.load()) {
    thread_.detach();  // a dialog that will not close is ended with the process
  } else {
    thread_.join();
  }
}

}  // namespace orvane
