#pragma once
// A named manual-reset event, created not set, or opened when another program made it first.
// Every operation does nothing on an event that could not be made; test then answers false.

#include <windows.h>

#include "foundation/unique_handle.h"

namespace orvane {

class NamedEvent {
 public:
  NamedEvent() = default;
  explicit NamedEvent(const char* name) { create(name); }

  // alreadyExisted (optional) tells whether another program had made it.
  bool create(const char* name, bool* alreadyExisted = nullptr);
  bool isValid() const { return static_cast<bool>(handle_); }
  void set() const;
  void reset() const;
  bool test() const;
  bool toggle() const;  // returns whether it is now set
  void close() { handle_.reset(); }
  HANDLE handle() const { return handle_.get(); }

 private:
  UniqueEvent handle_;
};

}  // namespace orvane
