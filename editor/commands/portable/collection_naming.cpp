#include "editor/commands/portable/collection_naming.h"

#include "foundation/portable/text.h"

namespace orvane {

std::string withCollectionExtension(std::string_view path) {
  std::string result(path);
  if (!path.empty() && extensionOf(path).empty()) result += ".mcc";
  return result;
}

std::string folderOfPath(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  return std::string(path.substr(0, slash + 1));
}

}  // namespace orvane
