#pragma once
// Every file of the generated skins: what it is, its size, what it shows and which window reads
// it, and how it is painted. The windows find these files by name in the current skin folder
// (falling back to the "Default" skin), so the names, sizes and places here follow the windows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "skin/default_skin/generator/portable/canvas.h"
#include "skin/default_skin/generator/portable/skin_formats.h"
#include "skin/default_skin/generator/portable/skin_theme.h"
#include "skin/default_skin/generator/portable/skin_widgets.h"

namespace orvane::skingen {

enum class FileKind {
  Backdrop,  // JPEG; the window takes its size
  Button,    // BMP normal, "-m" hover, "-d" pressed, each with its "-mask"
  Picture,   // BMP, with a mask when the window draws it through one
  Region,    // polygon outline of a backdrop
  Colours,   // decimal lines, three per colour
  Marker,    // marks a folder as a skin
};

struct CatalogueEntry {
  std::string name;  // relative to the skin folder, with "\" as the separator
  FileKind kind = FileKind::Picture;
  int width = 0, height = 0;  // pictures; regions: their backdrop's size
  std::string shows;
  std::string usedBy;
  int colourLines = 0;  // colour files: how many lines the window reads
  std::string mask;     // pictures: the mask's name, empty when the picture is drawn without one
  // The backdrop a picture sits on and its place there, so its edges blend with what lies under it.
  std::string parent;
  int x = 0, y = 0;
  std::function<Colour(const Theme&)> ground;  // what lies under the picture when it has no fixed place
  std::function<void(Canvas&, const Theme&)> paint;
  ButtonLook look;
  std::function<std::vector<Colour>(const Theme&)> colours;
  int radius = 0;  // regions and backdrops: the corner radius of the outline
};

const std::vector<CatalogueEntry>& catalogue();
const CatalogueEntry* findEntry(const std::string& name);  // case-insensitive, as Windows finds files
bool sameSkinName(const std::string& a, const std::string& b);

struct GeneratedFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Every catalogued file of a skin in the theme's colours.
std::vector<GeneratedFile> generateSkin(const Theme& theme);

// The six files of a button: "X.bmp", "X-m.bmp", "X-d.bmp" and "-mask" of each.
std::vector<std::string> buttonFileNames(const std::string& name);
// "X.bmp" with "-m" put before the extension, and so on.
std::string withSuffix(const std::string& name, const std::string& suffix);

constexpr int kJpegQuality = 92;
constexpr const char* kMarkerFile = "Orvane.ovskin";

}  // namespace orvane::skingen
