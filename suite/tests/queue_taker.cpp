// Takes from the user's queue files as the player does, until they are empty; the test kills it
// part-way.
#include "suite/play_queue.h"
#include "foundation/settings_store.h"

int main() {
  using namespace orvane;
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  TrackRecord out;
  while (takeNextTrack(out)) {
  }
  return 0;
}
