#include "menu/amp_panel.h"

#include <gtest/gtest.h>

#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "menu/tests/panel_test_support.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

class AmpPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    link.evtOvClose.reset();
    link.evtOvMute.reset();
    link.evtOvSkip.reset();
    link.OvVolume.setNumber(40);
    link.OvBalance.setNumber(50);
    link.OvSelectorSwitch.setNumber(kSelectorMultiplayer);
    ::SetCursorPos(5, 700);
  }
  void TearDown() override { commonSet().evtOvClose.reset(); }

  void open(const PanelAnchor& anchor = {100, 60, 270}) {
    ASSERT_TRUE(panel.open(::GetModuleHandleA(nullptr), anchor, work));
  }

  void press(const BitmapButton* button) {
    ASSERT_NE(button, nullptr);
    const POINT p = testing::buttonCentre(button);
    ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, 0, at(p.x, p.y));
    ::SendMessageA(panel.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(p.x, p.y));
    ::SendMessageA(panel.hwnd(), WM_LBUTTONUP, 0, at(p.x, p.y));
  }

  void drag(int fromX, int y, std::initializer_list<int> xs) {
    ::SendMessageA(panel.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(fromX, y));
    for (int x : xs) ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, at(x, y));
    ::SendMessageA(panel.hwnd(), WM_LBUTTONUP, 0, at(xs.size() ? *(xs.end() - 1) : fromX, y));
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  ScreenBox work = menuWorkArea();
  SoundOutputList outputs;
  AmpPanel panel{outputs};
};

TEST_F(AmpPanelTest, OpensBesideTheMenuSizedToItsBackdrop) {
  open();
  char className[64] = {};
  ::GetClassNameA(panel.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kAmpPanelClass);
  RECT r{};
  ::GetWindowRect(panel.hwnd(), &r);
  EXPECT_EQ(r.left, 100 + 270 - 5);
  EXPECT_EQ(r.top, 60 - 7);
  EXPECT_EQ(SIZE({r.right - r.left, r.bottom - r.top}).cx, panel.canvasSize().cx);
  EXPECT_GT(panel.canvasSize().cx, 330) << "the backdrop was loaded";
  EXPECT_EQ(::GetCapture(), panel.hwnd());
  EXPECT_TRUE(panel.powerButton()->latched()) << "shown pressed from the start";

  // No room on the right: it opens to the left of the menu.
  AmpPanel left{outputs};
  ASSERT_TRUE(left.open(::GetModuleHandleA(nullptr), {work.right - 300, 60, 270}, work));
  ::GetWindowRect(left.hwnd(), &r);
  EXPECT_EQ(r.left, work.right - 300 - left.canvasSize().cx + 10);
}

TEST_F(AmpPanelTest, VolumeDragEndsAtZeroAndHundred) {
  open();
  drag(150, 55, {100});
  EXPECT_EQ(commonSet().OvVolume.number(), 0);
  drag(150, 55, {175, 400});
  EXPECT_EQ(commonSet().OvVolume.number(), 100);
  ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, 0, at(150, 55));
  EXPECT_EQ(commonSet().OvVolume.number(), 100) << "the drag ended with the release";
  drag(150, 70, {160});
  EXPECT_EQ(commonSet().OvVolume.number(), 100) << "a press below the bar starts no drag";
}

TEST_F(AmpPanelTest, BalanceSnapsToTheMiddle) {
  open();
  commonSet().OvBalance.setNumber(0);
  drag(270, 50, {286});
  EXPECT_EQ(commonSet().OvBalance.number(), 50);
  drag(270, 50, {291});
  EXPECT_EQ(commonSet().OvBalance.number(), 56);
  drag(270, 50, {500});
  EXPECT_EQ(commonSet().OvBalance.number(), 100);
  drag(270, 50, {0});
  EXPECT_EQ(commonSet().OvBalance.number(), 0);
}

TEST_F(AmpPanelTest, MuteTogglesAndFollowsThePlayer) {
  open();
  press(panel.muteButton());
  EXPECT_TRUE(commonSet().evtOvMute.test());
  EXPECT_TRUE(panel.muteButton()->latched());
  press(panel.muteButton());
  EXPECT_FALSE(commonSet().evtOvMute.test());
  EXPECT_FALSE(panel.muteButton()->latched());
  // Muted elsewhere: the button shows it within a tick or two.
  commonSet().evtOvMute.set();
  EXPECT_TRUE(testing::pumpUntil([&] { return panel.muteButton()->latched(); }, std::chrono::milliseconds(400)));
  EXPECT_TRUE(panel.isOpen());
}

TEST_F(AmpPanelTest, SwitchingToTheMultiplayerSkipsOnlyFromTheAlbumplayer) {
  struct Case {
    int from;
    bool skips;
  } cases[] = {{kSelectorAlbumplayer, true}, {kSelectorRadio, false}, {kSelectorAux, false}};
  open();
  for (const Case& c : cases) {
    commonSet().evtOvSkip.reset();
    commonSet().OvSelectorSwitch.setNumber(c.from);
    press(panel.multiplayerButton());
    EXPECT_EQ(commonSet().OvSelectorSwitch.number(), kSelectorMultiplayer);
    EXPECT_EQ(commonSet().evtOvSkip.test(), c.skips) << c.from;
    EXPECT_EQ(panel.shownSelector(), kSelectorMultiplayer);
  }
}

TEST_F(AmpPanelTest, PowerSwitchesTheSuiteOffAndClosesThePanel) {
  open();
  press(panel.powerButton());
  EXPECT_TRUE(commonSet().evtOvClose.test());
  EXPECT_FALSE(panel.isOpen());
}

TEST_F(AmpPanelTest, ClosesOnAPressElsewhereAndOnTheSuitesSwitchOff) {
  open();
  ::SendMessageA(panel.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(-200, -20));
  EXPECT_FALSE(panel.isOpen());

  AmpPanel second{outputs};
  ASSERT_TRUE(second.open(::GetModuleHandleA(nullptr), {100, 60, 270}, work));
  ::SendMessageA(second.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(100, 100));
  ::SendMessageA(second.hwnd(), WM_LBUTTONUP, 0, at(100, 100));
  EXPECT_TRUE(second.isOpen()) << "a press on the panel itself";
  commonSet().evtOvClose.set();
  EXPECT_TRUE(testing::pumpUntil([&] { return !second.isOpen(); }, std::chrono::seconds(2)));
}

TEST_F(AmpPanelTest, WithoutSoundOutputsTheListIsEmptyAndConfigureDoesNothing) {
  open();
  EXPECT_EQ(panel.outputList()->count(), 0);
  EXPECT_EQ(panel.selectedOutput(), -1);
  press(panel.configureButton());
  EXPECT_TRUE(panel.isOpen());
  // The button let the capture go; the panel takes it back once the click is done.
  EXPECT_TRUE(testing::pumpUntil([&] { return ::GetCapture() == panel.hwnd(); }, std::chrono::seconds(1)));
}

}  // namespace
}  // namespace orvane
