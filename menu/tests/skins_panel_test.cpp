#include "menu/skins_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/settings_store.h"
#include "menu/tests/panel_test_support.h"

namespace orvane {
namespace {

using testing::clickAt;

class SkinsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(install.ready);
    newSkin.create("evtOvNewSkin");
    newSkin.reset();
    ::SetCursorPos(5, 700);
  }

  void addSkin(const std::string& name, bool withMarker = true) {
    const std::string folder = install.folder.file("Skins\\" + name);
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr)) << name;
    if (withMarker) {
      ASSERT_TRUE(testing::writeFileBytes(folder + "\\Orvane.ovskin", "", 0));
    }
  }
  void open() { ASSERT_TRUE(panel.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea())); }
  int rowOf(const std::string& name) const {
    const auto& names = panel.names();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
  }
  static std::string activeSkin() {
    return settings::readText("[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  }

  testing::OwnInstall install;
  testing::CleanSettings settings{install.path()};
  NamedEvent newSkin;
  SkinsPanel panel;
};

TEST_F(SkinsPanelTest, ListsOnlyFoldersWithTheMarkerFile) {
  addSkin("Dusk");
  addSkin("Unfinished", false);
  // A folder named like the marker is not a marker.
  addSkin("Hollow", false);
  ASSERT_TRUE(::CreateDirectoryA(install.folder.file("Skins\\Hollow\\Orvane.ovskin").c_str(), nullptr));
  testing::writeFileBytes(install.folder.file("Skins\\Orvane.ovskin"), "", 0);
  settings::writeNumber(0xFFFFFFFF, "Dusk", HKEY_CURRENT_USER, settings::kSkinKey);
  open();
  char className[64] = {};
  ::GetClassNameA(panel.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kSkinsPanelClass);

  std::vector<std::string> names = panel.names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Daylight", "Default", "Dusk"}));
  EXPECT_FALSE(panel.list()->isChecked(rowOf("Dusk"))) << "stored -1";
  EXPECT_TRUE(panel.list()->isChecked(rowOf("Default"))) << "missing";
}

TEST_F(SkinsPanelTest, AThousandSkinsAreAllListed) {
  for (int i = 0; i < 1000; ++i) addSkin("Skin " + std::to_string(i));
  EXPECT_EQ(installedSkins(install.folder.file("Skins\\")).size(), 1002u);
}

TEST_F(SkinsPanelTest, SwitchingNeedsASelectedRowAndTellsThePrograms) {
  open();
  testing::pressButton(panel.hwnd(), panel.switchButton());
  EXPECT_EQ(activeSkin(), "") << "no row selected: nothing written";
  EXPECT_FALSE(newSkin.test());

  const POINT text = testing::rowText(*panel.list(), rowOf("Daylight"));
  clickAt(panel.hwnd(), text.x, text.y);
  const COLORREF before = testing::WindowPicture(panel.hwnd()).pixel(200, 100);
  testing::pressButton(panel.hwnd(), panel.switchButton());
  EXPECT_EQ(activeSkin(), "Daylight");
  EXPECT_TRUE(newSkin.test());

  // The panel shows the new skin at once, its list too, still on the chosen row.
  const COLORREF after = testing::WindowPicture(panel.hwnd()).pixel(200, 100);
  EXPECT_GT(GetRValue(after) + GetGValue(after) + GetBValue(after),
            GetRValue(before) + GetGValue(before) + GetBValue(before) + 300)
      << "the light list well of the second skin";
  ASSERT_NE(panel.list(), nullptr);
  EXPECT_EQ(panel.list()->selectedIndex(), rowOf("Daylight"));
  EXPECT_EQ(panel.list()->count(), static_cast<int>(panel.names().size()));
}

TEST_F(SkinsPanelTest, ACheckBoxFlipsTheSkinsValue) {
  settings::writeNumber(9, "Daylight", HKEY_CURRENT_USER, settings::kSkinKey);
  open();
  struct Case {
    const char* skin;
    std::uint32_t after;
    const char* shows;
  } cases[] = {{"Default", 0xFFFFFFFF, "missing becomes -1"},
               {"Default", 0, "-1 becomes 0"},
               {"Daylight", 0, "any other value becomes 0"}};
  for (const Case& c : cases) {
    const POINT box = testing::rowCheckBox(*panel.list(), rowOf(c.skin));
    clickAt(panel.hwnd(), box.x, box.y);
    EXPECT_EQ(settings::readNumber(c.skin, HKEY_CURRENT_USER, settings::kSkinKey), c.after) << c.shows;
    EXPECT_EQ(panel.list()->isChecked(rowOf(c.skin)), c.after == 0) << c.shows;
  }
}

TEST_F(SkinsPanelTest, TheStoredModeIsCheckedAndFocusedAndAChoiceIsStored) {
  struct Case {
    std::uint32_t stored;
    int shown;
  } cases[] = {{2, 2}, {1, 1}, {0, 0}, {7, 0}};
  for (const Case& c : cases) {
    settings::writeNumber(c.stored, "SkinChangeOpt");
    SkinsPanel p;
    ASSERT_TRUE(p.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
    for (int mode = 0; mode < 3; ++mode) {
      EXPECT_EQ(::SendMessageA(p.modeButton(mode), BM_GETCHECK, 0, 0), mode == c.shown ? BST_CHECKED : BST_UNCHECKED)
          << "stored " << c.stored << ", mode " << mode;
    }
    EXPECT_EQ(::GetFocus(), p.modeButton(c.shown)) << "stored " << c.stored;
    p.close();
  }
  open();
  ::SendMessageA(panel.modeButton(1), BM_CLICK, 0, 0);
  EXPECT_EQ(settings::readNumber("SkinChangeOpt"), 1u);
  ::SendMessageA(panel.modeButton(2), BM_CLICK, 0, 0);
  EXPECT_EQ(settings::readNumber("SkinChangeOpt"), 2u);
  EXPECT_EQ(::SendMessageA(panel.modeButton(1), BM_GETCHECK, 0, 0), BST_UNCHECKED) << "one group of three";
}

TEST_F(SkinsPanelTest, TheIntervalBoxStoresItsLeadingNumber) {
  open();
  char shown[32] = {};
  ::GetWindowTextA(panel.intervalBox(), shown, sizeof(shown));
  EXPECT_STREQ(shown, "60") << "nothing stored reads as 60";
  struct Case {
    const char* typed;
    std::uint32_t stored;
  } cases[] = {{"25", 25}, {"0", 60}, {"", 60}, {"12min", 12}, {"99999999999999999999", 2147483647}};
  for (const Case& c : cases) {
    ::SetWindowTextA(panel.intervalBox(), c.typed);
    EXPECT_EQ(settings::readNumber("SkinRandomLen"), c.stored) << c.typed;
  }
  settings::writeNumber(45, "SkinRandomLen");
  SkinsPanel again;
  ASSERT_TRUE(again.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
  ::GetWindowTextA(again.intervalBox(), shown, sizeof(shown));
  EXPECT_STREQ(shown, "45");
}

}  // namespace
}  // namespace orvane
