#pragma once
// Where the generated files go on disk: one folder per skin, "\" in names turned into "/", and
// each program's folder spelt one way ("menu", as most names spell it), since Windows finds
// files without regard to case but the source tree's file system does not.

#include <filesystem>
#include <string>
#include <vector>

#include "skin/default_skin/generator/portable/skin_catalogue.h"

namespace orvane::skingen {

std::filesystem::path diskPath(const std::string& skinFileName);

// The skins the generator makes, each complete: "Default" (dark) and "Daylight" (light).
struct SkinOutput {
  Theme theme;
  std::vector<GeneratedFile> files;
};
std::vector<SkinOutput> generateAllSkins();

// Writes every skin under root (the "Skins" folder); false when a file cannot be written.
bool writeSkins(const std::filesystem::path& root, const std::vector<SkinOutput>& skins);

}  // namespace orvane::skingen
