#include "editor/adding/portable/hand_over.h"

#include "foundation/portable/track_record.h"
#include "foundation/portable/text.h"

namespace orvane {

PathList handOverPaths(std::string_view bytes) {
  PathList paths;
  for (std::size_t at = 0; bytes.size() - at >= kPathChars; at += kPathChars) {
    std::string_view path = fieldText(bytes.data() + at, kPathChars);
    if (path.size() == kPathChars) path = path.substr(0, kPathChars - 1);
    if (!path.empty()) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace orvane
