// The generated skins as the windows will read them: the checked-in copy is exactly what the
// generator makes, every catalogued file is there in the formats the loaders expect, and the
// second skin is partial so the fallback to "Default" shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <set>

#include "skin/default_skin/generator/portable/skin_catalogue.h"
#include "skin/default_skin/generator/portable/skin_output.h"
#include "skin/default_skin/tests/skin_folder.h"

namespace orvane::skingen {
namespace {

using testing::checkedInSkins;
using testing::findSkinFile;
using testing::readBmp;
using testing::readBytes;
using testing::readJpegHeader;

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const std::vector<SkinOutput>& skins() {
  static const std::vector<SkinOutput> generated = generateAllSkins();
  return generated;
}

std::filesystem::path defaultSkin() { return checkedInSkins() / "Default"; }

// Every regular file under root, by its path relative to root.
std::map<std::string, std::filesystem::path> filesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.emplace(std::filesystem::relative(entry.path(), root).generic_string(), entry.path());
  }
  return files;
}

TEST(GeneratedSkins, CheckedInCopyIsByteIdenticalToAFreshRun) {
  // Unique per run: other build directories may run this test at the same time.
  const auto fresh = std::filesystem::temp_directory_path() /
                     ("orvane_default_skin_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::remove_all(fresh);
  ASSERT_TRUE(writeSkins(fresh, skins()));
  const auto written = filesUnder(fresh), checkedIn = filesUnder(checkedInSkins());
  for (const auto& [name, path] : written) {
    const auto it = checkedIn.find(name);
    if (it == checkedIn.end()) {
      ADD_FAILURE() << name << " is missing from the checked-in skins; run the regenerate_skins target";
      continue;
    }
    EXPECT_TRUE(readBytes(path) == readBytes(it->second)) << name << " differs from the generator's output";
  }
  for (const auto& [name, path] : checkedIn) {
    EXPECT_TRUE(written.count(name)) << name << " is checked in but no longer generated";
  }
  std::filesystem::remove_all(fresh);
}

TEST(GeneratedSkins, NamesAreUniqueWithoutRegardToCase) {
  // Windows cannot tell "Menu\X.bmp" from "menu\x.bmp": two such files would overwrite each other.
  std::set<std::string> seen;
  for (const GeneratedFile& file : skins()[0].files) {
    EXPECT_TRUE(seen.insert(lower(file.name)).second) << file.name;
  }
}

TEST(GeneratedSkins, StayWithinAFewMegabytes) {
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(checkedInSkins())) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  EXPECT_LT(total, 4u * 1024 * 1024);
}

TEST(DefaultSkin, HasEveryCataloguedFileWithItsVariants) {
  ASSERT_TRUE(findSkinFile(defaultSkin(), kMarkerFile));
  for (const CatalogueEntry& e : catalogue()) {
    std::vector<std::string> names{e.name};
    if (e.kind == FileKind::Button) names = buttonFileNames(e.name);
    if (!e.mask.empty()) names.push_back(e.mask);
    for (const std::string& name : names) EXPECT_TRUE(findSkinFile(defaultSkin(), name)) << name;
  }
}

TEST(DefaultSkin, PicturesAreUncompressedBottomUp24BitBmpsOfTheirSize) {
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Button && e.kind != FileKind::Picture) continue;
    std::vector<std::string> names{e.name};
    if (e.kind == FileKind::Button) names = buttonFileNames(e.name);
    if (!e.mask.empty()) names.push_back(e.mask);
    for (const std::string& name : names) {
      const auto path = findSkinFile(defaultSkin(), name);
      ASSERT_TRUE(path) << name;
      const auto bmp = readBmp(readBytes(*path));
      ASSERT_TRUE(bmp.valid) << name;
      EXPECT_EQ(bmp.bitsPerPixel, 24) << name;
      EXPECT_EQ(bmp.compression, 0u) << name;
      EXPECT_TRUE(bmp.bottomUp) << name;
      EXPECT_EQ(bmp.width, e.width) << name;
      EXPECT_EQ(bmp.height, e.height) << name;
    }
  }
}

// The mask composition ANDs the mask into the backdrop and ORs the image over it, so a mask must be
// pure black and white, and the image black wherever the mask lets the backdrop through.
TEST(DefaultSkin, MasksArePureAndImagesBlackWhereTheBackdropShows) {
  for (const CatalogueEntry& e : catalogue()) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (e.kind == FileKind::Button) {
      for (const char* state : {"", "-m", "-d"}) {
        const std::string image = withSuffix(e.name, state);
        pairs.emplace_back(image, withSuffix(image, "-mask"));
      }
    } else if (!e.mask.empty()) {
      pairs.emplace_back(e.name, e.mask);
    }
    for (const auto& [imageName, maskName] : pairs) {
      const auto image = readBmp(readBytes(*findSkinFile(defaultSkin(), imageName)));
      const auto mask = readBmp(readBytes(*findSkinFile(defaultSkin(), maskName)));
      ASSERT_TRUE(image.valid && mask.valid) << imageName;
      ASSERT_EQ(image.rgb.size(), mask.rgb.size()) << imageName;
      int shown = 0;
      for (std::size_t i = 0; i < mask.rgb.size(); i += 3) {
        const int m = mask.rgb[i];
        ASSERT_TRUE((m == 0 || m == 255) && mask.rgb[i + 1] == m && mask.rgb[i + 2] == m) << maskName;
        if (m == 255) {
          ASSERT_EQ(image.rgb[i] | image.rgb[i + 1] | image.rgb[i + 2], 0) << imageName << " pixel " << i / 3;
        } else {
          ++shown;
        }
      }
      EXPECT_GT(shown, 0) << maskName << " hides the whole image";
    }
  }
}

TEST(DefaultSkin, ButtonStatesLookDifferent) {
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Button) continue;
    const auto normal = readBytes(*findSkinFile(defaultSkin(), e.name));
    const auto hover = readBytes(*findSkinFile(defaultSkin(), withSuffix(e.name, "-m")));
    const auto pressed = readBytes(*findSkinFile(defaultSkin(), withSuffix(e.name, "-d")));
    EXPECT_NE(normal, hover) << e.name;
    EXPECT_NE(normal, pressed) << e.name;
    EXPECT_NE(hover, pressed) << e.name;
  }
}

TEST(DefaultSkin, BackdropsAreBaselineJpegsOfTheirWindowsSize) {
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Backdrop) continue;
    const auto path = findSkinFile(defaultSkin(), e.name);
    ASSERT_TRUE(path) << e.name;
    const auto info = readJpegHeader(readBytes(*path));
    EXPECT_TRUE(info.baseline) << e.name;
    EXPECT_TRUE(info.endsWithEoi) << e.name;
    EXPECT_EQ(info.components, 3) << e.name;
    EXPECT_EQ(info.width, e.width) << e.name;
    EXPECT_EQ(info.height, e.height) << e.name;
  }
}

// A point inside the polygon by the alternate (even-odd) rule, as the region is built.
bool insidePolygon(const std::vector<Point>& points, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const double xi = points[i].first, yi = points[i].second, xj = points[j].first, yj = points[j].second;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

TEST(DefaultSkin, RegionsFollowTheirBackdropsRoundedOutline) {
  const std::map<std::string, std::string> backdropOf = {
      {"menu\\MenuAmprgn.bin", "menu\\MenuAmp.jpg"},          {"menu\\MenuMultirgn.bin", "menu\\MenuMulti.jpg"},
      {"menu\\Eqrgn.bin", "menu\\MenuEq-10band.jpg"},         {"menu\\MenuPlugInrgn.bin", "menu\\MenuPlugIns.jpg"},
      {"menu\\MenuSkinrgn.bin", "menu\\MenuSkins.jpg"},       {"Playlist\\rgn.bin", "Playlist\\backdrop.jpg"},
      {"PreviouslyPlayed\\rgn.bin", "PreviouslyPlayed\\backdrop.jpg"}};
  int regions = 0;
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Region) continue;
    ++regions;
    ASSERT_TRUE(backdropOf.count(e.name)) << e.name;
    const auto bytes = readBytes(*findSkinFile(defaultSkin(), e.name));
    ASSERT_EQ(bytes.size() % 8, 0u) << e.name;
    const auto points = decodeRegion(bytes);
    ASSERT_GE(points.size(), 8u) << e.name;
    const auto jpeg = readJpegHeader(readBytes(*findSkinFile(defaultSkin(), backdropOf.at(e.name))));
    for (const auto& [x, y] : points) {
      EXPECT_TRUE(x >= 0 && x <= jpeg.width && y >= 0 && y <= jpeg.height) << e.name << " " << x << "," << y;
    }
    const double w = jpeg.width, h = jpeg.height;
    EXPECT_TRUE(insidePolygon(points, w / 2, h / 2)) << e.name;
    EXPECT_TRUE(insidePolygon(points, w / 2, 0.5)) << e.name << ": the top edge is cut away";
    EXPECT_TRUE(insidePolygon(points, 0.5, h / 2)) << e.name << ": the left edge is cut away";
    EXPECT_TRUE(insidePolygon(points, w - 0.5, h - e.radius)) << e.name;
    for (auto [cx, cy] : {std::pair{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}}) {
      EXPECT_FALSE(insidePolygon(points, cx, cy)) << e.name << ": corner " << cx << "," << cy << " is not rounded";
    }
  }
  EXPECT_EQ(regions, int(backdropOf.size()));
}

TEST(DefaultSkin, ColourFilesHoldTheLinesEachWindowReads) {
  for (const CatalogueEntry& e : catalogue()) {
    if (e.kind != FileKind::Colours) continue;
    const auto bytes = readBytes(*findSkinFile(defaultSkin(), e.name));
    const std::string text(bytes.begin(), bytes.end());
    int lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      ASSERT_NE(end, std::string::npos) << e.name << ": every line ends in CR LF";
      const std::string line = text.substr(at, end - at);
      ASSERT_FALSE(line.empty()) << e.name;
      ASSERT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) << e.name;
      EXPECT_LE(std::stoi(line), 255) << e.name;
      ++lines;
      at = end + 2;
    }
    EXPECT_EQ(lines, e.colourLines) << e.name;
  }
}

// The line counts that the windows read from each colour file.
TEST(DefaultSkin, ColourFileLineCountsMatchTheWindows) {
  const std::pair<const char*, int> expected[] = {
      {"Editor\\Colors.txt", 36},       {"menu\\Colors.txt", 15},      {"menu\\AmpColors.txt", 6},
      {"menu\\MultiColors.txt", 6},     {"menu\\EqColors.txt", 3},     {"menu\\PlugInColors.txt", 6},
      {"menu\\SkinColors.txt", 6},      {"Playlist\\Colors.txt", 12},  {"PreviouslyPlayed\\Colors.txt", 6}};
  for (const auto& [name, lines] : expected) {
    const CatalogueEntry* e = findEntry(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, FileKind::Colours) << name;
    EXPECT_EQ(e->colourLines, lines) << name;
  }
}

// The places fixed for buttons and drawn items must lie on their backdrop.
TEST(DefaultSkin, PlacedPicturesLieOnTheirBackdrop) {
  for (const CatalogueEntry& e : catalogue()) {
    if (e.parent.empty()) continue;
    const CatalogueEntry* parent = findEntry(e.parent);
    ASSERT_NE(parent, nullptr) << e.name;
    if (parent->name == "Editor\\backdrop.jpg") continue;  // the Editor's band is tiled
    EXPECT_LE(e.x + e.width, parent->width) << e.name;
    EXPECT_LE(e.y + e.height, parent->height) << e.name;
  }
}

TEST(DaylightSkin, IsACompleteSecondSchemeOfTheSameSizes) {
  const auto daylight = checkedInSkins() / "Daylight";
  ASSERT_TRUE(findSkinFile(daylight, kMarkerFile));
  // Every file of "Default" is there too, at the same size so every fixed place still fits.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(defaultSkin())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = std::filesystem::relative(entry.path(), defaultSkin()).string();
    const auto mine = findSkinFile(daylight, name);
    ASSERT_TRUE(mine) << name;
    const auto ours = readBytes(*mine), theirs = readBytes(entry.path());
    if (name.ends_with(".bmp")) {
      const auto a = readBmp(ours), b = readBmp(theirs);
      EXPECT_EQ(a.width, b.width) << name;
      EXPECT_EQ(a.height, b.height) << name;
    } else if (name.ends_with(".jpg")) {
      const auto a = readJpegHeader(ours), b = readJpegHeader(theirs);
      EXPECT_EQ(a.width, b.width) << name;
      EXPECT_EQ(a.height, b.height) << name;
      EXPECT_NE(ours, theirs) << name << " should show the other scheme";
    }
  }
}

}  // namespace
}  // namespace orvane::skingen
