// Writes the generated skins into a "Skins" folder:  orvane_skin_generator <Skins folder>
// The checked-in copy beside this tool is its output; a test keeps the two identical.

#include <cstdio>

#include "skin/default_skin/generator/portable/skin_output.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <Skins folder>\n", argv[0]);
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
