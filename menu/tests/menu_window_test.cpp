#include "menu/menu_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/named_event.h"
#include "foundation/settings_store.h"
#include "suite/player_link.h"
#include "menu/menu_panel.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }
int rowY(int item) { return kMenuRowHeight * item + 16; }

struct PanelRun {
  int item;
  PanelAnchor anchor;
};

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    commonSet().evtOvClose.reset();
    commonSet().evtOvAMPRunning.reset();
    // Away from the menu unless a test puts the pointer on it.
    ::SetCursorPos(5, 700);
  }
  void TearDown() override { commonSet().evtOvClose.reset(); }

  void openAt(ScreenPoint pointer) {
    ASSERT_TRUE(menu.open(::GetModuleHandleA(nullptr), pointer, work));
    menu.runPanel = [this](int item, const PanelAnchor& anchor) {
      runs.push_back({item, anchor});
      if (duringPanel) duringPanel();
      return panelClosesMenu;
    };
    menu.startEditor = [this] { ++editorStarts; };
  }

  RECT place() const {
    RECT r{};
    ::GetWindowRect(menu.hwnd(), &r);
    return r;
  }

  void click(int x, int y) {
    ::SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, at(x, y));
    ::SendMessageA(menu.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
    ::SendMessageA(menu.hwnd(), WM_LBUTTONUP, 0, at(x, y));
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  ScreenBox work = menuWorkArea();
  MenuWindow menu;
  std::vector<PanelRun> runs;
  std::function<void()> duringPanel;
  bool panelClosesMenu = false;
  int editorStarts = 0;
};

TEST_F(MenuWindowTest, OpensAtThePointerAsTheHubsTopMostPopUp) {
  openAt({100, 120});
  char className[64] = {};
  ::GetClassNameA(menu.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kMenuClass);
  const RECT r = place();
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.bottom - r.top, kMenuHeight);
  EXPECT_EQ(r.right - r.left, menu.widestName() + 120);
  EXPECT_GT(menu.widestName(), 100) << "\"My Music Collection\" in Times New Roman 20";
  EXPECT_NE(::GetWindowLongA(menu.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(::GetCapture(), menu.hwnd());
}

TEST_F(MenuWindowTest, NearTheRightAndBottomEdgesItOpensLeftOfAndAboveThePointer) {
  openAt({work.right - 30, work.bottom - 10});
  const RECT r = place();
  EXPECT_EQ(r.left, work.right - menu.widestName() - 140);
  EXPECT_EQ(r.top, work.bottom - kMenuHeight);
}

TEST_F(MenuWindowTest, HoverFollowsTheRowsAndDrawsTheBar) {
  openAt({50, 50});
  ::SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(2)));
  EXPECT_EQ(menu.hoverItem(), 2);
  testing::WindowPicture hovered(menu.hwnd());
  EXPECT_EQ(hovered.pixel(menu.width() - 5, rowY(2) + 12), menu.colours().bar) << "the bar behind the row";
  EXPECT_NE(hovered.pixel(menu.width() - 5, rowY(3) + 12), menu.colours().bar);
  // The stripe: blue rising downwards, nothing else.
  const COLORREF top = hovered.pixel(15, 10), bottom = hovered.pixel(15, kMenuHeight - 10);
  EXPECT_EQ(GetRValue(bottom), 0);
  EXPECT_GT(GetBValue(bottom), GetBValue(top) + 150);
  // The ramp at the right edge, above the first row's bar.
  const COLORREF ramp = hovered.pixel(menu.width() - 2, 1);
  EXPECT_EQ(GetRValue(ramp), GetGValue(ramp));
  EXPECT_NEAR(GetRValue(ramp), menuRampGrey(menu.width() - 2, menu.width()), 1);

  ::SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, at(20, rowY(2)));
  EXPECT_EQ(menu.hoverItem(), -1) << "over the stripe";
  ::SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(7)));
  EXPECT_EQ(menu.hoverItem(), 7);
  ::SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, at(100, 256));
  EXPECT_EQ(menu.hoverItem(), -1) << "below the last row";
}

TEST_F(MenuWindowTest, ReleasingOverTheStripeDoesNothingOutsideCloses) {
  openAt({50, 50});
  click(10, rowY(3));
  EXPECT_FALSE(menu.isClosed());
  EXPECT_TRUE(runs.empty());
  click(-40, 20);
  EXPECT_TRUE(menu.isClosed());
  EXPECT_FALSE(::IsWindowVisible(menu.hwnd()));
  EXPECT_NE(::GetCapture(), menu.hwnd());
}

TEST_F(MenuWindowTest, PowerOffSetsTheSuitesSwitchOffWithNoPlayerRunning) {
  openAt({50, 50});
  ASSERT_FALSE(commonSet().evtOvAMPRunning.test());
  click(100, rowY(kItemPowerOff));
  EXPECT_TRUE(commonSet().evtOvClose.test());
  EXPECT_TRUE(menu.isClosed());
}

TEST_F(MenuWindowTest, CreditsAndTheEditorCloseTheMenu) {
  openAt({50, 50});
  click(100, rowY(kItemCredits));
  EXPECT_TRUE(menu.creditsChosen());
  EXPECT_TRUE(menu.isClosed());
  EXPECT_EQ(editorStarts, 0);

  MenuWindow second;
  ASSERT_TRUE(second.open(::GetModuleHandleA(nullptr), {50, 50}, work));
  int starts = 0;
  second.startEditor = [&] { ++starts; };
  ::SendMessageA(second.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(kItemMyMusicCollection)));
  ::SendMessageA(second.hwnd(), WM_LBUTTONUP, 0, at(100, rowY(kItemMyMusicCollection)));
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(second.isClosed());
  EXPECT_FALSE(second.creditsChosen());
}

TEST_F(MenuWindowTest, APanelGetsItsRowAndTheMenuStaysOnlyWithThePointerOverIt) {
  openAt({50, 60});
  const RECT r = place();
  bool panelOpenDuring = false;
  duringPanel = [&] {
    panelOpenDuring = menu.panelOpen();
    ::SetCursorPos(r.left + 100, r.top + 40);  // the user closed the panel over the menu
  };
  click(100, rowY(kItemEqualizer));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].item, kItemEqualizer);
  EXPECT_EQ(runs[0].anchor.menuLeft, r.left);
  EXPECT_EQ(runs[0].anchor.rowTop, r.top + 32 * kItemEqualizer + 2);
  EXPECT_EQ(runs[0].anchor.menuWidth, menu.width());
  EXPECT_TRUE(panelOpenDuring);
  EXPECT_FALSE(menu.panelOpen());
  EXPECT_FALSE(menu.isClosed()) << "closed over the menu: it stays";
  EXPECT_EQ(::GetCapture(), menu.hwnd());

  duringPanel = [] { ::SetCursorPos(900, 700); };  // closed by a click on the desktop
  click(100, rowY(kItemAmp));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].item, kItemAmp);
  EXPECT_TRUE(menu.isClosed());
}

TEST_F(MenuWindowTest, APanelThatStartedAProgramClosesTheMenuEvenOverIt) {
  openAt({50, 60});
  const RECT r = place();
  duringPanel = [&] { ::SetCursorPos(r.left + 100, r.top + 40); };
  panelClosesMenu = true;
  click(100, rowY(kItemMultiplayer));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(menu.isClosed());
}

TEST_F(MenuWindowTest, ClosesWhenAnotherWindowTakesTheForeground) {
  openAt({50, 50});
  ASSERT_TRUE(testing::pumpUntil([&] { return ::GetForegroundWindow() == menu.hwnd(); }, std::chrono::seconds(2)));
  // Still there after a few focus ticks.
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(450));
  EXPECT_FALSE(menu.isClosed());
  HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 600, 400, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
  ::SetForegroundWindow(other);
  EXPECT_TRUE(testing::pumpUntil([&] { return menu.isClosed(); }, std::chrono::seconds(2)));
  ::DestroyWindow(other);
}

// The menu stays up beside an open panel; a switch in the Skins panel shows in it on its timer.
TEST_F(MenuWindowTest, ASkinSwitchWhileAPanelIsOpenRedrawsTheMenuInTheNewSkin) {
  NamedEvent newSkin;
  ASSERT_TRUE(newSkin.create("evtOvNewSkin"));
  newSkin.reset();
  openAt({100, 120});
  const ColourValue darkBar = menu.colours().bar;
  const testing::WindowPicture before(menu.hwnd());
  int changed = -1;
  duringPanel = [&] {
    orvane::settings::writeText("Daylight", "[SetActive]", HKEY_CURRENT_USER, orvane::settings::kSkinKey);
    newSkin.set();
    testing::pumpUntil([&] { return menu.colours().bar != darkBar; }, std::chrono::seconds(2));
    const testing::WindowPicture after(menu.hwnd());
    changed = 0;
    for (int y = 0; y < after.height(); y += 2) {
      for (int x = 0; x < after.width(); x += 2) changed += after.pixel(x, y) != before.pixel(x, y);
    }
  };
  click(100, rowY(kItemSkins));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NE(menu.colours().bar, darkBar) << "the highlight bar of the second skin";
  EXPECT_GT(changed, 200) << "the icons and the chosen row are drawn anew";
  newSkin.reset();
}

}  // namespace
}  // namespace orvane
