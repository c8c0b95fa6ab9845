// The hand-over file and the clipboard's file list come from other programs: any bytes must
// give sound paths, and a list built from paths must read back as those paths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/adding/portable/file_drop_list.h"
#include "editor/adding/portable/hand_over.h"
#include "editor/collection/portable/track_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  PathList handed = handOverPaths(std::string_view(reinterpret_cast<const char*>(data), size));
  if (handed.size() > size / kPathChars) std::abort();
  for (const auto& path : handed) {
    if (path.empty() || path.size() >= kPathChars || path.find('\0') != std::string::npos) std::abort();
  }

  PathList dropped = fileDropPaths(data, size);
  for (const auto& path : dropped) {
    if (path.empty() || path.find('\0') != std::string::npos) std::abort();
  }
  std::vector<std::uint8_t> list = fileDropList(dropped);
  if (fileDropPaths(list.data(), list.size()) != dropped) std::abort();
  return 0;
}
