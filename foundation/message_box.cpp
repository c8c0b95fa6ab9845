#include "foundation/message_box.h"

#include <mutex>

namespace orvane {
namespace {
std::mutex hookLock;
MessageBoxHook& hook() {
  static MessageBoxHook h;
  return h;
}
}  // namespace

int showMessage(HWND owner, const char* text, const char* caption, UINT type) {
  MessageBoxHook current;
  {
    std::lock_guard guard(hookLock);
    current = hook();
  }
  if (current) return current(owner, text, caption, type);
  return ::MessageBoxA(owner, text, caption, type);
}

void setMessageBoxHook(MessageBoxHook newHook) {
  std::lock_guard guard(hookLock);
  hook() = std::move(newHook);
}

}  // namespace orvane
