// Saves the active collection again and again, each time as a new generation whose records all
// carry its number, until it is killed.
#include <string>

#include "editor/collection/collection_files.h"
#include "testing/portable/track_fixture.h"
#include "foundation/settings_store.h"

int main() {
  using namespace orvane;
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  for (int generation = 1;; ++generation) {
    TrackCollection collection;
    std::string title = std::to_string(generation);
    std::size_t count = 20000 + generation % 7 * 1000;
    for (std::size_t i = 0; i < count; ++i) collection.addRecord(testing::makeTrack({.title = title.c_str()}));
    saveCollection(collection, false);
  }
}
