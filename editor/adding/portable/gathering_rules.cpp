#include "editor/adding/portable/gathering_rules.h"

#include "foundation/portable/text.h"

namespace orvane {

bool isRecyclerFolderName(std::string_view name) { return equalsNoCase(name, "recycler"); }

bool isPlaylistFileName(std::string_view path) {
  std::string_view extension = extensionOf(path);
  return equalsNoCase(extension, ".m3u") || equalsNoCase(extension, ".pls");
}

bool isDotEntry(std::string_view name) { return name == "." || name == ".."; }

}  // namespace orvane
