#include "editor/arrange/char_replace_settings.h"

#include <string>
#include <vector>

#include "foundation/settings_store.h"

namespace orvane::arrange {

CharReplacements readCharReplacements() {
  CharReplacements replacements;
  std::vector<std::string> names;
  std::vector<std::uint32_t> types;
  if (!settings::listValues(settings::kCharReplaceKey, HKEY_CURRENT_USER, names, &types)) return replacements;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty() || (types[i] != REG_SZ && types[i] != REG_EXPAND_SZ)) continue;
    replacements.push_back({names[i], settings::readText(names[i].c_str(), HKEY_CURRENT_USER, settings::kCharReplaceKey)});
  }
  return replacements;
}

}  // namespace orvane::arrange
