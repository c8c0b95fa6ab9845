#include "menu/plugins_panel.h"

#include <gtest/gtest.h>

#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "menu/tests/panel_test_support.h"

namespace orvane {
namespace {

using testing::clickAt;

constexpr const char* kShownEvent = "OrvaneTestOptionsPageShown";

class PluginsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(install.ready);
    ASSERT_TRUE(::CreateDirectoryA(install.folder.file("Visual Outputs").c_str(), nullptr));
    ASSERT_TRUE(openCommonSet());
    commonSet().evtOvVisHideShow.reset();
    commonSet().evtOvClose.reset();
    ::SetCursorPos(5, 700);
  }

  // A copy of the probe library under the given name.
  void addPlugin(const std::string& name) {
    ASSERT_TRUE(::CopyFileA(testing::besideThisProgram("options_page_probe.dll").c_str(),
                            install.folder.file("Visual Outputs\\" + name + ".dll").c_str(), FALSE));
  }
  static std::uint32_t hideValue(const std::string& name) {
    return settings::readNumber("Hide", HKEY_CURRENT_USER, visualOutputKey(name).c_str());
  }
  static void setHide(const std::string& name, std::uint32_t value) {
    settings::writeNumber(value, "Hide", HKEY_CURRENT_USER, visualOutputKey(name).c_str());
  }
  void open() { ASSERT_TRUE(panel.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea())); }

  testing::OwnInstall install;
  testing::CleanSettings settings{install.path()};
  PluginsPanel panel;
};

TEST_F(PluginsPanelTest, ListsTheLibrariesWithTheirStoredState) {
  addPlugin("Bars");
  addPlugin("Scope");
  addPlugin("Wave");
  testing::writeFileBytes(install.folder.file("Visual Outputs\\readme.txt"), "x", 1);
  setHide("Scope", 0xFFFFFFFF);
  setHide("Wave", 5);
  open();
  char className[64] = {};
  ::GetClassNameA(panel.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kPluginsPanelClass);

  ASSERT_EQ(panel.names().size(), 3u) << "only the libraries";
  for (int i = 0; i < 3; ++i) {
    const std::string& name = panel.names()[static_cast<std::size_t>(i)];
    EXPECT_EQ(panel.list()->rowText(i), name);
    EXPECT_EQ(panel.list()->isChecked(i), name == "Bars") << name << ": missing is shown, any other value hidden";
  }
  EXPECT_EQ(panel.list()->selectedIndex(), -1);
}

TEST_F(PluginsPanelTest, ACheckBoxFlipsTheStoredValueAndTellsThePlayer) {
  addPlugin("Bars");
  addPlugin("Wave");
  setHide("Wave", 7);
  open();
  struct Case {
    const char* name;
    std::uint32_t after;
    bool checked;
    const char* shows;
  } cases[] = {
      {"Bars", 0xFFFFFFFF, false, "missing becomes -1"},
      {"Bars", 0, true, "-1 becomes 0"},
      {"Wave", 0, true, "any other value becomes 0"},
  };
  for (const Case& c : cases) {
    const int row = panel.names()[0] == c.name ? 0 : 1;
    commonSet().evtOvVisHideShow.reset();
    const POINT box = testing::rowCheckBox(*panel.list(), row);
    clickAt(panel.hwnd(), box.x, box.y);
    EXPECT_EQ(hideValue(c.name), c.after) << c.shows;
    EXPECT_EQ(panel.list()->isChecked(row), c.checked) << c.shows;
    EXPECT_TRUE(commonSet().evtOvVisHideShow.test()) << c.shows;
  }
}

TEST_F(PluginsPanelTest, HideAllWritesEveryRowAndRedrawsTheBoxes) {
  addPlugin("Bars");
  addPlugin("Wave");
  setHide("Wave", 3);
  open();
  const int shownRow = panel.names()[0] == "Bars" ? 0 : 1;
  const POINT box = testing::rowCheckBox(*panel.list(), shownRow);
  const COLORREF before = testing::WindowPicture(panel.hwnd()).pixel(box.x + 2, box.y);

  testing::pressButton(panel.hwnd(), panel.hideAllButton());
  EXPECT_EQ(hideValue("Bars"), 0xFFFFFFFFu);
  EXPECT_EQ(hideValue("Wave"), 0xFFFFFFFFu) << "an already hidden one is written too";
  EXPECT_TRUE(commonSet().evtOvVisHideShow.test());
  EXPECT_FALSE(panel.list()->isChecked(0));
  EXPECT_FALSE(panel.list()->isChecked(1));
  const POINT other = testing::rowCheckBox(*panel.list(), 1 - shownRow);
  const testing::WindowPicture after(panel.hwnd());
  EXPECT_NE(after.pixel(box.x + 2, box.y), before) << "the shown row's box now draws unchecked";
  EXPECT_EQ(after.pixel(box.x + 2, box.y), after.pixel(other.x + 2, other.y)) << "like the hidden row's";
}

TEST_F(PluginsPanelTest, ConfigureCallsTheSelectedOptionsPageAndFreesTheLibrary) {
  addPlugin("Bars");
  open();
  HANDLE shown = ::CreateEventA(nullptr, TRUE, FALSE, kShownEvent);
  ASSERT_NE(shown, nullptr);
  ::ResetEvent(shown);

  testing::pressButton(panel.hwnd(), panel.configureButton());
  EXPECT_EQ(::WaitForSingleObject(shown, 0), WAIT_TIMEOUT) << "nothing is selected";

  const POINT text = testing::rowText(*panel.list(), 0);
  clickAt(panel.hwnd(), text.x, text.y);
  ASSERT_EQ(panel.list()->selectedIndex(), 0);
  testing::pressButton(panel.hwnd(), panel.configureButton());
  EXPECT_EQ(::WaitForSingleObject(shown, 0), WAIT_OBJECT_0);
  EXPECT_EQ(::GetModuleHandleA(install.folder.file("Visual Outputs\\Bars.DLL").c_str()), nullptr)
      << "freed once its page closed";
  EXPECT_EQ(::GetCapture(), panel.hwnd()) << "the capture comes back";
  ::CloseHandle(shown);
}

TEST_F(PluginsPanelTest, AnEmptyFolderListsNothingAndConfigureDoesNothing) {
  open();
  EXPECT_EQ(panel.list()->count(), 0);
  EXPECT_FALSE(panel.configureSelected());
  testing::pressButton(panel.hwnd(), panel.hideAllButton());
  EXPECT_TRUE(commonSet().evtOvVisHideShow.test()) << "the event is still set once";
  EXPECT_TRUE(panel.isOpen());
}

}  // namespace
}  // namespace orvane
