#pragma once
// Drives modal dialogs from inside their own message loops: a thread timer runs the steps in
// turn, each one retried until it says it is done. Steps post their clicks rather than send them,
// so that a dialog a click opens runs its loop outside the step.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane::testing {

class DialogScript {
 public:
  using Step = std::function<bool()>;

  explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    current() = this;
    timer_ = SetTimer(nullptr, 0, 15, &DialogScript::tick);
  }
  ~DialogScript() {
    KillTimer(nullptr, timer_);
    current() = nullptr;
  }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  bool finished() const { return next_ == steps_.size(); }
  std::size_t stepsDone() const { return next_; }

 private:
  static DialogScript*& current() {
    static DialogScript* script = nullptr;
    return script;
  }
  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* self = current();
    if (self == nullptr || self->running_) return;
    self->running_ = true;
    while (self->next_ < self->steps_.size() && self->steps_[self->next_]()) ++self->next_;
    self->running_ = false;
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool running_ = false;
  UINT_PTR timer_ = 0;
};

// A visible top-level window of this thread with the caption given (and the class, when given).
inline HWND findOwnWindow(const char* caption, const char* className = nullptr) {
  HWND found = nullptr;
  for (HWND w = FindWindowExA(nullptr, nullptr, className, caption); w != nullptr;
       w = FindWindowExA(nullptr, w, className, caption)) {
    if (GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId() && IsWindowVisible(w)) found = w;
  }
  return found;
}

inline std::string dialogItemText(HWND dialog, int id) {
  char text[1024] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

inline void clickLater(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace orvane::testing
