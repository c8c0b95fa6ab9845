#include "skin/window_proc_hook.h"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

struct HookedWindow {
  HWND window;
  WNDPROC next;
  WindowProcHook* hook;  // null once released: messages pass straight on
  WindowProcHook::Handler handler;
  void* owner;
};

// A window's messages arrive on the thread that made it, which is the one that hooks it.
thread_local std::vector<HookedWindow> hooked;

HookedWindow* find(HWND window) {
  auto found = std::find_if(hooked.begin(), hooked.end(), [window](const HookedWindow& h) { return h.window == window; });
  return found == hooked.end() ? nullptr : &*found;
}

void forget(HookedWindow* entry) { hooked.erase(hooked.begin() + (entry - hooked.data())); }

}  // namespace

LRESULT CALLBACK WindowProcHook::dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const HookedWindow* entry = find(window);
  if (!entry) return ::DefWindowProcW(window, message, wParam, lParam);
  const HookedWindow seen = *entry;  // the handler may change the table
  const LRESULT result = seen.hook ? seen.handler(seen.owner, window, message, wParam, lParam)
                                   : ::CallWindowProcW(seen.next, window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    if (HookedWindow* gone = find(window)) {
      if (gone->hook) gone->hook->window_ = nullptr;
      forget(gone);
    }
  }
  return result;
}

bool WindowProcHook::install(HWND window, Handler handler, void* owner) {
  if (!window || !handler || window_ || find(window)) return false;
  // Through the W calls a Unicode window stays Unicode: its text messages are not translated.
  const auto next = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  if (!next) return false;
  hooked.push_back({window, next, this, handler, owner});
  if (!::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&dispatch))) {
    hooked.pop_back();
    return false;
  }
  window_ = window;
  return true;
}

void WindowProcHook::release() {
  if (!window_) return;
  if (HookedWindow* entry = find(window_); entry && entry->hook == this) {
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window_, GWLP_WNDPROC)) == &dispatch &&
        ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry->next))) {
      forget(entry);
    } else {
      entry->hook = nullptr;
    }
  }
  window_ = nullptr;
}

LRESULT WindowProcHook::callNext(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const HookedWindow* entry = find(window);
  return entry ? ::CallWindowProcW(entry->next, window, message, wParam, lParam)
               : ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace orvane
