#include "editor/arrange/arrange_settings.h"

#include "editor/arrange/portable/arrangement_pattern.h"
#include "foundation/settings_store.h"

namespace orvane::arrange {

std::string readArrangeRoot() {
  std::string root = settings::readText("ArrangeRoot");
  return root.empty() ? kDefaultArrangeRoot : root;
}

std::string readArrangement() {
  std::string pattern = settings::readText("Arrangement");
  return pattern.empty() ? kDefaultArrangement : pattern;
}

void writeArrangeRoot(const std::string& root) { settings::writeText(root.c_str(), "ArrangeRoot"); }

void writeArrangement(const std::string& codeForm) { settings::writeText(codeForm.c_str(), "Arrangement"); }

std::uint32_t nextUniqueNumber() {
  std::uint32_t number = settings::readNumber("Unique") + 1;
  settings::writeNumber(number, "Unique");
  return number;
}

}  // namespace orvane::arrange
