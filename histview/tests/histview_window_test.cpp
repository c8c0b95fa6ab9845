#include "histview/histview_window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "foundation/named_event.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"
#include "histview/histview_app.h"
#include "histview/resource_ids.h"
#include "skin/portable/list_scroll.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

TrackRecord track(int i, const char* title = "Title") {
  TrackRecord r{};
  std::snprintf(r.artist, sizeof(r.artist), "Artist %d", i);
  std::snprintf(r.title, sizeof(r.title), "%s %d", title, i);
  std::snprintf(r.path, sizeof(r.path), "C:\\Music\\%d.mp3", i);
  r.timesPlayed = static_cast<std::uint32_t>(i);
  return r;
}

TrackList tracks(int count, const char* title = "Title") {
  TrackList list;
  for (int i = 0; i < count; ++i) list.push_back(track(i, title));
  return list;
}

bool sameRecord(const TrackRecord& a, const TrackRecord& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }
int rowY(int row) { return 47 + 14 * row + 6; }

// An install folder of its own with the built skins, so no real player is started.
class HistviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    TrackRecord empty{};
    commonSet().OvTrackShouldPlay.set(&empty);
    resetPlayNowClock();
    commonSet().evtOvAMPRunning.reset();
    commonSet().evtOvClose.reset();
  }

  void openWindow(HistoryLists lists, HistoryMode mode = HistoryMode::kPreviouslyPlayed) {
    ASSERT_TRUE(window.open(::GetModuleHandleA(nullptr), mode, std::move(lists), 50, 50));
    connectToPlayer(window);
    window.onClose = [this](HistviewClose why) { closes.push_back(why); };
    ::ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
    // Keep the real cursor away, so only the messages sent here move the hover.
    ::SetCursorPos(1500, 1100);
  }

  void writePreviouslyPlayed(const TrackList& list) {
    paths::PathBuffer path;
    paths::previouslyPlayedFile(path);
    ASSERT_TRUE(testing::writeFileBytes(path, list.data(), list.size() * sizeof(TrackRecord)));
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  HistviewWindow window;
  std::vector<HistviewClose> closes;
};

TEST_F(HistviewTest, ThePreviouslyPlayedFileIsReadAfterThePlayerLetsGoOfIt) {
  writePreviouslyPlayed(tracks(3));
  paths::PathBuffer path;
  paths::previouslyPlayedFile(path);
  UniqueFile held(::CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  std::thread player([&held] {
    ::Sleep(300);
    held.reset();
  });
  const TrackList list = readPreviouslyPlayed();
  player.join();
  EXPECT_EQ(list.size(), 3u) << "a file held for a moment is read once it is free, not shown empty";
}

TEST_F(HistviewTest, ClickOnARowPlaysThatExactRecordAndCloses) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(5);
  const TrackRecord expected = lists.previouslyPlayed[2];
  openWindow(std::move(lists));
  ::SendMessageA(window.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(2)));
  EXPECT_EQ(window.hoverIndex(), 2);
  ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(100, rowY(2)));
  ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(100, rowY(2)));
  TrackRecord shouldPlay{};
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_TRUE(sameRecord(shouldPlay, expected)) << shouldPlay.path;
  EXPECT_TRUE(commonSet().evtOvPlay.test());
  EXPECT_EQ(closes, std::vector<HistviewClose>{HistviewClose::kByUser});
}

TEST_F(HistviewTest, ClickBelowTheLastEntryDoesNothing) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(3);
  openWindow(std::move(lists));
  ::SendMessageA(window.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(7)));
  EXPECT_EQ(window.hoverIndex(), -1) << "hovering past the end highlights nothing";
  ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(100, rowY(7)));
  ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(100, rowY(7)));
  TrackRecord shouldPlay{};
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_STREQ(shouldPlay.path, "");
  EXPECT_TRUE(closes.empty());
}

TEST_F(HistviewTest, EnqueueNoHideAppendsOneBlockAndDoesNotReloadItself) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(4);
  writePreviouslyPlayed(lists.previouslyPlayed);
  const TrackRecord expected = lists.previouslyPlayed[1];
  openWindow(std::move(lists));
  window.setLastChangeCount(commonSet().OvPlayListChanged.number());

  ::SendMessageA(window.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(1)));
  ::SendMessageA(window.hwnd(), WM_COMMAND, MAKEWPARAM(CMD_ENQUEUE_NO_HIDE, 0), 0);
  paths::PathBuffer queue;
  paths::queueFile(queue);
  std::vector<std::uint8_t> bytes = testing::readFileBytes(queue);
  ASSERT_EQ(bytes.size(), kQueueBlockSize);
  QueueBlock block;
  std::memcpy(&block, bytes.data(), sizeof(block));
  EXPECT_TRUE(sameRecord(block.record, expected));
  EXPECT_EQ(block.playlistPosition, 0u);
  EXPECT_TRUE(closes.empty()) << "the window stays";

  // The program's own change is not a reason to reload; another program's is.
  writePreviouslyPlayed(tracks(2, "Changed"));
  window.onTimerTick(commonSet().OvPlayListChanged.number(), false);
  EXPECT_EQ(window.shownList().size(), 4u);
  bumpChangeCounter();
  window.onTimerTick(commonSet().OvPlayListChanged.number(), false);
  ASSERT_EQ(window.shownList().size(), 2u);
  EXPECT_STREQ(window.shownList()[0].title, "Changed 0");
}

TEST_F(HistviewTest, ScrollingStaysWithinTheList) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(30);
  lists.mostPlayed = tracks(10);
  openWindow(std::move(lists));
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-360)), at(0, 0));
  EXPECT_EQ(window.firstVisibleRow(), 3);
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-130)), at(0, 0));
  EXPECT_EQ(window.firstVisibleRow(), 5) << "a partial notch scrolls a whole row";
  window.setFirstVisibleRow(100);
  EXPECT_EQ(window.firstVisibleRow(), 12) << "no further than n - 18";
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120 * 20), at(0, 0));
  EXPECT_EQ(window.firstVisibleRow(), 0);
  // The column below the thumb pages down by 18 rows.
  ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(240, 280));
  ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(240, 280));
  EXPECT_EQ(window.firstVisibleRow(), 12);

  window.setMode(HistoryMode::kMostPlayed);
  EXPECT_EQ(window.firstVisibleRow(), 0);
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at(0, 0));
  EXPECT_EQ(window.firstVisibleRow(), 0) << "ten entries never scroll";
}

TEST_F(HistviewTest, DrawsTheHoverRowHighlightedAndTheThumbInPlace) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(36);
  openWindow(std::move(lists));
  ::SendMessageA(window.hwnd(), WM_MOUSEMOVE, 0, at(100, rowY(3)));
  ASSERT_EQ(window.hoverRow(), 3);

  auto rowHas = [](const testing::WindowPicture& picture, int row, COLORREF colour) {
    for (int y = 47 + 14 * row; y < 47 + 14 * (row + 1); ++y)
      for (int x = 55; x < 230; ++x)
        if (picture.pixel(x, y) == colour) return true;
    return false;
  };
  testing::WindowPicture picture(window.hwnd());
  EXPECT_TRUE(rowHas(picture, 3, window.highlightColour()));
  EXPECT_FALSE(rowHas(picture, 2, window.highlightColour()));
  EXPECT_FALSE(rowHas(picture, 4, window.highlightColour()));

  // 36 entries: the thumb covers half the track, from 63 to 63 + 18 * 218 / 36.
  EXPECT_EQ(picture.pixel(237, 63), window.normalColour());
  EXPECT_EQ(picture.pixel(237, 63 + 109 - 1), window.normalColour());
  window.setFirstVisibleRow(18);
  testing::WindowPicture scrolled(window.hwnd());
  EXPECT_EQ(scrolled.pixel(237, 63 + 109), window.normalColour());
  EXPECT_EQ(scrolled.pixel(237, 280), window.normalColour());
  EXPECT_NE(scrolled.pixel(240, 70), window.normalColour()) << "the thumb left the top";
}

TEST_F(HistviewTest, ToggleButtonCyclesTheLists) {
  HistoryLists lists;
  lists.previouslyPlayed = tracks(20);
  lists.mostPlayed = tracks(3);
  openWindow(std::move(lists));
  window.setFirstVisibleRow(2);
  for (HistoryMode expected : {HistoryMode::kMostPlayed, HistoryMode::kNewest, HistoryMode::kPreviouslyPlayed}) {
    ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(192, 16));
    ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(192, 16));
    EXPECT_EQ(window.mode(), expected);
    EXPECT_EQ(window.firstVisibleRow(), 0);
  }
}

TEST_F(HistviewTest, ASkinSwitchReloadsTheOpenWindow) {
  NamedEvent newSkin;
  ASSERT_TRUE(newSkin.create("evtOvNewSkin"));
  newSkin.reset();
  HistoryLists lists;
  lists.previouslyPlayed = tracks(3);
  openWindow(std::move(lists));
  const ColourValue darkText = window.normalColour();
  const COLORREF darkWell = testing::WindowPicture(window.hwnd()).pixel(120, 250);

  settings::writeText("Daylight", "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  newSkin.set();
  window.onTimerTick(window.lastChangeCount(), false);
  EXPECT_NE(window.normalColour(), darkText) << "its colour file comes from the new skin";
  const COLORREF lightWell = testing::WindowPicture(window.hwnd()).pixel(120, 250);
  EXPECT_GT(GetRValue(lightWell) + GetGValue(lightWell) + GetBValue(lightWell),
            GetRValue(darkWell) + GetGValue(darkWell) + GetBValue(darkWell) + 300)
      << "the list well of the light backdrop";
  newSkin.reset();
}

// The real program: start-up place, and what each way of closing stores.
class HistviewProgramTest : public HistviewTest {
 protected:
  void SetUp() override {
    HistviewTest::SetUp();
    ASSERT_TRUE(::CopyFileA((testing::installDir() + "Histview.exe").c_str(), install.file("Histview.exe").c_str(), FALSE));
  }
  HWND startAndWait() { return program.startAndWait(install.file("Histview.exe"), kHistviewClass); }
  bool waitForExit() { return program.waitForExit(); }
  void TearDown() override {
    program.end();
    commonSet().evtOvClose.reset();
  }
  testing::RunningProgram program;
};

TEST_F(HistviewProgramTest, EscapeForgetsThePlaceAndTheSuiteClosingKeepsIt) {
  settings::writeNumber(300, "Vrx-Histview-X");
  settings::writeNumber(200, "Vrx-Histview-Y");
  settings::writeNumber(2, "HistviewLastSel");
  HWND w = startAndWait();
  ASSERT_NE(w, nullptr);
  RECT place = testing::settledPlace(w);
  EXPECT_EQ(place.left, 300);
  EXPECT_EQ(place.top, 200);
  ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(settings::readNumber("Vrx-Histview-X"), 0u);
  EXPECT_EQ(settings::readNumber("HistviewLastSel"), 2u) << "the list shown is kept";

  // With no stored place the window centres on the pointer; the suite's close keeps where it is.
  ::SetCursorPos(700, 500);
  w = startAndWait();
  ASSERT_NE(w, nullptr);
  place = testing::settledPlace(w);
  EXPECT_EQ((place.left + place.right) / 2, 700);
  commonSet().evtOvClose.set();
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(static_cast<int>(settings::readNumber("Vrx-Histview-X")), place.left);
  EXPECT_EQ(static_cast<int>(settings::readNumber("Vrx-Histview-Y")), place.top);
}

// A window in front with buttons drawn on it above a child list, as the Editor's play panel is.
struct OpenerWindow {
  explicit OpenerWindow(RECT frame, int childTop) {
    window = ::CreateWindowExA(0, "STATIC", "Opener", WS_POPUP | WS_VISIBLE, frame.left, frame.top,
                               frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    child = ::CreateWindowExA(0, "STATIC", "List", WS_CHILD | WS_VISIBLE, 0, childTop, frame.right - frame.left,
                              frame.bottom - frame.top - childTop, window, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(window);
    testing::pumpUntil([this] { return ::GetForegroundWindow() == window; }, std::chrono::seconds(2));
  }
  ~OpenerWindow() { ::DestroyWindow(window); }
  HWND window = nullptr, child = nullptr;
};

RECT workAreaNow() {
  RECT area{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

TEST_F(HistviewProgramTest, OpenedFromAWindowItStandsBesideItOrBelowTheButtonsInsideTheWorkArea) {
  settings::writeNumber(0, "Vrx-Histview-X");
  const RECT area = workAreaNow();
  {
    // A window filling the work area: no room beside it, so below the strip of drawn buttons,
    // which a right click near the top edge would otherwise push off screen.
    OpenerWindow full(area, 120);
    ::SetCursorPos(area.left + 100, area.top + 20);
    HWND w = startAndWait();
    ASSERT_NE(w, nullptr);
    const RECT place = testing::settledPlace(w);
    RECT child{};
    ::GetWindowRect(full.child, &child);
    EXPECT_EQ(place.top, child.top) << "just below the buttons, over the list";
    EXPECT_GE(place.left, area.left);
    EXPECT_LE(place.bottom, area.bottom);
    ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(waitForExit());
  }
  {
    OpenerWindow small(RECT{area.left, area.top, area.left + 500, area.top + 400}, 120);
    ::SetCursorPos(area.left + 100, area.top + 60);
    HWND w = startAndWait();
    ASSERT_NE(w, nullptr);
    const RECT place = testing::settledPlace(w);
    EXPECT_EQ(place.left, area.left + 500) << "right beside the window it was opened from";
    EXPECT_GE(place.top, area.top);
    ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(waitForExit());
  }
}

TEST_F(HistviewProgramTest, EscapeWhileTheWindowSlidesInStillEndsTheProgram) {
  settings::writeNumber(0, "Vrx-Histview-X");
  ::SetCursorPos(700, 300);  // far above the bottom edge it slides up from
  HWND w = startAndWait();
  ASSERT_NE(w, nullptr);
  ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(settings::readNumber("Vrx-Histview-X"), 0u);
}

}  // namespace
}  // namespace orvane
