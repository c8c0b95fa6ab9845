#include "foundation/named_event.h"

namespace orvane {

bool NamedEvent::create(const char* name, bool* alreadyExisted) {
  UniqueEvent event(::CreateEventA(nullptr, TRUE, FALSE, name));
  const bool existed = event && ::GetLastError() == ERROR_ALREADY_EXISTS;
  if (alreadyExisted) *alreadyExisted = existed;
  if (!event) return false;
  handle_ = std::move(event);
  return true;
}

void NamedEvent::set() const {
  if (handle_) ::SetEvent(handle_.get());
}

void NamedEvent::reset() const {
  if (handle_) ::ResetEvent(handle_.get());
}

bool NamedEvent::test() const { return handle_ && ::WaitForSingleObject(handle_.get(), 0) == WAIT_OBJECT_0; }

bool NamedEvent::toggle() const {
  if (!handle_) return false;
  if (test()) {
    reset();
    return false;
  }
  set();
  return true;
}

}  // namespace orvane
