#pragma once
// An owner's look at a window's messages before the window's own procedure, by replacing that
// procedure. The common controls' subclassing finds its data through a window property on every
// message, which under Wine is a round trip to the server: on a list view, which is sent messages
// for every row changed or painted, those round trips were most of what a selection cost. Here
// the hook is found in a small table of the thread's hooked windows.
#include <windows.h>

namespace orvane {

class WindowProcHook {
 public:
  // Handles a message, or passes it on with callNext.
  using Handler = LRESULT (*)(void* owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WindowProcHook() = default;
  ~WindowProcHook() { release(); }
  WindowProcHook(const WindowProcHook&) = delete;
  WindowProcHook& operator=(const WindowProcHook&) = delete;

  // On the window's own thread; false when this hook is in use, the window is hooked already or
  // is none. The hook ends with the window, after the handler has seen its WM_NCDESTROY.
  bool install(HWND window, Handler handler, void* owner);
  // The handler sees no more messages; the window's own procedure goes back in place unless
  // another one was put in front of it since.
  void release();
  HWND window() const { return window_; }

  // The message as the window handles it without the hook.
  static LRESULT callNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace orvane
