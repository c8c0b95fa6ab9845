#pragma once
// Tells a running program that the user chose another skin: the Skins panel writes
// "[SetActive]" and sets "evtOvNewSkin". Every skinned program watches the same event, so none
// resets it; each compares the active name with the one it last loaded instead.

#include <string>

#include "foundation/named_event.h"

namespace orvane {

class SkinChangeWatch {
 public:
  // Remembers the skin active now as the one loaded.
  SkinChangeWatch();

  // True once for each switch to a skin other than the one loaded; that one then counts as
  // loaded. Cheap enough for every timer tick: a test of the event, then one settings read.
  bool changed();

 private:
  NamedEvent newSkin_;
  std::string loaded_;
};

// "[SetActive]" of the skin settings; empty means "Default".
std::string activeSkinName();

}  // namespace orvane
