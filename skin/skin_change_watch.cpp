#include "skin/skin_change_watch.h"

#include <windows.h>

#include "foundation/settings_store.h"

namespace orvane {

std::string activeSkinName() {
  const std::string name = settings::readText("[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  return name.empty() ? "Default" : name;
}

SkinChangeWatch::SkinChangeWatch() : loaded_(activeSkinName()) { newSkin_.create("evtOvNewSkin"); }

bool SkinChangeWatch::changed() {
  if (!newSkin_.test()) return false;
  const std::string active = activeSkinName();
  // Skin folders are found without regard to case.
  if (::lstrcmpiA(active.c_str(), loaded_.c_str()) == 0) return false;
  loaded_ = active;
  return true;
}

}  // namespace orvane
