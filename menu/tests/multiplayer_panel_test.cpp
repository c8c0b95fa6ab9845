#include "menu/multiplayer_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/codec_host.h"
#include "foundation/file_dialogs.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "menu/tests/panel_test_support.h"

namespace orvane {
namespace {

using testing::at;

class MultiplayerPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    // The player counts as running, so play commands never try to start one.
    link.evtOvAMPRunning.set();
    for (const NamedEvent* e : {&link.evtOvClose, &link.evtOvPlay, &link.evtOvPause, &link.evtOvMyMusicRandom,
                                &link.evtOvSkip}) {
      e->reset();
    }
    TrackRecord none{};
    link.OvTrackPlaying.set(&none);
    link.OvTrackShouldPlay.set(&none);
    TrackTime time{};
    link.OvTrackTime.set(&time);
    link.OvSkipToPos.setNumber(0);
    ::SetCursorPos(5, 700);
  }
  void TearDown() override {
    useSystemFileDialogs();
    commonSet().evtOvAMPRunning.reset();
    commonSet().evtOvPlay.reset();
  }

  void open() { ASSERT_TRUE(panel.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea())); }
  void press(MultiplayerPanel::ButtonIndex index) { testing::pressButton(panel.hwnd(), panel.button(index)); }
  // Lets the 25 ms timer run its tenth tick.
  void waitForARead() { testing::pumpUntil([] { return false; }, std::chrono::milliseconds(400)); }
  static void playing(const char* artist, const char* title, std::uint32_t positionMs, std::uint32_t lengthMs) {
    TrackRecord t{};
    copyBounded(t.artist, artist);
    copyBounded(t.title, title);
    copyBounded(t.path, std::string("C:\\Music\\") + title + ".mp3");
    t.channels = 2;
    t.sampleRate = 44100;
    t.bitrateKbps = 192;
    commonSet().OvTrackPlaying.set(&t);
    TrackTime time{lengthMs, positionMs, 0};
    commonSet().OvTrackTime.set(&time);
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  CodecRegistry codecs{install.path() + "Multiplayer\\Input\\"};
  MultiplayerPanel panel{codecs};
};

TEST_F(MultiplayerPanelTest, OpensWithItsNumbersTheStoredSwitchesAndTheFocusInTheCrossFadeBox) {
  settings::writeNumber(0xFFFFFFFF, "GapLessOn");
  open();
  char className[64] = {};
  ::GetClassNameA(panel.hwnd(), className, sizeof(className));
  EXPECT_STREQ(className, kMultiplayerPanelClass);
  RECT r{};
  ::GetWindowRect(panel.hwnd(), &r);
  EXPECT_EQ(r.left, 100 + 270 - 8);
  EXPECT_EQ(::GetFocus(), panel.crossFadeBox());
  EXPECT_TRUE(panel.button(MultiplayerPanel::kGapless)->latched());
  EXPECT_FALSE(panel.button(MultiplayerPanel::kCrossFade)->latched());
  char text[32] = {};
  ::GetWindowTextA(panel.crossFadeBox(), text, sizeof(text));
  EXPECT_STREQ(text, "10") << "nothing stored reads as 10";
  ::GetWindowTextA(panel.latencyBox(), text, sizeof(text));
  EXPECT_STREQ(text, "80") << "nothing stored reads as 80";
  EXPECT_EQ(panel.texts().title, "Not Playing");

  ASSERT_GT(panel.codecList()->count(), 0) << "the built codecs are installed";
  EXPECT_FALSE(panel.codecList()->rowText(0).empty()) << "each row is the library's own name";
}

// The built codecs, the decoder library the MP3 plug-in loads (no "WhatFormats") and the probe,
// whose name is too long for a row and whose options page sets kShownEvent.
TEST_F(MultiplayerPanelTest, CodecListDrawsANameForEveryCodecAndShowsCutNamesWhole) {
  constexpr const char* kShownEvent = "OrvaneTestOptionsPageShown";
  constexpr const char* kProbeName = "Options Page Probe With A Name Longer Than Any Row";
  testing::TempFolder folder;
  const std::string input = folder.file("Input\\");
  ASSERT_TRUE(testing::copyFolder(install.path() + "Multiplayer\\Input", folder.file("Input")));
  ASSERT_NE(::GetFileAttributesA((input + "libmpg123.dll").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the decoder library lies among the plug-ins";
  ASSERT_TRUE(::CopyFileA(testing::besideThisProgram("options_page_probe.dll").c_str(),
                          (input + "zz_probe.dll").c_str(), FALSE));
  CodecRegistry registry{input};
  registry.ensureLoaded();
  std::vector<std::string> names;
  for (const auto& plugin : registry.plugins()) {
    if (plugin->whatFormats == nullptr) continue;
    char name[kCodecExtensionChars] = {}, description[kCodecDescriptionChars] = {};
    plugin->whatFormats(kCodecQueryLibrary, name, description);
    names.push_back(name);
  }
  ASSERT_LT(names.size(), registry.plugins().size()) << "the decoder library is loaded too";

  MultiplayerPanel p{registry};
  ASSERT_TRUE(p.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
  SkinnedList& list = *p.codecList();
  ASSERT_EQ(list.count(), static_cast<int>(names.size())) << "a row per codec, none for the decoder library";
  int probeRow = -1;
  for (int i = 0; i < list.count(); ++i) {
    EXPECT_EQ(list.rowText(i), names[static_cast<std::size_t>(i)]);
    if (list.rowText(i) == kProbeName) probeRow = i;
  }
  ASSERT_GE(probeRow, 0);

  // Every visible row draws something: blanking its text changes its band of the picture.
  const int visible = std::min(list.visibleRows(), list.count());
  const testing::WindowPicture drawn(p.hwnd());
  for (int i = 0; i < visible; ++i) list.setRowText(list.firstVisibleRow() + i, "");
  const testing::WindowPicture blank(p.hwnd());
  for (int i = 0; i < visible; ++i) {
    int changed = 0;
    for (int y = list.area().top + i * 14; y < list.area().top + (i + 1) * 14; ++y) {
      for (int x = list.area().left; x < list.area().right - 20; ++x) changed += drawn.pixel(x, y) != blank.pixel(x, y);
    }
    EXPECT_GT(changed, 10) << "row " << list.firstVisibleRow() + i << " is drawn";
  }
  for (int i = 0; i < list.count(); ++i) list.setRowText(i, names[static_cast<std::size_t>(i)]);

  // Resting on the cut row shows its whole name; resting on a short one shows nothing.
  list.scrollTo(probeRow);
  const int shownAt = probeRow - list.firstVisibleRow();
  auto restOn = [&](int visibleRow) {
    const POINT client{list.area().left + 30, list.area().top + visibleRow * 14 + 7};
    POINT screen = client;
    ::ClientToScreen(p.hwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    ::SendMessageA(p.hwnd(), WM_MOUSEMOVE, 0, at(client.x, client.y));
  };
  restOn(shownAt);
  ASSERT_TRUE(testing::pumpUntil([&] { return p.tooltips()->isShowing(); }, std::chrono::seconds(3)));
  char tip[128] = {};
  ::GetWindowTextA(p.tooltips()->popup(), tip, sizeof(tip));
  EXPECT_STREQ(tip, kProbeName);
  const int wavRow = static_cast<int>(std::find(names.begin(), names.end(), "Orvane WAV Input") - names.begin());
  if (wavRow < list.count()) {
    list.scrollTo(wavRow);
    restOn(wavRow - list.firstVisibleRow());
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(1200));
    EXPECT_FALSE(p.tooltips()->isShowing()) << "a name that fits has no tooltip";
  }

  // Choosing the probe's row calls the probe's page, past the row-less decoder library.
  HANDLE shown = ::CreateEventA(nullptr, TRUE, FALSE, kShownEvent);
  ASSERT_NE(shown, nullptr);
  ::ResetEvent(shown);
  list.scrollTo(probeRow);
  const POINT row{list.area().left + 30, list.area().top + (probeRow - list.firstVisibleRow()) * 14 + 7};
  testing::clickAt(p.hwnd(), row.x, row.y);
  EXPECT_EQ(::WaitForSingleObject(shown, 2000), WAIT_OBJECT_0);
  ::CloseHandle(shown);
  p.close();
}

TEST_F(MultiplayerPanelTest, CrossFadeAndGaplessExcludeEachOther) {
  struct Case {
    bool crossFade, gapless;
    MultiplayerPanel::ButtonIndex pressed;
    bool crossFadeAfter, gaplessAfter;
    const char* shows;
  } cases[] = {
      {false, false, MultiplayerPanel::kCrossFade, true, false, "cross fade on"},
      {true, false, MultiplayerPanel::kCrossFade, false, false, "cross fade off"},
      {false, true, MultiplayerPanel::kCrossFade, true, false, "cross fade on turns gapless off"},
      {true, false, MultiplayerPanel::kGapless, false, true, "gapless on turns cross fade off"},
      {false, true, MultiplayerPanel::kGapless, false, false, "gapless off"},
  };
  for (const Case& c : cases) {
    settings::writeNumber(c.crossFade ? 0xFFFFFFFF : 0, "CrossFadeOn");
    settings::writeNumber(c.gapless ? 0xFFFFFFFF : 0, "GapLessOn");
    MultiplayerPanel p{codecs};
    ASSERT_TRUE(p.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
    testing::pressButton(p.hwnd(), p.button(c.pressed));
    EXPECT_EQ(settings::readNumber("CrossFadeOn"), c.crossFadeAfter ? 0xFFFFFFFFu : 0u) << c.shows;
    EXPECT_EQ(settings::readNumber("GapLessOn"), c.gaplessAfter ? 0xFFFFFFFFu : 0u) << c.shows;
    EXPECT_EQ(p.button(MultiplayerPanel::kCrossFade)->latched(), c.crossFadeAfter) << c.shows;
    EXPECT_EQ(p.button(MultiplayerPanel::kGapless)->latched(), c.gaplessAfter) << c.shows;
    p.close();
  }
}

TEST_F(MultiplayerPanelTest, TheBoxesStoreTheirNumbersWithTheirOwnZeroRules) {
  open();
  struct Case {
    const char* typed;
    std::uint32_t crossFade, latency;
  } cases[] = {{"4", 4, 4}, {"0", 10, 0}, {"x", 10, 0}, {"99999999999999999999", 2147483647, 2147483647}};
  for (const Case& c : cases) {
    ::SetWindowTextA(panel.crossFadeBox(), c.typed);
    ::SetWindowTextA(panel.latencyBox(), c.typed);
    EXPECT_EQ(settings::readNumber("CrossFadeLengthSec"), c.crossFade) << c.typed;
    EXPECT_EQ(settings::readNumber("GapLessLatencymS"), c.latency) << c.typed;
  }
  ::SetWindowTextA(panel.latencyBox(), "0");
  MultiplayerPanel again{codecs};
  ASSERT_TRUE(again.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
  char text[32] = {};
  ::GetWindowTextA(again.latencyBox(), text, sizeof(text));
  EXPECT_STREQ(text, "80") << "a stored 0 shows as 80";
}

TEST_F(MultiplayerPanelTest, DraggingTheMarkerAsksForAPlaceAndHoldsItForTwoSeconds) {
  playing("Nina Vale", "Harbour", 30000, 120000);
  open();
  const int w = panel.markerWidth();
  ASSERT_GT(w, 0);
  EXPECT_EQ(panel.markerLeft(), multiMarkerLeft(25, w)) << "a quarter played";

  struct Drag {
    int toX;
    int skipTo;
  } drags[] = {{900, 101}, {-300, 1}};
  for (const Drag& d : drags) {
    ::SendMessageA(panel.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(200, 45));
    ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, at(d.toX, 45));
    ::SendMessageA(panel.hwnd(), WM_LBUTTONUP, 0, at(d.toX, 45));
    EXPECT_EQ(commonSet().OvSkipToPos.number(), d.skipTo);
  }
  // The player has not moved yet: the marker stays where it was dropped, then follows again.
  waitForARead();
  EXPECT_EQ(panel.dragPercent(), 0);
  EXPECT_EQ(panel.markerLeft(), multiMarkerLeft(0, w));
  ASSERT_TRUE(testing::pumpUntil([&] { return panel.dragPercent() == -1; }, std::chrono::seconds(4)));
  EXPECT_EQ(panel.markerLeft(), multiMarkerLeft(25, w));

  // A press outside the bar starts no drag.
  commonSet().OvSkipToPos.setNumber(0);
  ::SendMessageA(panel.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(200, 60));
  ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, at(900, 60));
  ::SendMessageA(panel.hwnd(), WM_LBUTTONUP, 0, at(900, 60));
  EXPECT_EQ(commonSet().OvSkipToPos.number(), 0);
}

TEST_F(MultiplayerPanelTest, TheTrackAndItsPlaceAreReadAndDrawn) {
  open();
  const int w = panel.markerWidth();
  const testing::WindowPicture before(panel.hwnd());
  playing("Nina Vale", "Harbour", 120000, 120000);
  waitForARead();
  EXPECT_EQ(panel.texts().title, "Nina Vale - Harbour");
  EXPECT_EQ(panel.texts().channels, "Stereo");
  EXPECT_EQ(panel.texts().sampleRate, "44.1 KHz");
  EXPECT_EQ(panel.texts().bitRate, "192 kbps");
  const testing::WindowPicture after(panel.hwnd());
  // The marker moved from the left end to the right end.
  int changedLeft = 0, changedRight = 0;
  for (int y = 36; y < 50; ++y) {
    changedLeft += before.pixel(75 + w / 2, y) != after.pixel(75 + w / 2, y);
    changedRight += before.pixel(353 - w / 2 - 1, y) != after.pixel(353 - w / 2 - 1, y);
  }
  EXPECT_GT(changedLeft, 0);
  EXPECT_GT(changedRight, 0);
  // Texts were drawn where the numbers stand.
  int changedText = 0;
  for (int x = 210; x < 340; ++x) {
    for (int y = 79; y < 102; ++y) changedText += before.pixel(x, y) != after.pixel(x, y);
  }
  EXPECT_GT(changedText, 20);

  // The title scrolls a pixel per tick.
  const int first = panel.marquee().first;
  waitForARead();
  EXPECT_LT(panel.marquee().first, first);
}

TEST_F(MultiplayerPanelTest, TransportButtonsSteerThePlayer) {
  CommonSet& link = commonSet();
  open();
  press(MultiplayerPanel::kPlay);
  EXPECT_TRUE(link.evtOvPlay.test()) << "stopped: play";
  EXPECT_TRUE(panel.button(MultiplayerPanel::kPlay)->latched());
  press(MultiplayerPanel::kPause);
  EXPECT_TRUE(link.evtOvPause.test());
  EXPECT_TRUE(panel.button(MultiplayerPanel::kPause)->latched());
  press(MultiplayerPanel::kPlay);
  EXPECT_FALSE(link.evtOvPause.test()) << "paused: play ends the pause";
  EXPECT_TRUE(link.evtOvPlay.test());
  press(MultiplayerPanel::kPlay);
  EXPECT_FALSE(link.evtOvPlay.test()) << "playing: play stops";
  EXPECT_FALSE(panel.button(MultiplayerPanel::kPlay)->latched());
  press(MultiplayerPanel::kRandom);
  EXPECT_TRUE(link.evtOvMyMusicRandom.test());
  EXPECT_TRUE(panel.button(MultiplayerPanel::kRandom)->latched());
  press(MultiplayerPanel::kSkip);
  EXPECT_TRUE(link.evtOvSkip.test());
  EXPECT_TRUE(panel.isOpen());
}

TEST_F(MultiplayerPanelTest, StartingAnotherProgramClosesThePanelAndTheMenu) {
  open();
  // A right click on skip back starts Histview.
  const POINT p = testing::buttonCentre(panel.button(MultiplayerPanel::kPrevious));
  ::SendMessageA(panel.hwnd(), WM_MOUSEMOVE, 0, at(p.x, p.y));
  ::SendMessageA(panel.hwnd(), WM_RBUTTONDOWN, MK_RBUTTON, at(p.x, p.y));
  ::SendMessageA(panel.hwnd(), WM_RBUTTONUP, 0, at(p.x, p.y));
  EXPECT_FALSE(panel.isOpen());
  EXPECT_TRUE(panel.closesMenu());

  MultiplayerPanel editor{codecs};
  ASSERT_TRUE(editor.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
  testing::pressButton(editor.hwnd(), editor.button(MultiplayerPanel::kEditor));
  EXPECT_FALSE(editor.isOpen());
  EXPECT_TRUE(editor.closesMenu());
}

TEST_F(MultiplayerPanelTest, OpenFilesHandsEachChosenFileToThePlayer) {
  settings::writeText("C:\\Start\\", "LastAccessedFolder");
  FileDialogRequest asked;
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    asked = request;
    return std::vector<std::string>{"C:\\Albums\\one.mp3", "C:\\Albums\\two.ogg"};
  };
  open();
  press(MultiplayerPanel::kEject);
  EXPECT_EQ(asked.title, "Select Music File(s)");
  EXPECT_TRUE(asked.multiSelect);
  EXPECT_EQ(asked.initialFolder, "C:\\Start\\");
  const std::string first = asked.filter.substr(0, asked.filter.find('\0'));
  EXPECT_EQ(first, "Music Files and Playlists");
  EXPECT_NE(asked.filter.find(";*.m3u;*.pls"), std::string::npos);

  TrackRecord next{};
  commonSet().OvTrackShouldPlay.get(&next);
  EXPECT_STREQ(next.path, "C:\\Albums\\one.mp3") << "the first plays now, the second after it";
  EXPECT_TRUE(commonSet().evtOvPlay.test());
  EXPECT_EQ(settings::readText("LastAccessedFolder"), "C:\\Albums\\");
  EXPECT_FALSE(panel.isOpen());
  EXPECT_TRUE(panel.closesMenu());

  // Cancelled: nothing is played and the panel stays.
  fileDialogs().openFiles = [](const FileDialogRequest&) { return std::vector<std::string>{}; };
  MultiplayerPanel again{codecs};
  ASSERT_TRUE(again.open(::GetModuleHandleA(nullptr), {100, 60, 270}, menuWorkArea()));
  testing::pressButton(again.hwnd(), again.button(MultiplayerPanel::kEject));
  EXPECT_TRUE(again.isOpen());
}

}  // namespace
}  // namespace orvane
