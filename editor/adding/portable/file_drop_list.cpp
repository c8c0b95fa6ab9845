#include "editor/adding/portable/file_drop_list.h"

namespace orvane {
namespace {

void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> fileDropList(const PathList& paths) {
  std::vector<std::uint8_t> out(kFileDropHeaderSize, 0);
  putU32(out, 0, kFileDropHeaderSize);  // pFiles; the point, fNC and fWide stay 0
  for (const auto& path : paths) {
    if (path.empty()) continue;  // an empty path would end the list early
    out.insert(out.end(), path.begin(), path.end());
    out.push_back(0);
  }
  out.push_back(0);
  if (paths.empty()) out.push_back(0);
  return out;
}

}  // namespace orvane
