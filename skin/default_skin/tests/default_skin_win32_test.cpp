// The generated skins through the real loaders under Wine: every picture loads at its size with
// the system picture loader, button masks put the backdrop around each button at its place, the
// region files shape real windows, and the second skin is found and looks different.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "skin/default_skin/generator/portable/skin_catalogue.h"
#include "skin/skin_picture.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using skingen::CatalogueEntry;
using skingen::FileKind;

std::string skinsFolder() { return ORVANE_CHECKED_IN_SKINS; }  // ends in "\"

std::string defaultFile(const std::string& name) { return skinsFolder() + "Default\\" + name; }

bool exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A bitmap's pixels, read back once through a 32-bit DIB.
class Pixels {
 public:
  explicit Pixels(HBITMAP bitmap) : size_(bitmapSize(bitmap)), pixels_(std::size_t(size_.cx) * size_.cy) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size_.cx;
    info.bmiHeader.biHeight = -size_.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    if (::GetDIBits(screen, bitmap, 0, size_.cy, pixels_.data(), &info, DIB_RGB_COLORS) != size_.cy) pixels_.clear();
    ::ReleaseDC(nullptr, screen);
  }
  COLORREF at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.cx || y >= size_.cy || pixels_.empty()) return CLR_INVALID;
    const std::uint32_t p = pixels_[std::size_t(y) * size_.cx + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

 private:
  SIZE size_;
  std::vector<std::uint32_t> pixels_;
};

COLORREF pixelOf(HBITMAP bitmap, int x, int y) { return Pixels(bitmap).at(x, y); }

bool similar(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::vector<std::string> pictureFiles(const CatalogueEntry& e) {
  if (e.kind == FileKind::Button) return skingen::buttonFileNames(e.name);
  if (e.kind == FileKind::Picture) {
    std::vector<std::string> names{e.name};
    if (!e.mask.empty()) names.push_back(e.mask);
    return names;
  }
  if (e.kind == FileKind::Backdrop) return {e.name};
  return {};
}

TEST(DefaultSkinUnderWine, EveryPictureLoadsAtItsSize) {
  ASSERT_TRUE(exists(defaultFile("Orvane.ovskin"))) << skinsFolder();
  for (const CatalogueEntry& e : skingen::catalogue()) {
    for (const std::string& name : pictureFiles(e)) {
      for (const char* skin : {"Default", "Daylight"}) {
        const std::string path = skinsFolder() + skin + "\\" + name;
        UniqueBitmap bitmap = loadPicture(path.c_str());
        ASSERT_TRUE(bitmap) << path;
        const SIZE size = bitmapSize(bitmap.get());
        EXPECT_EQ(size.cx, e.width) << path;
        EXPECT_EQ(size.cy, e.height) << path;
      }
    }
  }
}

// Composing a placed button over its own backdrop: where the mask is white the button shows the
// backdrop exactly; where it is black the button's own picture stays.
TEST(DefaultSkinUnderWine, MasksPutTheBackdropAroundEveryPlacedButton) {
  int checked = 0;
  for (const CatalogueEntry& e : skingen::catalogue()) {
    if (e.kind != FileKind::Button || e.parent.empty() || e.parent == "Editor\\backdrop.jpg") continue;
    UniqueBitmap backdrop = loadPicture(defaultFile(e.parent).c_str());
    ASSERT_TRUE(backdrop) << e.parent;
    for (const std::string& state : {std::string(), std::string("-m"), std::string("-d")}) {
      const std::string image = skingen::withSuffix(e.name, state);
      const std::string mask = skingen::withSuffix(image, "-mask");
      UniqueBitmap plain = loadPicture(defaultFile(image).c_str());
      UniqueBitmap composed = loadPicture(defaultFile(image).c_str());
      UniqueBitmap maskPicture = loadPicture(defaultFile(mask).c_str());
      ASSERT_TRUE(plain && composed && maskPicture) << image;
      composeWithMask(composed.get(), defaultFile(mask).c_str(), backdrop.get(), e.x, e.y);
      const Pixels after(composed.get()), before(plain.get()), under(backdrop.get()), cut(maskPicture.get());
      for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
          const bool backdropShows = cut.at(x, y) == RGB(255, 255, 255);
          const COLORREF want = backdropShows ? under.at(e.x + x, e.y + y) : before.at(x, y);
          ASSERT_EQ(after.at(x, y), want) << image << " at " << x << "," << y;
        }
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// The button's anti-aliased edge was blended with its backdrop when it was made, so along the
// edge the composed button differs from the backdrop only where the button is drawn.
TEST(DefaultSkinUnderWine, RoundButtonCornersShowTheBackdrop) {
  UniqueBitmap backdrop = loadPicture(defaultFile("menu\\MenuAmp.jpg").c_str());
  UniqueBitmap power = loadPicture(defaultFile("Menu\\AmpPower-d.bmp").c_str());
  ASSERT_TRUE(backdrop && power);
  composeWithMask(power.get(), defaultFile("Menu\\AmpPower-d-mask.bmp").c_str(), backdrop.get(), 33, 45);
  EXPECT_EQ(pixelOf(power.get(), 0, 0), pixelOf(backdrop.get(), 33, 45)) << "the disc's corner is the backdrop";
  EXPECT_FALSE(similar(pixelOf(power.get(), 13, 4), pixelOf(backdrop.get(), 33 + 13, 45 + 4), 30))
      << "the lit disc is drawn over it";
}

TEST(DefaultSkinUnderWine, RegionFilesShapeWindowsToTheirBackdrop) {
  for (const CatalogueEntry& e : skingen::catalogue()) {
    if (e.kind != FileKind::Region) continue;
    HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, e.width, e.height, nullptr, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(window);
    ASSERT_TRUE(applyRegion(window, defaultFile(e.name).c_str())) << e.name;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(window, region), ERROR) << e.name;
    EXPECT_TRUE(::PtInRegion(region, e.width / 2, e.height / 2)) << e.name;
    EXPECT_TRUE(::PtInRegion(region, e.width / 2, 1)) << e.name;
    EXPECT_TRUE(::PtInRegion(region, 1, e.height / 2)) << e.name;
    EXPECT_TRUE(::PtInRegion(region, e.width - 2, e.height / 2)) << e.name;
    for (POINT corner : {POINT{0, 0}, POINT{e.width - 1, 0}, POINT{0, e.height - 1}, POINT{e.width - 1, e.height - 1}}) {
      EXPECT_FALSE(::PtInRegion(region, corner.x, corner.y)) << e.name << " corner " << corner.x << "," << corner.y;
    }
    ::DeleteObject(region);
    ::DestroyWindow(window);
  }
}

TEST(DefaultSkinUnderWine, ColourFilesReadAsTheWindowsReadThem) {
  const auto histview = readColours(defaultFile("PreviouslyPlayed\\Colors.txt").c_str(), 2);
  ASSERT_EQ(histview.size(), 2u);
  const skingen::Theme theme = skingen::defaultTheme();
  auto value = [](skingen::Colour c) { return ColourValue(RGB(int(c.r), int(c.g), int(c.b))); };
  EXPECT_EQ(histview[0], value(theme.listText));
  EXPECT_EQ(histview[1], value(theme.listHighlight));
  bool found = false;
  const auto editor = readColours(defaultFile("Editor\\Colors.txt").c_str(), 12, 0, &found);
  EXPECT_TRUE(found);
  ASSERT_EQ(editor.size(), 12u);
  EXPECT_EQ(editor[0], value(theme.listBackground)) << "colour 1: list background";
  EXPECT_EQ(editor[11], value(theme.faceBottom)) << "the band gradient's end colour";
}

// Choosing "Daylight": every window's files come from it, the Editor's and the Menu's as well.
TEST(DefaultSkinUnderWine, SwitchingToTheSecondSkinUsesItsOwnFiles) {
  std::string installFolder = skinsFolder();
  installFolder.resize(installFolder.size() - std::string("Skins\\").size());
  orvane::testing::CleanSettings clean(installFolder);
  paths::forgetInstallFolder();
  settings::writeText("Daylight", "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);

  paths::PathBuffer path{};
  for (const char* name : {"Playlist\\backdrop.jpg", "Editor\\backdrop.jpg", "menu\\MenuAmp.jpg", "Menu\\smlAmp.bmp"}) {
    paths::skinFile(path, name);
    EXPECT_EQ(std::string(path), skinsFolder() + "Daylight\\" + name);
  }

  // The two schemes differ where it shows: the list wells are light in one, dark in the other.
  for (const char* name : {"Playlist\\backdrop.jpg", "menu\\MenuSkins.jpg"}) {
    paths::skinFile(path, name);
    UniqueBitmap daylight = loadPicture(path);
    UniqueBitmap standard = loadPicture(defaultFile(name).c_str());
    ASSERT_TRUE(daylight && standard) << name;
    const SIZE size = bitmapSize(standard.get());
    const COLORREF light = pixelOf(daylight.get(), size.cx / 2, size.cy / 2);
    const COLORREF dark = pixelOf(standard.get(), size.cx / 2, size.cy / 2);
    EXPECT_GT(GetRValue(light) + GetGValue(light) + GetBValue(light), 600) << name;
    EXPECT_LT(GetRValue(dark) + GetGValue(dark) + GetBValue(dark), 120) << name;
  }
  paths::forgetInstallFolder();
}

TEST(DefaultSkinUnderWine, InstallPutsTheSkinsUnderTheInstallFolder) {
  const std::string installed = orvane::testing::installDir() + "Skins\\";
  if (!exists(installed + "Default")) GTEST_SKIP() << "not installed: " << installed;
  EXPECT_TRUE(exists(installed + "Default\\Orvane.ovskin"));
  EXPECT_TRUE(exists(installed + "Daylight\\Orvane.ovskin"));
  EXPECT_TRUE(exists(installed + "Default\\menu\\MenuEq-10band.jpg"));
  EXPECT_TRUE(exists(installed + "Default\\PreviouslyPlayed\\rgn.bin"));
}

}  // namespace
}  // namespace orvane
