// The hand-over file comes from other programs: any bytes must give sound paths, and those
// paths must make a well-formed clipboard file list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/adding/portable/file_drop_list.h"
#include "editor/adding/portable/hand_over.h"
#include "foundation/portable/track_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  PathList handed = handOverPaths(std::string_view(reinterpret_cast<const char*>(data), size));
  if (handed.size() > size / kPathChars) std::abort();
  std::size_t textBytes = 0;
  for (const auto& path : handed) {
    if (path.empty() || path.size() >= kPathChars || path.find('\0') != std::string::npos) std::abort();
    textBytes += path.size() + 1;
  }
  std::vector<std::uint8_t> list = fileDropList(handed);
  std::size_t expected = kFileDropHeaderSize + textBytes + 1 + (handed.empty() ? 1 : 0);
  if (list.size() != expected || list.back() != 0 || list[list.size() - 2] != 0) std::abort();
  return 0;
}
