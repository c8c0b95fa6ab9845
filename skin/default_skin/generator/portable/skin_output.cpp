#include "skin/default_skin/generator/portable/skin_output.h"

#include <cctype>
#include <fstream>

namespace orvane::skingen {

std::filesystem::path diskPath(const std::string& skinFileName) {
  static const char* const kFolders[] = {"Editor", "menu", "Playlist", "PreviouslyPlayed"};
  std::filesystem::path path;
  std::string part;
  bool first = true;
  auto flush = [&](bool isFolder) {
    if (first && isFolder) {
      for (const char* folder : kFolders) {
        std::string lower = part, canonical = folder;
        for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        for (char& ch : canonical) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (lower == canonical) part = folder;
      }
    }
    path /= part;
    part.clear();
    first = false;
  };
  for (char ch : skinFileName) {
    if (ch == '\\' || ch == '/') {
      flush(true);
    } else {
      part += ch;
    }
  }
  flush(false);
  return path;
}

std::vector<SkinOutput> generateAllSkins() {
  std::vector<SkinOutput> skins;
  skins.push_back({defaultTheme(), {}});
  skins.back().files = generateSkin(skins.back().theme);
  skins.push_back({daylightTheme(), {}});
  skins.back().files = generateSkin(skins.back().theme);
  return skins;
}

bool writeSkins(const std::filesystem::path& root, const std::vector<SkinOutput>& skins) {
  for (const SkinOutput& skin : skins) {
    for (const GeneratedFile& file : skin.files) {
      const std::filesystem::path path = root / skin.theme.name / diskPath(file.name);
      std::error_code error;
      std::filesystem::create_directories(path.parent_path(), error);
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(file.bytes.data()), std::streamsize(file.bytes.size()));
      if (!out) return false;
    }
  }
  return true;
}

}  // namespace orvane::skingen
