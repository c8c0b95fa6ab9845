#include "skin/portable/skin_names.h"

namespace orvane {

std::string withSuffixBeforeExtension(std::string_view name, std::string_view suffix) {
  std::size_t dot = name.rfind('.');
  std::size_t slash = name.find_last_of("\\/");
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(name) + std::string(suffix);
  }
  std::string result(name.substr(0, dot));
  result += suffix;
  result += name.substr(dot);
  return result;
}

}  // namespace orvane
