#include "menu/shown_flag.h"

#include "foundation/settings_store.h"

namespace orvane {

namespace {
constexpr std::uint32_t kUnchecked = 0xFFFFFFFFu;  // -1
}  // namespace

bool shownFlagChecked(const char* name, const char* subKey) {
  return settings::readNumber(name, HKEY_CURRENT_USER, subKey) == 0;
}

bool flipShownFlag(const char* name, const char* subKey) {
  const bool nowChecked = !shownFlagChecked(name, subKey);
  settings::writeNumber(nowChecked ? 0 : kUnchecked, name, HKEY_CURRENT_USER, subKey);
  return nowChecked;
}

void uncheckShownFlag(const char* name, const char* subKey) {
  settings::writeNumber(kUnchecked, name, HKEY_CURRENT_USER, subKey);
}

}  // namespace orvane
