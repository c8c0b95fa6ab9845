// A stand-in for the player in tests of the start-up rule: counts its starts in the shared value
// "TestTinyPlayerStarts", comes up after a short delay, and runs until "evtOvClose".
#include <windows.h>

#include <string>

#include "suite/player_link.h"

int main() {
  using namespace orvane;
  CommonSet& link = commonSet();
  SharedValue starts("TestTinyPlayerStarts", 4);
  {
    ScopedValueLock lock(starts);
    starts.setNumber(starts.number() + 1);
  }
  ::Sleep(300);  // long enough for a second starter to ask while this one is coming up
  // A file "silent" beside the program makes it a player that never comes up.
  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, sizeof(self));
  std::string silent = self;
  silent = silent.substr(0, silent.rfind('\\') + 1) + "silent";
  if (::GetFileAttributesA(silent.c_str()) == INVALID_FILE_ATTRIBUTES) link.evtOvAMPRunning.set();
  while (!link.evtOvClose.test()) ::Sleep(20);
  link.evtOvAMPRunning.reset();
  return 0;
}
