#include "skin/default_skin/tests/skin_folder.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

namespace orvane::skingen::testing {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

}  // namespace

std::filesystem::path checkedInSkins() { return std::filesystem::path(ORVANE_SOURCE_ROOT) / "skin/default_skin/Skins"; }

std::optional<std::filesystem::path> findSkinFile(const std::filesystem::path& skinFolder, const std::string& name) {
  // One index per skin folder: relative path in lower case with "\\" separators.
  static std::map<std::string, std::map<std::string, std::filesystem::path>> indexes;
  auto& index = indexes[skinFolder.string()];
  if (index.empty()) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(skinFolder, error)) {
      if (!entry.is_regular_file()) continue;
      std::string key = lower(std::filesystem::relative(entry.path(), skinFolder).generic_string());
      for (char& c : key) c = c == '/' ? '\\' : c;
      index.emplace(key, entry.path());
    }
  }
  std::string key = lower(name);
  for (char& c : key) c = c == '/' ? '\\' : c;
  const auto it = index.find(key);
  if (it == index.end()) return std::nullopt;
  return it->second;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

BmpInfo readBmp(const std::vector<std::uint8_t>& b) {
  BmpInfo info;
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le32(b, 14) < 40) return info;
  const std::uint32_t offset = le32(b, 10);
  info.width = int(le32(b, 18));
  const int rawHeight = int(le32(b, 22));
  info.bottomUp = rawHeight > 0;
  info.height = rawHeight < 0 ? -rawHeight : rawHeight;
  info.bitsPerPixel = b[28] | b[29] << 8;
  info.compression = le32(b, 30);
  if (info.bitsPerPixel != 24 || info.width <= 0 || info.height <= 0) return info;
  const std::size_t stride = (std::size_t(info.width) * 3 + 3) & ~std::size_t(3);
  if (offset + stride * info.height > b.size()) return info;
  info.rgb.resize(std::size_t(info.width) * info.height * 3);
  for (int y = 0; y < info.height; ++y) {
    const int row = info.bottomUp ? info.height - 1 - y : y;
    for (int x = 0; x < info.width; ++x) {
      const std::size_t from = offset + row * stride + x * 3, to = (std::size_t(y) * info.width + x) * 3;
      info.rgb[to] = b[from + 2];
      info.rgb[to + 1] = b[from + 1];
      info.rgb[to + 2] = b[from];
    }
  }
  info.valid = true;
  return info;
}

JpegInfo readJpegHeader(const std::vector<std::uint8_t>& b) {
  JpegInfo info;
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return info;
  info.endsWithEoi = b[b.size() - 2] == 0xFF && b[b.size() - 1] == 0xD9;
  std::size_t at = 2;
  while (at + 4 <= b.size() && b[at] == 0xFF) {
    const int marker = b[at + 1];
    const std::size_t length = std::size_t(b[at + 2]) << 8 | b[at + 3];
    if (marker == 0xC0 && at + 10 <= b.size()) {
      info.baseline = b[at + 4] == 8;
      info.height = b[at + 5] << 8 | b[at + 6];
      info.width = b[at + 7] << 8 | b[at + 8];
      info.components = b[at + 9];
      return info;
    }
    if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return info;
    at += 2 + length;
  }
  return info;
}

std::optional<std::string> runCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

bool haveImageMagick() { return runCommand("convert -version >/dev/null 2>&1 && echo yes").has_value(); }

}  // namespace orvane::skingen::testing
