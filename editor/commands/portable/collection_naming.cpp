#include "editor/commands/portable/collection_naming.h"

#include "foundation/portable/text.h"

namespace orvane {

std::string withCollectionExtension(std::string_view path) {
  std::string result(path);
  if (!path.empty() && extensionOf(path).empty()) result += ".mcc";
  return result;
}

}  // namespace orvane
