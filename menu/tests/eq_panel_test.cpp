#include "menu/eq_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/file_dialogs.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "menu/tests/panel_test_support.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

bool sameBlock(const EqPositions& a, const EqPositions& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

class EqPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    EqPositions start;
    start.bandMode = 1;
    commonSet().OvEqPositions.set(&start);
    commonSet().evtOvEqPosChanged.reset();
    commonSet().evtOvEqOn.reset();
    commonSet().evtOvClose.reset();
    ::SetCursorPos(5, 700);
  }
  void TearDown() override { useSystemFileDialogs(); }

  void open() { ASSERT_TRUE(panel.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea())); }

  void drag(int x, int fromY, int toY, UINT down = WM_LBUTTONDOWN) {
    ::SendMessageA(panel.hwnd(), down, MK_LBUTTON, at(x, fromY));
    ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, at(x, toY));
    ::SendMessageA(panel.hwnd(), down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, 0, at(x, toY));
  }

  void press(const BitmapButton* button) {
    testing::pressButton(panel.hwnd(), button);
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  testing::TempFolder files;
  EqPanel panel;
};

TEST_F(EqPanelTest, OpensBesideTheMenuWithItsOwnNumbers) {
  open();
  char className[64] = {};
  ::GetClassNameA(panel.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kEqPanelClass);
  RECT r{};
  ::GetWindowRect(panel.hwnd(), &r);
  EXPECT_EQ(r.left, 100 + 270 - 6);
  EXPECT_GT(panel.canvasSize().cx, 390) << "the backdrop holds the pre-amplification at x 383";
}

TEST_F(EqPanelTest, BandDragsSnapToZeroAndSignalThePlayer) {
  open();
  struct Case {
    int band, y, value;
    const char* shows;
  } cases[] = {
      {0, 121, 0, "a = 185: in the snap zone"}, {1, 117, 0, "a = 214: in it"},   {2, 116, 21, "a = 221: above it"},
      {3, 122, -22, "a = 178: below it"},      {4, 60, 200, "past the top"},      {9, 200, -200, "past the bottom"},
  };
  for (const Case& c : cases) {
    commonSet().evtOvEqPosChanged.reset();
    drag(eqBandKnobX(c.band), 119, c.y);
    EXPECT_EQ(readEqPositions().bands[c.band], c.value) << c.shows;
    EXPECT_TRUE(commonSet().evtOvEqPosChanged.test()) << c.shows;
  }
  ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, 0, at(eqBandKnobX(0), 60));
  EXPECT_EQ(readEqPositions().bands[0], 0) << "the drag ended with the release";
  drag(eqBandKnobX(5), 119, 60, WM_RBUTTONDOWN);
  EXPECT_EQ(readEqPositions().bands[5], 200) << "the right button drags too";
}

TEST_F(EqPanelTest, PreampMiddleTopAndBottom) {
  open();
  drag(383, 119, 119);
  EXPECT_EQ(readEqPositions().preamp, -50);
  drag(383, 119, 91);
  EXPECT_EQ(readEqPositions().preamp, 0);
  drag(383, 119, 147);
  EXPECT_EQ(readEqPositions().preamp, -100);
}

TEST_F(EqPanelTest, ResetKeepsTheBandModeAndTheSwitch) {
  EqPositions eq;
  eq.bandMode = 0x5501;
  eq.preamp = -30;
  eq.bands[0] = 120;
  eq.bands[17] = -80;
  commonSet().OvEqPositions.set(&eq);
  commonSet().evtOvEqOn.set();
  open();
  EXPECT_TRUE(panel.onButton()->latched()) << "on when it opens";
  press(panel.resetButton());
  EqPositions expected;
  expected.bandMode = 0x5501;
  EXPECT_TRUE(sameBlock(readEqPositions(), expected));
  EXPECT_TRUE(commonSet().evtOvEqOn.test());
  EXPECT_TRUE(commonSet().evtOvEqPosChanged.test());
  press(panel.onButton());
  EXPECT_FALSE(commonSet().evtOvEqOn.test());
  EXPECT_FALSE(panel.onButton()->latched());
}

TEST_F(EqPanelTest, SaveAndLoadThroughTheDialogs) {
  open();
  EqPositions eq;
  eq.bandMode = 1;
  eq.preamp = -12;
  for (int k = 0; k < kEqBands; ++k) eq.bands[k] = 10 * k - 90;
  commonSet().OvEqPositions.set(&eq);

  std::string asked;
  fileDialogs().saveFile = [&](const FileDialogRequest& request) {
    asked = request.title;
    EXPECT_TRUE(request.overwritePrompt);
    return files.file("mine");
  };
  press(panel.saveButton());
  EXPECT_EQ(asked, "Save Graphic Equalizer Settings");
  std::vector<std::uint8_t> written = testing::readFileBytes(files.file("mine.deq"));
  ASSERT_EQ(written.size(), 88u) << "\".deq\" appended";
  EXPECT_EQ(std::memcmp(written.data(), &eq, 88), 0);
  EXPECT_EQ(settings::readText("LastAccessedFolder"), files.path());
  EXPECT_TRUE(testing::pumpUntil([&] { return ::GetCapture() == panel.hwnd(); }, std::chrono::seconds(1)))
      << "the capture comes back after the dialog";

  ASSERT_TRUE(panel.saveTo(files.file("Upper.DEQ")));
  EXPECT_EQ(testing::readFileBytes(files.file("Upper.DEQ")).size(), 88u) << "written as typed";

  EqPositions other;
  other.bandMode = 1;
  commonSet().OvEqPositions.set(&other);
  commonSet().evtOvEqPosChanged.reset();
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    EXPECT_EQ(request.title, "Load Stored Graphic Equalizer Settings");
    EXPECT_TRUE(request.fileMustExist);
    return std::vector<std::string>{files.file("mine.deq")};
  };
  press(panel.loadButton());
  EXPECT_TRUE(sameBlock(readEqPositions(), eq));
  EXPECT_TRUE(commonSet().evtOvEqPosChanged.test());
  EXPECT_TRUE(sameBlock(panel.shown(), eq));
}

TEST_F(EqPanelTest, ShortLongAndEqfFiles) {
  open();
  EqPositions before;
  before.bandMode = 1;
  before.bands[3] = 77;
  commonSet().OvEqPositions.set(&before);

  std::vector<std::uint8_t> shortDeq(87, 1);
  ASSERT_TRUE(testing::writeFileBytes(files.file("short.deq"), shortDeq.data(), shortDeq.size()));
  std::vector<std::uint8_t> shortEqf(10, 0);
  ASSERT_TRUE(testing::writeFileBytes(files.file("short.eqf"), shortEqf.data(), shortEqf.size()));
  commonSet().evtOvEqPosChanged.reset();
  EXPECT_FALSE(panel.loadFrom(files.file("short.deq")));
  EXPECT_FALSE(panel.loadFrom(files.file("short.eqf")));
  EXPECT_FALSE(panel.loadFrom(files.file("missing.deq")));
  EXPECT_TRUE(sameBlock(readEqPositions(), before));
  EXPECT_FALSE(commonSet().evtOvEqPosChanged.test());

  // A long file: its first 88 bytes.
  EqPositions stored;
  stored.preamp = -3;
  std::vector<std::uint8_t> huge(100000, 0xEE);
  std::memcpy(huge.data(), &stored, sizeof(stored));
  ASSERT_TRUE(testing::writeFileBytes(files.file("huge.deq"), huge.data(), huge.size()));
  ASSERT_TRUE(panel.loadFrom(files.file("huge.deq")));
  EXPECT_TRUE(sameBlock(readEqPositions(), stored));

  for (std::uint8_t fill : {std::uint8_t{0}, std::uint8_t{63}}) {
    std::vector<std::uint8_t> eqf(300, 0x20);
    std::fill(eqf.end() - 11, eqf.end(), fill);
    ASSERT_TRUE(testing::writeFileBytes(files.file("preset.EQF"), eqf.data(), eqf.size()));
    ASSERT_TRUE(panel.loadFrom(files.file("preset.EQF")));
    const EqPositions eq = readEqPositions();
    EXPECT_EQ(eq.bandMode, 1);
    for (int k = 0; k < kEqShownBands; ++k) EXPECT_EQ(eq.bands[k], fill == 0 ? 200 : -200);
    EXPECT_EQ(eq.preamp, fill == 0 ? 0 : -100);
  }
}

TEST_F(EqPanelTest, TheCurveFollowsAllTwentyBandsOfTwentyBandSettings) {
  EqPositions eq;
  eq.bandMode = 0;
  for (int k = 10; k < kEqBands; ++k) eq.bands[k] = 200;
  commonSet().OvEqPositions.set(&eq);
  open();
  const int x = kEqCurveLeft + kEqCurvePoints - 1;
  testing::WindowPicture twenty(panel.hwnd());
  EXPECT_EQ(twenty.pixel(x, eqCurveY(200)), panel.curveColour()) << "bands 11 to 20 lift its right end";
  // The sliders still show bands 1 to 10, all flat.
  for (int k = 0; k < kEqShownBands; ++k) EXPECT_EQ(panel.shown().bands[k], 0);

  eq.bandMode = 1;
  commonSet().OvEqPositions.set(&eq);
  EXPECT_TRUE(testing::pumpUntil([&] { return panel.shown().bandMode == 1; }, std::chrono::seconds(1)));
  testing::WindowPicture ten(panel.hwnd());
  EXPECT_EQ(ten.pixel(x, eqCurveY(0)), panel.curveColour()) << "ten-band settings: flat";
  EXPECT_NE(ten.pixel(x, eqCurveY(200)), panel.curveColour());
}

}  // namespace
}  // namespace orvane
