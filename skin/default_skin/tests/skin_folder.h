#pragma once
// Reading the checked-in skins for the tests: files by their skin names, found without regard
// to case as Windows finds them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::skingen::testing {

std::filesystem::path checkedInSkins();  // skin/default_skin/Skins of the source tree

// Finds a skin file ("menu\\Colors.txt") under a skin folder without regard to case.
std::optional<std::filesystem::path> findSkinFile(const std::filesystem::path& skinFolder, const std::string& name);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

struct BmpInfo {
  bool valid = false;
  int width = 0, height = 0, bitsPerPixel = 0;
  bool bottomUp = false;
  std::uint32_t compression = 0;
  std::vector<std::uint8_t> rgb;  // top-down, 3 bytes per pixel
};
BmpInfo readBmp(const std::vector<std::uint8_t>& bytes);

struct JpegInfo {
  bool baseline = false;
  int width = 0, height = 0, components = 0;
  bool endsWithEoi = false;
};
JpegInfo readJpegHeader(const std::vector<std::uint8_t>& bytes);

// Runs a command and returns its standard output; nullopt when it could not run or failed.
std::optional<std::string> runCommand(const std::string& command);
bool haveImageMagick();

}  // namespace orvane::skingen::testing
