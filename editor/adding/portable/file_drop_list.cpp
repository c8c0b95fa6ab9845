#include "editor/adding/portable/file_drop_list.h"

#include <cstring>

namespace orvane {
namespace {

void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getU32(const std::uint8_t* data, std::size_t at) {
  return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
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

PathList fileDropPaths(const std::uint8_t* data, std::size_t size) {
  PathList paths;
  if (data == nullptr || size < kFileDropHeaderSize) return paths;
  std::uint32_t start = getU32(data, 0);
  bool wide = getU32(data, 16) != 0;
  if (start < kFileDropHeaderSize || start >= size) return paths;
  std::size_t at = start;
  if (!wide) {
    while (at < size && data[at] != 0) {
      std::size_t end = at;
      while (end < size && data[end] != 0) ++end;
      if (end == size) break;  // no terminator: damaged
      paths.emplace_back(reinterpret_cast<const char*>(data + at), end - at);
      at = end + 1;
    }
    return paths;
  }
  while (at + 1 < size && (data[at] | data[at + 1]) != 0) {
    std::string path;
    bool ascii = true;
    std::size_t end = at;
    while (end + 1 < size && (data[end] | data[end + 1]) != 0) {
      unsigned unit = data[end] | data[end + 1] << 8;
      if (unit >= 0x80) ascii = false;
      path.push_back(static_cast<char>(unit));
      end += 2;
    }
    if (end + 1 >= size) break;
    if (ascii) paths.push_back(std::move(path));
    at = end + 2;
  }
  return paths;
}

}  // namespace orvane
