// Writes the generated skins into a "Skins" folder:  orvane_skin_generator <Skins folder>
// The checked-in copy beside this tool is its output; a test keeps the two identical.
// With --list it prints the table of skin files instead (name, size, what it shows, who reads it).

#include <cstdio>
#include <cstring>

#include "skin/default_skin/generator/portable/skin_output.h"

namespace {

const char* kindName(orvane::skingen::FileKind kind) {
  using orvane::skingen::FileKind;
  switch (kind) {
    case FileKind::Backdrop: return "backdrop";
    case FileKind::Button: return "button";
    case FileKind::Picture: return "picture";
    case FileKind::Region: return "region";
    case FileKind::Colours: return "colours";
    case FileKind::Marker: return "marker";
  }
  return "";
}

void printCatalogue() {
  for (const auto& e : orvane::skingen::catalogue()) {
    std::printf("%-40s %-8s ", e.name.c_str(), kindName(e.kind));
    if (e.kind == orvane::skingen::FileKind::Colours) {
      std::printf("%3d lines  ", e.colourLines);
    } else if (e.width > 0) {
      std::printf("%3d x %-3d  ", e.width, e.height);
    } else {
      std::printf("           ");
    }
    std::printf("%s | %s%s%s\n", e.shows.c_str(), e.usedBy.c_str(), e.mask.empty() ? "" : " | mask ", e.mask.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    printCatalogue();
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Skins folder> | --list\n", argv[0]);
    return 2;
  }
  const auto skins = orvane::skingen::generateAllSkins();
  if (!orvane::skingen::writeSkins(argv[1], skins)) {
    std::fprintf(stderr, "could not write the skins under %s\n", argv[1]);
    return 1;
  }
  for (const auto& skin : skins) std::printf("%s: %zu files\n", skin.theme.name.c_str(), skin.files.size());
  return 0;
}
