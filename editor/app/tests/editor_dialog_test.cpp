#include "editor/app/editor_dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/band_picture.h"
#include "editor/app/editor_band.h"
#include "editor/app/portable/editor_layout.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/resource_ids.h"
#include "editor/selective_dialog/selective_play_ids.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "editor/tags/track_details.h"
#include "playlist/portable/playlist_paths.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "foundation/file_dialogs.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "skin/skin_picture.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

TrackRecord track(const char* artist, const char* title, const char* album = "", int number = 0, const char* path = nullptr) {
  TrackRecord r{};
  copyBounded(r.artist, artist);
  copyBounded(r.title, title);
  copyBounded(r.album, album);
  std::string file = path ? std::string(path) : std::string("C:\\Music\\") + artist + " - " + title + ".mp3";
  copyBounded(r.path, file);
  r.trackNumber = static_cast<std::uint8_t>(number);
  r.volumeBoost = 500;
  r.lengthMs = 200000;
  return r;
}

std::vector<TrackRecord> readRecords(const std::string& path) {
  const std::vector<std::uint8_t> bytes = testing::readFileBytes(path);
  std::vector<TrackRecord> records(bytes.size() / sizeof(TrackRecord));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(TrackRecord));
  return records;
}

std::vector<std::string> titles(const std::vector<TrackRecord>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.emplace_back(r.title);
  return out;
}

// An install folder of its own with the built skins, so no real player is ever started.
class EditorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    const TrackRecord empty{};
    link.OvTrackShouldPlay.set(&empty);
    link.OvTrackPlaying.set(&empty);
    const AmpLiveUpdate noUpdate{};
    link.OvAMPLiveUpdate.set(&noUpdate);
    resetPlayNowClock();
    for (NamedEvent* e : {&link.evtOvAMPRunning, &link.evtOvClose, &link.evtOvPlay, &link.evtOvPause,
                          &link.evtOvMyMusicRandom, &link.evtOvMute})
      e->reset();
    paths::PathBuffer path;
    paths::collectionFile(path);
    collectionPath = path;
    paths::priorityQueueFile(path);
    ::DeleteFileA(path);
    priorityQueuePath = path;
    paths::queueFile(path);
    ::DeleteFileA(path);
    // Columns that the click tests aim at come first: state, preference, boost, artist, title.
    const int order[] = {0, 4, 13, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
    for (int i = 0; i < kColumnCount; ++i)
      settings::writeNumber(static_cast<std::uint32_t>(order[i]), ("MMC-ColumnOdr" + std::to_string(i)).c_str());
    storeWidths({{kColumnState, 20}, {kColumnPreference, 85}, {kColumnVolumeBoost, 100}, {kColumnArtist, 143}});
  }

  // Widths the click and drawing tests aim at, whatever the defaults are.
  static void storeWidths(std::initializer_list<std::pair<int, int>> widths) {
    for (const auto& [column, width] : widths)
      settings::writeNumber(static_cast<std::uint32_t>(width), ("MMC-ColumnW" + std::to_string(column)).c_str());
  }

  void TearDown() override {
    if (dialog && !dialog->ended()) dialog->destroyWindow();
    dialog.reset();
  }

  void writeCollection(const std::vector<TrackRecord>& records) {
    ASSERT_TRUE(testing::writeFileBytes(collectionPath, records.data(), records.size() * sizeof(TrackRecord)));
  }

  void open(const std::vector<TrackRecord>& records) {
    writeCollection(records);
    dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
    ASSERT_TRUE(dialog->open(::GetModuleHandleA(nullptr)));
    list = dialog->trackList();
    ::SetCursorPos(1590, 1190);
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  }

  void closeByUser() {
    ::SendMessageA(dialog->hwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(dialog->ended());
  }

  void timerTick() { ::SendMessageA(dialog->hwnd(), WM_TIMER, kEditorTimerId, 0); }

  void select(std::initializer_list<int> rows) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (int row : rows) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, *rows.begin(), LVIS_FOCUSED, LVIS_FOCUSED);
  }

  std::vector<int> selectedRows() const {
    std::vector<int> rows;
    for (int r = ListView_GetNextItem(list, -1, LVNI_SELECTED); r >= 0; r = ListView_GetNextItem(list, r, LVNI_SELECTED))
      rows.push_back(r);
    return rows;
  }

  // A real click on the list: the control works out the row and the notifications itself.
  POINT cellPoint(int row, int x) const {
    RECT rect{};
    ListView_GetItemRect(list, row, &rect, LVIR_BOUNDS);
    return {rect.left + x, (rect.top + rect.bottom) / 2};
  }
  void click(int row, int x) {
    const POINT p = cellPoint(row, x);
    ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ::SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }
  void doubleClick(int row, int x) {
    const POINT p = cellPoint(row, x);
    click(row, x);
    ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    ::SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  }

  void clickHeader(int listColumn) {
    HWND header = ListView_GetHeader(list);
    RECT rect{};
    Header_GetItemRect(header, listColumn, &rect);
    const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageA(header, WM_LBUTTONUP, 0, at);
  }

  void type(const std::string& text) {
    HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    for (char c : text) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  }
  void findNext() { ::SendMessageA(::GetDlgItem(dialog->hwnd(), IDC_FIND_DEFAULT), BM_CLICK, 0, 0); }
  void command(int id) { ::SendMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  std::string collectionPath;
  std::string priorityQueuePath;
  std::unique_ptr<EditorDialog> dialog;
  HWND list = nullptr;
};

// Preference cell from 20 to 105, boost cell from 105 to 205 (the stored order above).
constexpr int kPreferenceLeft = 20;
constexpr int kBoostLeft = 105;
constexpr int kArtistX = 230;

TEST_F(EditorDialogTest, ShowsEveryRecordWithoutCopyingAndRestoresTheStoredColumns) {
  open({track("B", "b1"), track("A", "a1"), track("C", "c1")});
  EXPECT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_EQ(dialog->collection().size(), 3u);
  const std::vector<int> shown = dialog->displayedColumns();
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(shown[1], kColumnPreference);
  EXPECT_EQ(shown[2], kColumnVolumeBoost);
  EXPECT_EQ(ListView_GetColumnWidth(list, 1), 85);
  char title[300] = "";
  ::GetWindowTextA(dialog->hwnd(), title, sizeof(title));
  EXPECT_EQ(std::string(title).rfind("Orvane - Music Collection '", 0), 0u) << title;
}

TEST_F(EditorDialogTest, StatusTextFollowsSelectionAndActiveTracks) {
  open({track("A", "1"), track("B", "2"), track("C", "3")});
  select({0});
  EXPECT_EQ(dialog->statusText(), "3 Tracks Loaded");
  select({0, 1});
  EXPECT_EQ(dialog->statusText(), "2 Tracks Selected");

  // The band shows it: the face colour of the status text appears right of the search row.
  testing::WindowPicture picture(dialog->hwnd());
  const EditorColours colours = readEditorColours();
  RECT client{};
  ::GetClientRect(dialog->hwnd(), &client);
  int face = 0;
  for (int y = 40; y < 58; ++y)
    for (int x = client.right - 200; x < client.right - 33; ++x) face += picture.pixel(x, y) == colours.statusFace;
  EXPECT_GT(face, 10);
}

// Select Album: after the sort by album exactly the rows of the focused row's album (its exact
// text) are selected, the first of them focused; the status counts them.
TEST_F(EditorDialogTest, SelectAlbumSelectsTheFocusedAlbumsRows) {
  open({track("A", "1", "Sea"), track("B", "2", "Hills"), track("C", "3", "Sea"), track("D", "4", "sea"),
        track("E", "5", "Sea"), track("F", "6", "Hills")});
  select({2});
  command(CMD_SELECT_ALBUM);
  std::vector<int> expected;
  for (std::size_t i = 0; i < dialog->collection().size(); ++i)
    if (std::string(dialog->collection().record(i).album) == "Sea") expected.push_back(static_cast<int>(i));
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(selectedRows(), expected);
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), expected.front());
  EXPECT_EQ(dialog->statusText(), "3 Tracks Selected");
}

// What adding, the commands and the Random Selector ask of the window.
TEST_F(EditorDialogTest, HostSelectionCallsLeaveExactlyTheirRows) {
  open({track("A", "1"), track("B", "2"), track("C", "3"), track("D", "4"), track("E", "5")});
  select({0, 4});
  // The rows' own change notices leave the status to the call, which repaints it once.
  const auto statusRepaintedBy = [&](const auto& call) {
    ::UpdateWindow(dialog->hwnd());
    call();
    RECT client{};
    ::GetClientRect(dialog->hwnd(), &client);
    const RECT status = EditorBand::statusArea(client, dialog->dpi());
    UniqueRegion due(::CreateRectRgn(0, 0, 0, 0));
    return ::GetUpdateRgn(dialog->hwnd(), due.get(), FALSE) != NULLREGION && ::RectInRegion(due.get(), &status);
  };
  EXPECT_TRUE(statusRepaintedBy([&] { dialog->selectRows(1, 3); }));
  EXPECT_EQ(selectedRows(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(statusRepaintedBy([&] { dialog->selectRows(3, 99); }));
  EXPECT_EQ(selectedRows(), (std::vector<int>{3, 4}));
  // Two rows selected before and after: the status line's text stays, so it is left alone.
  EXPECT_FALSE(statusRepaintedBy([&] { dialog->selectRowList({4, 0, 99}); }));
  EXPECT_EQ(selectedRows(), (std::vector<int>{0, 4}));
  EXPECT_EQ(dialog->statusText(), "2 Tracks Selected");
  EXPECT_TRUE(statusRepaintedBy([&] { dialog->clearSelection(); }));
  EXPECT_TRUE(selectedRows().empty());
  EXPECT_TRUE(statusRepaintedBy([&] { command(CMD_SELECT_ALBUM); }));
}

// The status line is drawn again when its text differs from the one on the screen, however the
// text came to change, and not when a search moves the one selected row.
TEST_F(EditorDialogTest, TheStatusLineIsDrawnAgainOnlyWhenItsTextChanges) {
  open({track("Alpha", "1"), track("Beta", "2"), track("Gamma", "3"), track("Delta", "4")});
  select({0});
  RECT client{};
  ::GetClientRect(dialog->hwnd(), &client);
  const RECT status = EditorBand::statusArea(client, dialog->dpi());
  const auto statusDue = [&] {
    UniqueRegion due(::CreateRectRgn(0, 0, 0, 0));
    return ::GetUpdateRgn(dialog->hwnd(), due.get(), FALSE) != NULLREGION && ::RectInRegion(due.get(), &status);
  };
  ::UpdateWindow(dialog->hwnd());
  ASSERT_FALSE(statusDue());

  type("gam");
  EXPECT_EQ(selectedRows(), (std::vector<int>{2}));
  EXPECT_FALSE(statusDue()) << "the search left one row selected";

  dialog->selectRows(0, 1);
  EXPECT_TRUE(statusDue());
  ::UpdateWindow(dialog->hwnd());
  dialog->clearSelection();
  EXPECT_TRUE(statusDue());
  ::UpdateWindow(dialog->hwnd());
  EXPECT_EQ(dialog->statusText(), "4 Tracks Loaded");

  // The collection grows with nothing told; one row selected then shows the new count.
  dialog->collection().addRecord(track("Omega", "5"));
  dialog->selectRows(0, 0);
  EXPECT_EQ(dialog->statusText(), "5 Tracks Loaded");
  EXPECT_TRUE(statusDue());
  ::UpdateWindow(dialog->hwnd());
  EXPECT_FALSE(statusDue());

  // A paint of part of the status line leaves its text to be drawn whole by the next change.
  dialog->collection().addRecord(track("Psi", "6"));
  RECT part = status;
  part.right = part.left + (part.right - part.left) / 2;
  ::InvalidateRect(dialog->hwnd(), &part, TRUE);
  ::UpdateWindow(dialog->hwnd());
  dialog->selectRows(0, 0);
  EXPECT_TRUE(statusDue()) << "half of the status line showed \"6 Tracks Loaded\"";
}

TEST_F(EditorDialogTest, StatusTextCountsActiveTracksFromTheActiveList) {
  paths::PathBuffer dpc;
  paths::selectivePlayCache(dpc);
  const std::uint32_t indexes[] = {0, 2};
  ASSERT_TRUE(testing::writeFileBytes(dpc, indexes, sizeof(indexes)));
  open({track("A", "1"), track("B", "2"), track("C", "3")});
  select({1});
  EXPECT_EQ(dialog->statusText(), "2 Active of 3 Tracks");
  EXPECT_TRUE(dialog->collection().record(1).flags & TRACK_INACTIVE);
  ::DeleteFileA(dpc);
}

TEST_F(EditorDialogTest, SavingOnCloseRebuildsTheActiveListFromTheRules) {
  paths::PathBuffer rules;
  paths::selectivePlayFile(rules);
  const SelectiveRule offBob = makeTextRule(RULE_ARTIST_OFF, "Bob");
  ASSERT_TRUE(testing::writeFileBytes(rules, &offBob, sizeof(offBob)));
  open({track("Amy", "1"), track("Bob", "2"), track("Cy", "3")});
  closeByUser();

  paths::PathBuffer dpc;
  paths::selectivePlayCache(dpc);
  const std::vector<std::uint8_t> active = testing::readFileBytes(dpc);
  ::DeleteFileA(rules);
  ::DeleteFileA(dpc);
  ASSERT_EQ(active.size(), 8u);
  std::uint32_t indexes[2];
  std::memcpy(indexes, active.data(), sizeof(indexes));
  EXPECT_EQ(indexes[0], 0u);  // Amy
  EXPECT_EQ(indexes[1], 2u);  // Cy
}

TEST_F(EditorDialogTest, LiveUpdateChangesOnlyTheLastOccurrenceAndIsCleared) {
  open({track("A", "first", "", 0, "C:\\Music\\same.mp3"), track("B", "other"),
        track("A", "second", "", 0, "c:\\music\\SAME.mp3")});
  struct Case { std::uint8_t played; std::int16_t boost; std::uint32_t timesPlayed; std::int16_t boostAfter; } cases[] = {
      {1, 600, 1, 600},                 // counted, boost stored
      {1, kVolumeBoostAuto, 2, 600},   // Auto leaves the boost alone
      {0, 450, 2, 450},                 // not counted
  };
  for (const auto& c : cases) {
    AmpLiveUpdate update{};
    copyBounded(update.path, "C:\\MUSIC\\same.mp3");
    update.playCountRaised = c.played;
    update.volumeBoost = c.boost;
    commonSet().OvAMPLiveUpdate.set(&update);
    timerTick();
    const TrackRecord& last = dialog->collection().record(2);
    EXPECT_EQ(last.timesPlayed, c.timesPlayed);
    EXPECT_EQ(last.volumeBoost, c.boostAfter);
    EXPECT_EQ(dialog->collection().record(0).timesPlayed, 0u);
    EXPECT_EQ(dialog->collection().record(0).volumeBoost, 500);
    AmpLiveUpdate after{};
    commonSet().OvAMPLiveUpdate.get(&after);
    EXPECT_EQ(after.path[0], '\0') << "the value is cleared";
  }
  // A path that is not in the collection changes nothing, and the value is still cleared.
  AmpLiveUpdate stranger{};
  copyBounded(stranger.path, "C:\\elsewhere.mp3");
  stranger.playCountRaised = 1;
  stranger.volumeBoost = 900;
  commonSet().OvAMPLiveUpdate.set(&stranger);
  timerTick();
  AmpLiveUpdate after{};
  commonSet().OvAMPLiveUpdate.get(&after);
  EXPECT_EQ(after.path[0], '\0');
  EXPECT_EQ(dialog->collection().record(1).timesPlayed, 0u);
}

TEST_F(EditorDialogTest, ArtistClickedTwiceSortsDescendingWithTitlesAscendingAndIsSavedSo) {
  open({track("Beta", "b2"), track("Alpha", "a2"), track("Beta", "b1"), track("Gamma", "g1"), track("Alpha", "a1")});
  clickHeader(3);  // Artist
  EXPECT_EQ(std::string(dialog->collection().record(0).title), "a1");
  clickHeader(3);
  EXPECT_EQ(std::string(dialog->collection().record(0).title), "g1");
  closeByUser();
  EXPECT_EQ(titles(readRecords(collectionPath)), (std::vector<std::string>{"g1", "b1", "b2", "a1", "a2"}));
}

TEST_F(EditorDialogTest, AlbumSortPutsTrackNumbersInOrderAndTheSecondarySettingOrdersEqualAlbums) {
  const std::vector<TrackRecord> records = {track("Bob", "z1", "Z", 1), track("Ann", "z3", "Z", 3),
                                            track("Cy", "x2", "X", 2), track("Cy", "x1", "X", 1),
                                            track("Dee", "y1", "Y", 1)};
  auto shownTitles = [this] {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < dialog->collection().size(); ++i) shown.emplace_back(dialog->collection().record(i).title);
    return shown;
  };
  open(records);
  clickHeader(7);  // Album
  EXPECT_EQ(shownTitles(), (std::vector<std::string>{"x1", "x2", "y1", "z1", "z3"})) << "automatic: by track number";
  dialog->destroyWindow();
  dialog.reset();

  settings::writeNumber(2, "MMC2ndSortOn");  // Artist
  open(records);
  clickHeader(7);
  const std::vector<std::string> shown = shownTitles();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[2], "y1");
  EXPECT_EQ(shown[3], "z3") << "equal albums by artist: Ann before Bob";
  EXPECT_EQ(shown[4], "z1");
}

TEST_F(EditorDialogTest, EmptyCollectionDrawsAndSortsNothing) {
  open({});
  clickHeader(3);
  EXPECT_EQ(ListView_GetItemCount(list), 0);
  select({0});
  EXPECT_EQ(dialog->statusText(), "0 Tracks Loaded");
}

// A sort repaints the rows; the header is left alone, as its drawing costs more than a page.
TEST_F(EditorDialogTest, ASortRepaintsTheRowsButNotTheHeader) {
  open({track("B", "1"), track("A", "2")});
  HWND header = ListView_GetHeader(list);
  ::UpdateWindow(list);
  ASSERT_FALSE(::GetUpdateRect(header, nullptr, FALSE));
  dialog->collection().sortCollection(-1, -1, true, false);
  RECT pending{};
  EXPECT_TRUE(::GetUpdateRect(list, &pending, FALSE));
  RECT headerRect{};
  ::GetWindowRect(header, &headerRect);
  ::MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&headerRect), 2);
  EXPECT_GE(pending.top, headerRect.bottom);
  EXPECT_FALSE(::GetUpdateRect(header, nullptr, FALSE));
}

TEST_F(EditorDialogTest, PreferenceAndBoostClicksOnTheFocusedRowOnly) {
  const SIZE stars = bitmapSize(loadPicture(skinFilePath("Editor\\Preferrence.bmp").c_str()).get());
  const SIZE bar = bitmapSize(loadPicture(skinFilePath("Editor\\VolBoostBar.bmp").c_str()).get());
  ASSERT_GT(stars.cx, 0);
  ASSERT_GT(bar.cx, 0);
  std::vector<TrackRecord> records = {track("A", "1"), track("B", "2"), track("C", "3")};
  for (auto& r : records) r.flags = TRACK_NEW;
  open(records);
  const int starOffset = stars.cx / 2;
  const std::uint8_t expected = static_cast<std::uint8_t>(std::min(starOffset + 2, static_cast<int>(stars.cx)) * 10 / stars.cx - 1);

  click(1, kPreferenceLeft + starOffset);  // the first click only focuses the row
  EXPECT_EQ(dialog->collection().record(1).preference, 0);
  click(1, kPreferenceLeft + starOffset);
  EXPECT_EQ(dialog->collection().record(1).preference, expected);
  EXPECT_EQ(dialog->collection().record(1).flags & TRACK_NEW, 0u);
  EXPECT_EQ(dialog->collection().record(0).flags & TRACK_NEW, static_cast<std::uint32_t>(TRACK_NEW));

  struct BoostCase { int offset; std::int16_t boost; } boosts[] = {
      {5, kVolumeBoostAuto},         // left of the bar
      {14 + bar.cx / 2 - 1, 500},    // half-way snaps to 0 dB
      {14 + bar.cx, 999},            // the far end
  };
  for (const auto& c : boosts) {
    click(1, kBoostLeft + c.offset);
    EXPECT_EQ(dialog->collection().record(1).volumeBoost, c.boost) << c.offset;
  }

  // The boost of the track now playing also goes to the player at once.
  TrackRecord playing = records[1];
  commonSet().OvTrackPlaying.set(&playing);
  commonSet().OvMPVolBoost.setNumber(0);
  click(1, kBoostLeft + 14 + bar.cx / 2 - 1);
  EXPECT_EQ(commonSet().OvMPVolBoost.number(), 500);

  // Locked: no editing at all.
  dialog->playPanel().onToggleLock();
  ASSERT_TRUE(dialog->locked());
  click(1, kPreferenceLeft + stars.cx - 1);
  EXPECT_EQ(dialog->collection().record(1).preference, expected);
  closeByUser();
  EXPECT_EQ(settings::readNumber("EditorLocked"), 1u);
}

TEST_F(EditorDialogTest, DoubleClickPlaysTheRowAndPlayPutsTheRestInThePriorityQueue) {
  const std::vector<TrackRecord> records = {track("A", "1"), track("B", "2"), track("C", "3")};
  open(records);
  doubleClick(1, kArtistX);
  TrackRecord shouldPlay{};
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_EQ(std::memcmp(&shouldPlay, &dialog->collection().record(1), sizeof(TrackRecord)), 0) << shouldPlay.path;
  EXPECT_TRUE(commonSet().evtOvPlay.test());

  // "Play" resets the play-now clock first, so the first record always plays now.
  const TrackRecord empty{};
  commonSet().OvTrackShouldPlay.set(&empty);
  commonSet().OvMPLastSetTSP.setNumber(static_cast<std::int32_t>(::GetTickCount()));
  select({0, 2});
  command(CMD_PLAY);
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_STREQ(shouldPlay.title, "1");
  const std::vector<QueueBlock> queued = readQueueFile(priorityQueuePath.c_str());
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_STREQ(queued[0].record.title, "3");

  // A double click on the preference cell edits, it does not play.
  commonSet().OvTrackShouldPlay.set(&empty);
  ::DeleteFileA(priorityQueuePath.c_str());
  resetPlayNowClock();
  doubleClick(2, kPreferenceLeft + 10);
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_STREQ(shouldPlay.path, "");
}

TEST_F(EditorDialogTest, PlayAndCloseLeavesThePlacementAlone) {
  settings::writeNumber(11, "MMC-X");
  settings::writeNumber(12, "MMC-Y");
  settings::writeNumber(640, "MMC-W");
  settings::writeNumber(480, "MMC-H");
  open({track("A", "1")});
  ::MoveWindow(dialog->hwnd(), 50, 60, 700, 500, TRUE);
  select({0});
  command(CMD_PLAY_AND_CLOSE);
  EXPECT_TRUE(dialog->ended());
  EXPECT_EQ(settings::readNumber("MMC-X"), 11u);
  EXPECT_EQ(settings::readNumber("MMC-W"), 640u);
  TrackRecord shouldPlay{};
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_STREQ(shouldPlay.title, "1");
}

TEST_F(EditorDialogTest, TypingSearchesFromTheTopAcrossFieldsAndTurnsFollowPlayingOff) {
  open({track("Red", "Sun", "Blue"), track("Green", "Moon", "Night"), track("Grey", "Night Sky", "Moon Walk"),
        track("Moon", "Rise", "Early")});
  command(CMD_FOLLOW_PLAYING);
  ASSERT_TRUE(dialog->followPlaying());
  type("night moon");  // both words, in title and album of row 2 ... and in row 1 across fields
  EXPECT_EQ(selectedRows(), std::vector<int>{1});
  EXPECT_FALSE(dialog->followPlaying());
}

TEST_F(EditorDialogTest, FindNextWrapsToTheFirstMatch) {
  open({track("Moon", "a"), track("x", "b"), track("Moon", "c"), track("y", "d")});
  type("moon");
  EXPECT_EQ(selectedRows(), std::vector<int>{0});
  findNext();
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
  findNext();
  EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "from the last match it wraps to the top";
}

TEST_F(EditorDialogTest, NoTwoPartsOfTheWindowShareAControlId) {
  // GetDlgItem and WM_COMMAND name a control by its id; a skin button must never answer for one.
  open({track("Moon", "a")});
  std::map<int, std::string> owners;
  for (HWND child = ::GetWindow(dialog->hwnd(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = "";
    ::GetClassNameA(child, name, sizeof name);
    const auto [at, fresh] = owners.emplace(::GetDlgCtrlID(child), name);
    EXPECT_TRUE(fresh) << "id " << at->first << " is held by a " << at->second << " and a " << name;
  }
  // The band's buttons are parts of the window itself, with neither a window nor an id.
  const std::vector<BitmapButton*> buttons = dialog->buttons().all();
  EXPECT_GE(buttons.size(), 16u);
  for (const BitmapButton* button : buttons) {
    const RECT r = button->rect();
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_EQ(::ChildWindowFromPointEx(dialog->hwnd(), centre, CWP_SKIPINVISIBLE), dialog->hwnd()) << button->tooltip();
  }
}

TEST_F(EditorDialogTest, QuickFindButtonPutsTheCaretInTheSearchBoxReadyToTypeAfresh) {
  open({track("Moon", "a"), track("Tide", "b"), track("Moon", "c")});
  type("moon");
  ::SetFocus(list);
  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  ASSERT_NE(::GetFocus(), edit);
  const LPARAM at = MAKELPARAM(310 + 12, 38 + 11);  // the middle of "Editor\QuickFind.bmp"
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, at);
  testing::pumpUntil([&] { return ::GetFocus() == edit; }, std::chrono::seconds(2));
  ASSERT_EQ(::GetFocus(), edit);
  DWORD from = 0, to = 0;
  ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 4u) << "the old words are selected";
  type("tide");  // replaces them
  char typed[32] = "";
  ::GetWindowTextA(edit, typed, sizeof typed);
  EXPECT_STREQ(typed, "tide");
  EXPECT_EQ(selectedRows(), std::vector<int>{1});
}

// A match far down lands where the list's own EnsureVisible puts it, selected, focused and marked;
// the new page is painted from the message loop once the keystroke is handled.
TEST_F(EditorDialogTest, AFarMatchScrollsAsTheListWouldAndIsPaintedOnceTheKeystrokeIsHandled) {
  std::vector<TrackRecord> records;
  for (int i = 0; i < 600; ++i) records.push_back(track(("Artist " + std::to_string(i)).c_str(), "Song"));
  records[300] = track("Zebra", "Far", "", 0, "C:\\Music\\z300.mp3");
  records[450] = track("Zebra", "Far", "", 0, "C:\\Music\\z450.mp3");
  open(records);
  ::UpdateWindow(list);
  const int perPage = ListView_GetCountPerPage(list);
  ASSERT_GT(perPage, 1);
  ASSERT_LT(perPage, 150);
  ASSERT_EQ(ListView_GetTopIndex(list), 0);

  type("zebra far");
  EXPECT_EQ(selectedRows(), std::vector<int>{300});
  ::SendMessageA(::GetWindow(dialog->searchBox(), GW_CHILD), WM_CHAR, 'x', 1);  // "zebra farx": nothing moves
  EXPECT_EQ(selectedRows(), std::vector<int>{300});
  ::SendMessageA(::GetWindow(dialog->searchBox(), GW_CHILD), WM_CHAR, '\b', 1);
  findNext();
  EXPECT_EQ(selectedRows(), std::vector<int>{450});
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_FOCUSED), 450);
  EXPECT_EQ(ListView_GetSelectionMark(list), 450);
  const int topDown = ListView_GetTopIndex(list);
  EXPECT_EQ(topDown, 450 - perPage + 1) << "scrolled down, the row is the last whole one";
  EXPECT_TRUE(::GetUpdateRect(list, nullptr, FALSE)) << "the new page waits for the message loop";
  testing::pumpUntil([&] { return !::GetUpdateRect(list, nullptr, FALSE); }, std::chrono::seconds(2));
  EXPECT_FALSE(::GetUpdateRect(list, nullptr, FALSE)) << "and is painted there";

  findNext();  // wraps to row 300, above the page
  EXPECT_EQ(selectedRows(), std::vector<int>{300});
  const int topUp = ListView_GetTopIndex(list);
  EXPECT_EQ(topUp, 300) << "scrolled up, the row is the top one";

  // The list's own scrolling from the same places lands on the same rows.
  ListView_EnsureVisible(list, 0, FALSE);
  ListView_EnsureVisible(list, 450, FALSE);
  EXPECT_EQ(ListView_GetTopIndex(list), topDown);
  ListView_EnsureVisible(list, 300, FALSE);
  EXPECT_EQ(ListView_GetTopIndex(list), topUp);
}

TEST_F(EditorDialogTest, ExcludedFieldsAndTheEmptyBox) {
  open({track("Moon", "a", "x"), track("b", "Moon", "y"), track("c", "d", "Moon")});
  command(CMD_SEARCH_ARTIST);
  type("moon");
  EXPECT_EQ(selectedRows(), std::vector<int>{1}) << "the artist field is not searched";
  command(CMD_SEARCH_TITLE);
  type(" ");
  type("\b");
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
  command(CMD_SEARCH_ALBUM);
  select({0});
  type("x");
  EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "with every field excluded nothing moves";
  // An empty box matches row 0 as soon as fields are searched again.
  command(CMD_SEARCH_TITLE);
  select({2});
  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  ::SendMessageA(edit, EM_SETSEL, 0, -1);
  type("\b");
  EXPECT_EQ(selectedRows(), std::vector<int>{0});
  closeByUser();
  EXPECT_EQ(settings::readNumber("SearchNoArtist"), 1u);
  EXPECT_EQ(settings::readNumber("SearchNoTitle"), 0u);
  EXPECT_EQ(settings::readNumber("SearchNoAlbum"), 1u);
}

TEST_F(EditorDialogTest, ShutdownStoresColumnsAndTheSwitchOffReason) {
  open({track("A", "1")});
  ListView_SetColumnWidth(list, 3, 222);  // Artist, the fourth list column
  // Dragged in the header: Artist before the boost column.
  std::vector<int> order(18);
  ListView_GetColumnOrderArray(list, 18, order.data());
  std::swap(order[2], order[3]);
  ListView_SetColumnOrderArray(list, 18, order.data());
  commonSet().evtOvClose.set();
  timerTick();
  EXPECT_TRUE(dialog->ended());
  EXPECT_EQ(settings::readNumber("MMC-Start"), 1u);
  EXPECT_EQ(settings::readNumber("MMC-ColumnW1"), 222u);
  EXPECT_EQ(settings::readNumber("MMC-ColumnOdr1"), 4u);
  EXPECT_EQ(settings::readNumber("MMC-ColumnOdr2"), 1u);
  EXPECT_EQ(settings::readNumber("MMC-ColumnOdr3"), 13u);
  commonSet().evtOvClose.reset();
}

TEST_F(EditorDialogTest, SlidersRequestPositionAndSetVolume) {
  open({});
  HWND window = dialog->hwnd();
  // 337 lies between the Selective Play button and the position slider.
  struct Case { int x; int skipTo; } cases[] = {{337, -1}, {kPositionSliderLeft, 1}, {kPositionSliderRight + 40, 101}};
  for (const auto& c : cases) {
    commonSet().OvSkipToPos.setNumber(-1);
    ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x == 337 ? 337 : kPositionSliderLeft + 5, 20));
    ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x, 20));
    ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(c.x, 20));
    EXPECT_EQ(commonSet().OvSkipToPos.number(), c.skipTo) << c.x;
  }
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kVolumeSliderLeft + 2, 20));
  ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(531, 20));
  EXPECT_EQ(commonSet().OvVolume.number(), 50);
  ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(531, 20));
}

// Inside the modal "Selective Play" dialog: untick the second artist row, then OK.
VOID CALLBACK untickSecondArtistAndConfirm(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = ::FindWindowA(nullptr, "Selective Play");
  if (!dialog || !::IsWindowVisible(dialog)) return;
  ::KillTimer(nullptr, timer);
  HWND artists = nullptr;
  ::EnumChildWindows(
      dialog,
      [](HWND child, LPARAM found) {
        if (::GetDlgCtrlID(child) != IDC_SP_ARTISTS) return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&artists));
  RECT row{};
  if (artists && ::SendMessageA(artists, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)) != LB_ERR) {
    ::SendMessageA(artists, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 30, row.top + 5));
    ::SendMessageA(artists, WM_LBUTTONUP, 0, MAKELPARAM(row.left + 30, row.top + 5));
  }
  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST_F(EditorDialogTest, SelectivePlayButtonAppliesTheDialogSortsActiveTracksFirstAndShowsPressed) {
  paths::PathBuffer rules, active;
  paths::selectivePlayFile(rules, true);
  paths::selectivePlayCache(active, true);
  ::DeleteFileA(rules);
  ::DeleteFileA(active);
  open({track("Zed", "One"), track("Amy", "Two"), track("Zed", "Three")});
  const BitmapButton* button = dialog->playPanel().selectiveButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->tooltip(), "Selective Play of Specified - Artists / Genres / Preference");
  timerTick();
  EXPECT_FALSE(button->latched());

  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &untickSecondArtistAndConfirm);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(275, 20));
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(275, 20));
  ::KillTimer(nullptr, timer);

  // "Zed" unticked: only "Amy" (index 1 when saved) stays active and now comes first.
  const std::vector<std::uint8_t> indexes = testing::readFileBytes(std::string(active));
  EXPECT_EQ(indexes, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_TRUE(button->latched());
  TrackCollection& c = dialog->collection();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_STREQ(c.record(0).artist, "Amy");
  EXPECT_TRUE((c.record(0).flags & TRACK_INACTIVE) == 0);
  EXPECT_TRUE((c.record(1).flags & TRACK_INACTIVE) != 0);
  EXPECT_TRUE((c.record(2).flags & TRACK_INACTIVE) != 0);
  ::DeleteFileA(rules);
  ::DeleteFileA(active);
}

TEST_F(EditorDialogTest, QueueListShowsWhatPlaysAndWhatIsQueued) {
  TrackRecord playing = track("Band", "Song");
  commonSet().OvTrackPlaying.set(&playing);
  paths::PathBuffer queue;
  paths::queueFile(queue);
  ASSERT_TRUE(appendQueueBlock(queue, blockFromRecord(track("Next", "One"))));
  open({});
  const auto& rows = dialog->playPanel().rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "Playing 'Band - Song'");
  EXPECT_EQ(rows[1].text, "Queued 'Next - One'");
  EXPECT_EQ(ListView_GetItemCount(dialog->queueList()), 2);
  // A change of the counter by another program refreshes it.
  ::DeleteFileA(queue);
  bumpChangeCounter();
  timerTick();
  EXPECT_EQ(dialog->playPanel().rows().size(), 1u);
}

TEST_F(EditorDialogTest, ClosedMinimisedItStoresOnlyTheIconicFlagAndComesBackMinimised) {
  settings::writeNumber(100, "MMC-X");
  open({});
  ::ShowWindow(dialog->hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(::IsIconic(dialog->hwnd()));
  closeByUser();
  EXPECT_EQ(settings::readNumber("MMC-Iconic"), 1u);
  EXPECT_FALSE(settings::valueExists("MMC-X"));
  EXPECT_FALSE(settings::valueExists("MMC-W"));
  EXPECT_EQ(settings::readNumber("MMC-Start"), 0u);
  dialog.reset();
  open({});
  EXPECT_TRUE(::IsIconic(dialog->hwnd()));
  // Restored, it is the maximised window it was made before the minimising.
  ::ShowWindow(dialog->hwnd(), SW_RESTORE);
  EXPECT_TRUE(::IsZoomed(dialog->hwnd()));
}

TEST_F(EditorDialogTest, PlayAlbumIsDisabledForATrackWithoutAlbum) {
  open({track("A", "1", ""), track("B", "2", "Album")});
  HMENU tracks = ::GetSubMenu(::GetMenu(dialog->hwnd()), 0);
  ASSERT_NE(tracks, nullptr);
  struct Case { int row; bool enabled; } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    select({c.row});
    ::SendMessageA(dialog->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tracks), 0);
    const UINT state = ::GetMenuState(tracks, CMD_PLAY_ALBUM, MF_BYCOMMAND);
    EXPECT_EQ((state & MF_GRAYED) == 0, c.enabled) << c.row;
  }
  command(CMD_FOLLOW_PLAYING);
  ::SendMessageA(dialog->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tracks), 0);
  EXPECT_TRUE(::GetMenuState(tracks, CMD_FOLLOW_PLAYING, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(EditorDialogTest, PlayAlbumQueuesTheAlbumInTrackNumberOrder) {
  open({track("A", "three", "Al", 3), track("B", "other", "Else", 1), track("A", "one", "Al", 1),
        track("A", "two", "Al", 2)});
  select({0});
  command(CMD_PLAY_ALBUM);
  TrackRecord shouldPlay{};
  commonSet().OvTrackShouldPlay.get(&shouldPlay);
  EXPECT_STREQ(shouldPlay.title, "one");
  const std::vector<QueueBlock> queued = readQueueFile(priorityQueuePath.c_str());
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_STREQ(queued[0].record.title, "two");
  EXPECT_STREQ(queued[1].record.title, "three");
}

// The text the list's info tip asks the window for, into a buffer of the given size.
std::string infoTip(HWND dialog, HWND list, int row, int bufferSize) {
  std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 8, '#');
  buffer[0] = '\0';
  buffer.back() = '\0';
  NMLVGETINFOTIPA tip{};
  tip.hdr.hwndFrom = list;
  tip.hdr.idFrom = IDC_TRACK_LIST;
  tip.hdr.code = LVN_GETINFOTIPA;
  tip.pszText = buffer.data();
  tip.cchTextMax = bufferSize;
  tip.iItem = row;
  ::SendMessageA(dialog, WM_NOTIFY, IDC_TRACK_LIST, reinterpret_cast<LPARAM>(&tip));
  EXPECT_EQ(buffer[static_cast<std::size_t>(bufferSize)], '#') << "nothing written past the buffer";
  return buffer.data();
}

TEST_F(EditorDialogTest, InfoTipsShowTheDetailsOrTheSelectionSummary) {
  std::vector<TrackRecord> records = {track("A", "1"), track("B", "2")};
  records[0].fileSize = 2048;
  records[1].fileSize = 1024;
  open(records);
  select({1});
  const std::string details = infoTip(dialog->hwnd(), list, 1, 1024);
  EXPECT_EQ(details.rfind("File :\t\tB - 2.mp3\r\nLocation :\t\tC:\\Music\r\n", 0), 0u) << details;
  EXPECT_NE(details.find("Volume Boost :\t0 dB"), std::string::npos);
  select({0, 1});
  EXPECT_EQ(infoTip(dialog->hwnd(), list, 1, 1024), "2 Tracks Selected - Time: 6.40  Size: 3.00 KB");
  EXPECT_EQ(infoTip(dialog->hwnd(), list, 1, 10), "2 Tracks ");
  settings::writeNumber(1, "MMCNoPopupInfoTips");
  dialog->destroyWindow();
  open(records);
  EXPECT_EQ(infoTip(dialog->hwnd(), list, 0, 64), "") << "tips are off";
}

TEST_F(EditorDialogTest, PlayPanelButtonsToggleThePlayerEventsAndShowThemPressed) {
  open({});
  struct Case { int x, y; NamedEvent* event; } cases[] = {
      {108, 11, &commonSet().evtOvPause},
      {468, 9, &commonSet().evtOvMute},
      {178, 12, &commonSet().evtOvMyMusicRandom},
  };
  for (const auto& c : cases) {
    for (bool expected : {true, false}) {
      const LPARAM at = MAKELPARAM(c.x + 4, c.y + 4);
      ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, at);
      EXPECT_EQ(c.event->test(), expected) << c.x;
    }
  }
  commonSet().evtOvSkip.reset();
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(152, 15));
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(152, 15));
  EXPECT_TRUE(commonSet().evtOvSkip.test());
  commonSet().evtOvSkip.reset();
}

// The pixels of a rectangle of a window as the screen shows it now.
std::vector<COLORREF> onScreen(HWND window, RECT r) {
  const ScopedWindowDc dc(window);
  std::vector<COLORREF> pixels;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(::GetPixel(dc.get(), x, y));
  return pixels;
}

// The same rectangle as the window paints it.
std::vector<COLORREF> painted(HWND window, RECT r) {
  const testing::WindowPicture picture(window);
  std::vector<COLORREF> pixels;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(picture.pixel(x, y));
  return pixels;
}

TEST_F(EditorDialogTest, TheBandsButtonsShowHoverAndPressedPicturesClickOnlyOnReleaseOverThemAndHaveTheirTips) {
  open({track("A", "1")});
  HWND window = dialog->hwnd();
  ::UpdateWindow(window);
  for (const BitmapButton* button : dialog->buttons().all()) {
    const RECT r = button->rect();
    std::string tip;
    EXPECT_TRUE(dialog->buttons().buttonAt({r.left, r.top}) == button &&
                dialog->buttons().buttonAt({r.right - 1, r.bottom - 1}) == button)
        << button->tooltip() << " is hit over its picture";
    EXPECT_FALSE(button->tooltip().empty());
    ASSERT_TRUE(dialog->tooltips()->rectTextAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, tip));
    EXPECT_EQ(tip, button->tooltip());
  }

  NamedEvent& pause = commonSet().evtOvPause;
  pause.reset();
  timerTick();  // it marks the sliders
  ::UpdateWindow(window);
  ASSERT_FALSE(::GetUpdateRect(window, nullptr, FALSE));
  const BitmapButton* button = dialog->buttons().buttonAt({112, 15});
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->tooltip(), "Pause");
  const RECT r = button->rect();
  const RECT neighbour = dialog->buttons().buttonAt({132, 15})->rect();  // Play
  const auto normal = onScreen(window, r), play = onScreen(window, neighbour);
  EXPECT_EQ(normal, painted(window, r)) << "drawn with the band";
  const LPARAM over = MAKELPARAM(r.left + 4, r.top + 4), off = MAKELPARAM(r.left + 4, r.bottom + 12);
  ::SendMessageA(window, WM_MOUSEMOVE, 0, over);
  const auto hover = onScreen(window, r);
  EXPECT_NE(hover, normal) << "the hover picture";
  EXPECT_EQ(hover, painted(window, r));
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, over);
  const auto pressed = onScreen(window, r);
  EXPECT_NE(pressed, normal) << "the pressed picture";
  EXPECT_NE(pressed, hover);
  EXPECT_EQ(pressed, painted(window, r));
  EXPECT_EQ(::GetCapture(), window) << "held, the mouse is the window's";
  EXPECT_EQ(onScreen(window, neighbour), play) << "its neighbour stays as it was";
  EXPECT_FALSE(::GetUpdateRect(window, nullptr, FALSE)) << "nothing left to paint";

  ::SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, off);
  EXPECT_EQ(onScreen(window, r), normal) << "off it while held: normal again";
  ::SendMessageA(window, WM_LBUTTONUP, 0, off);
  EXPECT_FALSE(pause.test()) << "released outside: no command";
  EXPECT_NE(::GetCapture(), window);

  ::SendMessageA(window, WM_MOUSEMOVE, 0, over);
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, over);
  ::SendMessageA(window, WM_LBUTTONUP, 0, over);
  EXPECT_TRUE(pause.test()) << "released over it: the pause is toggled";
  EXPECT_NE(::GetCapture(), window);
  pause.reset();
  timerTick();

  // A real rest of the pointer on a button shows its tip.
  POINT screen{r.left + 4, r.top + 4};
  ::ClientToScreen(window, &screen);
  ::SetCursorPos(screen.x, screen.y);
  ASSERT_TRUE(testing::pumpUntil([&] { return dialog->tooltips()->isShowing(); }, std::chrono::seconds(4)));
  char text[64] = "";
  ::GetWindowTextA(dialog->tooltips()->popup(), text, sizeof text);
  EXPECT_STREQ(text, "Pause");
}

TEST_F(EditorDialogTest, LockButtonStopsInPlaceEditing) {
  open({track("A", "1"), track("B", "2")});
  RECT client{};
  ::GetClientRect(dialog->hwnd(), &client);
  const LPARAM lock = MAKELPARAM(client.right - 30 + 4, 14);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lock);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, lock);
  ASSERT_TRUE(dialog->locked());
  EXPECT_EQ(settings::readNumber("EditorLocked"), 1u);
  click(0, kPreferenceLeft + 70);
  click(0, kPreferenceLeft + 70);
  EXPECT_EQ(dialog->collection().record(0).preference, 0) << "locked: no editing";
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, lock);
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, lock);
  EXPECT_FALSE(dialog->locked());
  click(0, kPreferenceLeft + 70);
  EXPECT_GT(dialog->collection().record(0).preference, 0);
}

TEST_F(EditorDialogTest, PlayControlCommands) {
  const std::vector<TrackRecord> records = {track("A", "1"), track("B", "2"), track("C", "3")};
  open(records);
  CommonSet& link = commonSet();
  link.evtOvPlay.set();
  command(CMD_STOP);
  EXPECT_FALSE(link.evtOvPlay.test());
  link.evtOvSkip.reset();
  command(CMD_SKIP);
  EXPECT_TRUE(link.evtOvSkip.test());
  link.evtOvSkip.reset();
  command(CMD_RANDOM_PLAY);
  EXPECT_TRUE(link.evtOvMyMusicRandom.test());
  command(CMD_RANDOM_PLAY);
  EXPECT_FALSE(link.evtOvMyMusicRandom.test());
  command(CMD_RANDOM_PLAY_STOPPED);
  EXPECT_TRUE(link.evtOvMyMusicRandom.test());
  EXPECT_TRUE(link.evtOvPlay.test()) << "random play from the stopped menu starts playing";

  select({2, 0});
  command(CMD_ENQUEUE);
  paths::PathBuffer queue;
  paths::queueFile(queue);
  std::vector<QueueBlock> queued = readQueueFile(queue);
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_STREQ(queued[0].record.title, "1") << "in row order";
  EXPECT_STREQ(queued[1].record.title, "3");
  TrackRecord playing = records[1];
  link.OvTrackPlaying.set(&playing);
  command(CMD_ENQUEUE_CURRENT);
  queued = readQueueFile(queue);
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_STREQ(queued[2].record.title, "2");
  command(CMD_CLEAR_QUEUE);
  EXPECT_TRUE(readQueueFile(queue).empty());
}

TEST_F(EditorDialogTest, EnqueuePlaylistAsksThroughTheFileDialogsAndQueuesTheChosenList) {
  open({track("A", "1")});
  testing::TempFolder folder;
  const std::string playlist = folder.file("mix.m3u");
  ASSERT_TRUE(testing::writeFileBytes(playlist, "a.mp3\r\n", 7));
  settings::writeText("C:\\Before\\", "LastAccessedFolder");
  FileDialogRequest asked;
  std::vector<std::string> answer;
  struct SystemDialogsAfter {
    ~SystemDialogsAfter() { useSystemFileDialogs(); }
  } restore;
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    asked = request;
    return answer;
  };
  paths::PathBuffer queue;
  paths::queueFile(queue);

  command(CMD_ENQUEUE_PLAYLIST);  // cancelled
  EXPECT_EQ(asked.title, "Select Playlist");
  EXPECT_EQ(asked.filter, playlistOpenFilter());
  EXPECT_EQ(asked.initialFolder, "C:\\Before\\");
  EXPECT_EQ(asked.owner, dialog->hwnd());
  EXPECT_FALSE(asked.multiSelect);
  EXPECT_TRUE(readQueueFile(queue).empty());
  EXPECT_EQ(settings::readText("LastAccessedFolder"), "C:\\Before\\");

  answer = {playlist};
  command(CMD_ENQUEUE_PLAYLIST);
  const std::vector<QueueBlock> queued = readQueueFile(queue);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_STREQ(queued[0].record.path, playlist.c_str());
  EXPECT_EQ(settings::readText("LastAccessedFolder"), folder.file(""));
}

TEST_F(EditorDialogTest, FollowPlayingSelectsThePlayingTrackAboutEveryTwoSeconds) {
  const std::vector<TrackRecord> records = {track("A", "1"), track("B", "2"), track("C", "3")};
  open(records);
  select({0});
  TrackRecord playing = records[2];
  commonSet().OvTrackPlaying.set(&playing);
  for (int i = 0; i < 8; ++i) timerTick();
  EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "off: the selection stays";
  command(CMD_FOLLOW_PLAYING);
  for (int i = 0; i < 8 && selectedRows() != std::vector<int>{2}; ++i) timerTick();
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
  command(CMD_SHOW_TRACK_PLAYING);
  EXPECT_EQ(selectedRows(), std::vector<int>{2});
  click(1, kArtistX);  // a row other than the one playing
  EXPECT_FALSE(dialog->followPlaying());
}

TEST_F(EditorDialogTest, OpeningTheBoxListsTheArtistsAndPickingOneFindsIt) {
  open({track("Zed", "a"), track("", "b"), track("Amy", "c"), track("Zed", "d"), track("Bo", "e")});
  HWND box = dialog->searchBox();
  type("am");
  ::SendMessageA(box, CB_SHOWDROPDOWN, TRUE, 0);
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(::SendMessageA(box, CB_GETCOUNT, 0, 0)); ++i) {
    char name[128] = "";
    ::SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
    names.emplace_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Amy", "Bo", "Zed"})) << "distinct, no empty name";
  char typed[32] = "";
  ::GetWindowTextA(box, typed, sizeof(typed));
  // The control itself may complete the text to the matching name; what was typed is not lost.
  EXPECT_EQ(upperCased(std::string(typed).substr(0, 2)), "AM") << typed;
  ::SendMessageA(box, CB_SHOWDROPDOWN, FALSE, 0);
  select({4});
  ::SendMessageA(box, CB_SETCURSEL, 2, 0);
  ::SendMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_SEARCH, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
  EXPECT_EQ(selectedRows(), std::vector<int>{0}) << "a pick searches from the top";
}

// What the window draws for one row, through the owner-draw message it gets from the list.
class RowPicture {
 public:
  RowPicture(HWND dialog, HWND list, int row, UINT state) {
    ListView_GetItemRect(list, row, &rect_, LVIR_BOUNDS);
    width_ = rect_.right - rect_.left;
    height_ = rect_.bottom - rect_.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    ::ReleaseDC(nullptr, screen);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::SetViewportOrgEx(dc, -rect_.left, -rect_.top, nullptr);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = IDC_TRACK_LIST;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = dc;
    item.rcItem = rect_;
    ::SendMessageA(dialog, WM_DRAWITEM, IDC_TRACK_LIST, reinterpret_cast<LPARAM>(&item));
    ::GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(p, p + static_cast<std::size_t>(width_) * height_);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
  }
  COLORREF pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  // Pixels in columns [from, to) that are neither of the given background.
  int inkBetween(int from, int to, COLORREF background) const {
    int count = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = from; x < to; ++x) count += pixel(x, y) != background && pixel(x, y) != CLR_INVALID;
    return count;
  }
  int countOf(COLORREF colour) const {
    int count = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) count += pixel(x, y) == colour;
    return count;
  }

 private:
  RECT rect_{};
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Display order for the drawing tests: state 0-20, Track 20-274, Genre 274-374, kbps 374-424.
// The shell's icon for a plain track's type, looked up while the window was made, stands in its
// state cell at start; a track of another type asks the shell again.
TEST_F(EditorDialogTest, APlainTracksStateCellShowsTheShellsIconForItsType) {
  open({track("A", "1"), track("B", "2", "", 0, "C:\\Music\\B - 2.flac")});
  for (int row : {0, 1}) {
    const RowPicture picture(dialog->hwnd(), list, row, 0);
    RECT bounds{};
    ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
    const COLORREF ground = picture.pixel(bounds.right - bounds.left - 2, 1);
    EXPECT_GT(picture.inkBetween(0, kPreferenceLeft, ground), 20) << "row " << row;
  }
}

// The band's, the rows' and the panel's pictures are made beside the opening window; the window
// must draw those of the active skin all the same.
TEST_F(EditorDialogTest, ThePicturesMadeWhileTheWindowOpensAreTheOnesItDraws) {
  std::vector<TrackRecord> records;
  // The missing and inactive marks are the load's and the active list's, not the file's.
  for (std::uint32_t flags : {0u, std::uint32_t{TRACK_NEW}, std::uint32_t{TRACK_SPECIAL1}, std::uint32_t{TRACK_SPECIAL2},
                              std::uint32_t{TRACK_SPECIAL3}, std::uint32_t{TRACK_SPECIAL4}}) {
    records.push_back(track("A", std::to_string(flags).c_str()));
    records.back().flags = flags;
  }
  open(records);
  std::vector<std::vector<COLORREF>> cells;
  for (int row = 0; row < static_cast<int>(records.size()); ++row) {
    const RowPicture picture(dialog->hwnd(), list, row, 0);
    RECT bounds{};
    ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
    const COLORREF ground = picture.pixel(bounds.right - bounds.left - 2, 1);
    EXPECT_GT(picture.inkBetween(0, kPreferenceLeft, ground), 20) << "row " << row << " shows its state's picture";
    std::vector<COLORREF> cell;
    for (int y = 0; y < bounds.bottom - bounds.top; ++y)
      for (int x = 0; x < kPreferenceLeft; ++x) cell.push_back(picture.pixel(x, y));
    cells.push_back(std::move(cell));
  }
  for (std::size_t a = 0; a < cells.size(); ++a)
    for (std::size_t b = a + 1; b < cells.size(); ++b) EXPECT_NE(cells[a], cells[b]) << "rows " << a << " and " << b;

  // Below its top edge, the band is the skin's backdrop, tiled from the window's corner.
  const EditorColours colours = readEditorColours();
  const UniqueBitmap expected = makeBandPicture(600, kBandHeight, skinFilePath("Editor\\backdrop.jpg").c_str(),
                                                colours.gradientStart, colours.gradientEnd, dialog->dpi());
  ASSERT_TRUE(expected);
  const ScopedWindowDc screen;
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  ScopedSelectObject select(dc.get(), expected.get());
  const testing::WindowPicture shown(dialog->hwnd());
  int same = 0, all = 0;
  for (int y = 2; y < 6; ++y) {
    for (int x = 320; x < 560; x += 2, ++all) same += shown.pixel(x, y) == ::GetPixel(dc.get(), x, y);
  }
  EXPECT_GT(same, all * 9 / 10) << "the band shows the backdrop";
}

// The list's font, columns and the menu's marks are set up while the pictures are still being made,
// its look (the skin's ground, the shell's icons) once they are: all of it must be in place.
TEST_F(EditorDialogTest, TheListSetUpBesideThePicturesHasItsColumnsFontLookAndMenuMarks) {
  open({track("A", "1"), track("B", "2")});
  HWND header = ListView_GetHeader(list);
  const int order[] = {0, 4, 13, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
  ASSERT_EQ(Header_GetItemCount(header), kColumnCount);
  for (int i = 0; i < kColumnCount; ++i)
    EXPECT_EQ(testing::headerItemText(header, i), columnInfo(order[i]).header) << "column " << i;
  const int widths[] = {20, 85, 100, 143};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ListView_GetColumnWidth(list, i), widths[i]) << "column " << i;

  LOGFONTA font{};
  const auto shownFont = reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0));
  ASSERT_NE(shownFont, nullptr);
  ASSERT_GT(::GetObjectA(shownFont, sizeof(font), &font), 0);
  EXPECT_EQ(font.lfHeight, -11);
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");

  EXPECT_EQ(ListView_GetBkColor(list), readEditorColours().listBackground);
  EXPECT_NE(ListView_GetImageList(list, LVSIL_SMALL), nullptr);
  const DWORD wanted = LVS_EX_INFOTIP | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT;
  EXPECT_EQ(ListView_GetExtendedListViewStyle(list) & wanted, wanted);

  HMENU menu = ::GetMenu(dialog->hwnd());
  HBITMAP marks[2] = {};
  for (int i = 0; i < 2; ++i) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_CHECKMARKS;
    ASSERT_TRUE(::GetMenuItemInfoA(menu, i == 0 ? CMD_PLAY : CMD_ENQUEUE, FALSE, &item));
    marks[i] = item.hbmpChecked;
    EXPECT_NE(marks[i], nullptr) << (i == 0 ? "Play" : "En-Queue");
  }
  EXPECT_NE(marks[0], marks[1]);
}

// The parts are laid out and the count told while the window holds its drawing; once open it
// must be shown whole: visible, every part at its place, the count set and nothing left to paint.
// The window's frame as the screen shows it: its caption bar, read back from the window's DC.
std::vector<std::uint32_t> captionOnScreen(HWND window) {
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const int width = outer.right - outer.left;
  const int height = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC screen = ::GetWindowDC(window);
  UniqueMemoryDc copy(::CreateCompatibleDC(screen));
  UniqueBitmap bitmap(::CreateDIBSection(copy.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  std::vector<std::uint32_t> pixels;
  if (bitmap && bits) {
    ScopedSelectObject select(copy.get(), bitmap.get());
    ::BitBlt(copy.get(), 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    pixels.assign(first, first + static_cast<std::size_t>(width) * height);
  }
  ::ReleaseDC(window, screen);
  return pixels;
}

TEST_F(EditorDialogTest, OpenedItIsShownWithItsPartsInPlaceItsCountSetAndNothingLeftToPaint) {
  std::vector<TrackRecord> records;
  for (int i = 0; i < 500; ++i) records.push_back(track("Artist", std::to_string(i).c_str()));
  writeCollection(records);
  struct Case {
    bool storedPlace;
    const char* shows;
  } cases[] = {{false, "maximised at first"}, {true, "at a stored place"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    if (c.storedPlace) {
      for (auto [name, value] : {std::pair{"MMC-X", 40}, {"MMC-Y", 30}, {"MMC-W", 900}, {"MMC-H", 640}})
        settings::writeNumber(value, name);
    }
    dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
    ASSERT_TRUE(dialog->open(::GetModuleHandleA(nullptr)));
    HWND window = dialog->hwnd();
    list = dialog->trackList();
    EXPECT_EQ(::IsZoomed(window) != FALSE, !c.storedPlace);
    for (HWND part : {window, list, dialog->searchBox(), dialog->queueList()}) {
      EXPECT_TRUE(::IsWindowVisible(part));
      EXPECT_FALSE(::GetUpdateRect(part, nullptr, FALSE)) << "nothing is left to paint";
    }
    EXPECT_EQ(ListView_GetItemCount(list), 500);
    EXPECT_NE(::GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL, 0) << "the scroll bar of a list longer than its page";
    RECT client{}, placed{};
    ::GetClientRect(window, &client);
    ::GetWindowRect(list, &placed);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
    const LayoutRect expected = editorLayout(client.right, client.bottom, dialog->dpi()).list;
    EXPECT_EQ(placed.left, expected.x);
    EXPECT_EQ(placed.top, expected.y);
    EXPECT_EQ(placed.right - placed.left, expected.width);
    EXPECT_EQ(placed.bottom - placed.top, expected.height);
    // The rows themselves are on the screen, not only their ground.
    const testing::WindowPicture shown(list);
    const COLORREF ground = ListView_GetBkColor(list);
    int ink = 0;
    for (int x = 0; x < 300; ++x) ink += shown.pixel(x, 30) != ground;
    EXPECT_GT(ink, 10);
    // The caption shows the collection's title, set while the window was made: drawing the frame
    // again changes nothing on the screen.
    char title[300] = "";
    ::GetWindowTextA(window, title, sizeof(title));
    EXPECT_EQ(std::string(title).rfind("Orvane - Music Collection '", 0), 0u) << title;
    const std::vector<std::uint32_t> caption = captionOnScreen(window);
    ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(caption.empty());
    EXPECT_TRUE(caption == captionOnScreen(window)) << "the caption on the screen is not the window's title";
    dialog->destroyWindow();
    dialog.reset();
  }
}

class TrackDrawingTest : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    const int order[] = {0, 2, 3, 8, 1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (int i = 0; i < kColumnCount; ++i)
      settings::writeNumber(static_cast<std::uint32_t>(order[i]), ("MMC-ColumnOdr" + std::to_string(i)).c_str());
    storeWidths({{kColumnTrack, 254}, {kColumnGenre, 100}, {kColumnKbps, 50}});
  }
  EditorColours colours = readEditorColours();
};

TEST_F(TrackDrawingTest, RowColoursBySelectionPlaylistAndInactiveState) {
  std::vector<TrackRecord> records = {track("A", "Plain"), track("B", "Mix", "", 0, "C:\\Lists\\mix.M3U"),
                                      track("C", "Off")};
  open(records);
  dialog->collection().record(2).flags |= TRACK_INACTIVE;  // as selective play leaves it
  using Role = ColourValue EditorColours::*;
  constexpr Role kList = &EditorColours::listBackground, kSelected = &EditorColours::selectedBackground;
  struct Case { int row; UINT state; Role background; Role text; const char* what; } cases[] = {
      {0, 0, kList, &EditorColours::listText, "plain"},
      {0, ODS_SELECTED, kSelected, &EditorColours::selectedText, "selected"},
      {1, 0, kList, &EditorColours::playlistText, "playlist"},
      {2, 0, kList, &EditorColours::inactiveText, "inactive"},
      {2, ODS_SELECTED, kSelected, &EditorColours::selectedText, "inactive and selected"}};
  for (const auto& c : cases) {
    RowPicture picture(dialog->hwnd(), list, c.row, c.state);
    EXPECT_EQ(picture.pixel(150, 0), colours.*c.background) << c.what;
    EXPECT_GT(picture.countOf(colours.*c.text), 5) << "text of the " << c.what << " row";
  }
}

TEST_F(TrackDrawingTest, LongTextEndsInsideItsCellAndZeroKbpsIsEmpty) {
  std::vector<TrackRecord> records = {track("A", std::string(99, 'W').c_str()), track("B", "Short")};
  records[0].bitrateKbps = 0;
  records[1].bitrateKbps = 192;
  open(records);
  const RowPicture cut(dialog->hwnd(), list, 0, 0);
  EXPECT_GT(cut.inkBetween(20, 270, colours.listBackground), 50);
  EXPECT_EQ(cut.inkBetween(272, 374, colours.listBackground), 0) << "nothing spills into the empty Genre cell";
  EXPECT_EQ(cut.inkBetween(374, 424, colours.listBackground), 0) << "0 kbps is an empty cell";
  const RowPicture shown(dialog->hwnd(), list, 1, 0);
  EXPECT_GT(shown.inkBetween(374, 424, colours.listBackground), 5);

  // A wider Track column is drawn wider at once.
  ListView_SetColumnWidth(list, 1, 600);
  const RowPicture wide(dialog->hwnd(), list, 0, 0);
  EXPECT_GT(wide.inkBetween(280, 600, colours.listBackground), 50);
}

// Relative luminance contrast of two colours, 1 (none) to 21 (black on white).
double contrast(COLORREF a, COLORREF b) {
  auto luminance = [](COLORREF c) {
    auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
  };
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(EditorDialogTest, TheSearchTextStandsOutFromItsBox) {
  open({track("A", "1")});
  type("Harbour");
  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  const testing::WindowPicture picture(edit);
  ASSERT_GT(picture.width(), 20);
  const COLORREF background = picture.pixel(picture.width() - 2, picture.height() / 2);
  double best = 1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width() / 2; ++x) best = std::max(best, contrast(background, picture.pixel(x, y)));
  EXPECT_GE(best, 7.0) << "the typed text is plainly readable";
}

TEST_F(EditorDialogTest, TheVolumeWedgeIsLitUpToTheLevelAndNoFurther) {
  open({});
  auto drawnAt = [&](int volume) {
    commonSet().OvVolume.setNumber(volume);
    timerTick();
    return testing::WindowPicture(dialog->hwnd());
  };
  const testing::WindowPicture full = drawnAt(100), none = drawnAt(0);
  // A click at 531 sets 50; the fill must end there.
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(531, 20));
  ::SendMessageA(dialog->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(531, 20));
  ASSERT_EQ(commonSet().OvVolume.number(), 50);
  const testing::WindowPicture half(dialog->hwnd());
  const int y = kSliderTop + 14;  // the wedge's broad lower part
  int litDiffers = 0, unlitDiffers = 0;
  for (int x = kVolumeWedgeLeft + 8; x < 526; ++x) {
    EXPECT_EQ(half.pixel(x, y), full.pixel(x, y)) << "lit left of the level at " << x;
    litDiffers += full.pixel(x, y) != none.pixel(x, y);
  }
  for (int x = 537; x < kVolumeWedgeLeft + 71; ++x) {
    EXPECT_EQ(half.pixel(x, y), none.pixel(x, y)) << "unlit right of the level at " << x;
    unlitDiffers += full.pixel(x, y) != none.pixel(x, y);
  }
  EXPECT_GT(litDiffers, 10) << "the lit wedge looks unlike the unlit one";
  EXPECT_GT(unlitDiffers, 10);
  // Nothing of the wedge is drawn under the buttons right of it.
  for (int x = kVolumeWedgeLeft + 78; x < kVolumeWedgeLeft + 84; ++x)
    EXPECT_EQ(full.pixel(x, y), none.pixel(x, y)) << x;
}

TEST_F(EditorDialogTest, IconButtonsAndSlidersTellWhatTheyDoBelowThePointer) {
  open({});
  ::SetForegroundWindow(dialog->hwnd());
  struct Case { POINT at; const char* text; } cases[] = {
      {{345, 43}, "Selected Tracks Menu"},
      {{405, 43}, "Music Collection Menu"},
      {{465, 43}, "Add a Folder of Music Files"},
      {{488, 43}, "Other Ways of Adding Music"},
      {{(kPositionSliderLeft + kPositionSliderRight) / 2, kSliderTop + 4}, "Position in the Playing Track"},
      {{kVolumeWedgeLeft + 60, kSliderTop + 8}, "Volume"},
  };
  for (const auto& c : cases) {
    POINT screen = c.at;
    ::ClientToScreen(dialog->hwnd(), &screen);
    ::SetCursorPos(screen.x, screen.y);
    HWND popup = nullptr;
    std::string text;
    testing::pumpUntil([&] {
      popup = ::FindWindowA("TTWindow", nullptr);
      char buffer[200] = "";
      if (popup != nullptr && ::IsWindowVisible(popup)) ::GetWindowTextA(popup, buffer, sizeof(buffer));
      text = buffer;
      return text.rfind(c.text, 0) == 0;
    }, std::chrono::seconds(4));
    EXPECT_EQ(text.rfind(c.text, 0), 0u) << "over " << c.at.x << "," << c.at.y << " shows '" << text << "'";
    RECT shown{};
    if (popup != nullptr) ::GetWindowRect(popup, &shown);
    EXPECT_GT(shown.top, screen.y) << c.text << ": below the pointer, not over the row above";
    ::SetCursorPos(1590, 1190);
    testing::pumpUntil([&] { return popup == nullptr || !::IsWindowVisible(popup); }, std::chrono::seconds(2));
  }
}

TEST_F(EditorDialogTest, TheSortedColumnsHeaderCarriesTheSortMark) {
  open({track("B", "b"), track("A", "a")});
  HWND header = ListView_GetHeader(list);
  auto cellOf = [&](int index) {
    RECT cell{};
    Header_GetItemRect(header, index, &cell);
    return cell;
  };
  // Pixels that differ between two pictures at the right end of a header cell.
  auto differing = [&](const testing::WindowPicture& a, const testing::WindowPicture& b, int index) {
    const RECT cell = cellOf(index);
    int n = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.right - 16; x < cell.right - 2; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  };
  auto inkAtRightEnd = [&](const testing::WindowPicture& p, int index) {
    const RECT cell = cellOf(index);
    const COLORREF ground = p.pixel(cell.right - 20, cell.top + 2);
    int n = 0;
    for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
      for (int x = cell.right - 16; x < cell.right - 3; ++x) n += p.pixel(x, y) != ground;
    return n;
  };
  const testing::WindowPicture byArtist(header);
  EXPECT_GT(inkAtRightEnd(byArtist, 3), 6) << "sorted by artist from the start";
  EXPECT_EQ(inkAtRightEnd(byArtist, 4), 0);
  clickHeader(4);
  const testing::WindowPicture up(header);
  EXPECT_EQ(inkAtRightEnd(up, 3), 0) << "the mark left the artist column";
  EXPECT_GT(inkAtRightEnd(up, 4), 6);
  clickHeader(4);
  const testing::WindowPicture down(header);
  EXPECT_GT(inkAtRightEnd(down, 4), 6);
  EXPECT_GT(differing(up, down, 4), 4) << "the mark turns over for Z to A";
}

TEST_F(EditorDialogTest, TheDefaultLayoutShowsItsHeadersAndValuesAndARestoredWindowHoldsAUsefulList) {
  for (int column = 0; column < kColumnCount; ++column) settings::deleteValue(("MMC-ColumnW" + std::to_string(column)).c_str());
  TrackRecord typical = track("The Wayfarers", "Harbour Lights", "Lanterns at Low Tide", 12);
  typical.lengthMs = 754000;
  typical.fileSize = 98765432;
  typical.dateAdded = 0x01DB5B8A5C000000ull;  // a Wednesday in September
  open({typical});
  HWND header = ListView_GetHeader(list);
  HDC dc = ::GetDC(list);
  auto textWidth = [dc](HFONT font, const std::string& text) {
    ScopedSelectObject use(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const auto headerFont = reinterpret_cast<HFONT>(::SendMessageA(header, WM_GETFONT, 0, 0));
  const auto listFont = reinterpret_cast<HFONT>(::SendMessageA(list, WM_GETFONT, 0, 0));
  const std::vector<int> shown = dialog->displayedColumns();
  for (std::size_t index = 0; index < shown.size(); ++index) {
    const int width = ListView_GetColumnWidth(list, static_cast<int>(index));
    const int column = shown[index];
    // The header's text, its margins and the sort mark.
    if (*columnInfo(column).header != '\0') {
      EXPECT_LE(textWidth(headerFont, columnInfo(column).header) + 12 + 16, width) << columnInfo(column).header;
    }
    const std::string value = column == kColumnDateAdded ? dateAddedText(typical.dateAdded)
                              : column == kColumnState || column == kColumnPreference || column == kColumnVolumeBoost
                                  ? std::string()
                                  : cellText(column, TrackEntry{typical, {}}, &dialog->collection().genres());
    EXPECT_LE(textWidth(listFont, value) + 4, width) << columnInfo(column).header << ": " << value;
  }
  ::ReleaseDC(list, dc);

  // Maximised at first; restored, it keeps a large part of the screen.
  EXPECT_TRUE(::IsZoomed(dialog->hwnd()));
  ::ShowWindow(dialog->hwnd(), SW_RESTORE);
  RECT window{};
  ::GetWindowRect(dialog->hwnd(), &window);
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GE(window.right - window.left, (work.right - work.left) * 3 / 5);
  EXPECT_GE(window.bottom - window.top, (work.bottom - work.top) * 3 / 5);
  EXPECT_GE(window.left, work.left);
  EXPECT_LE(window.right, work.right);
  EXPECT_GE(ListView_GetCountPerPage(list), 20);
}

TEST_F(EditorDialogTest, ThePanelShowsAStopOrAPauseAtTheNextTickAndSpansTheWindow) {
  TrackRecord playing = track("Band", "Song");
  commonSet().OvTrackPlaying.set(&playing);
  open({});
  ASSERT_FALSE(dialog->playPanel().rows().empty());
  EXPECT_EQ(dialog->playPanel().lineText(0), "Playing 'Band - Song'");
  commonSet().evtOvPause.set();
  timerTick();
  EXPECT_EQ(dialog->playPanel().lineText(0), "Paused 'Band - Song'");
  commonSet().evtOvPause.reset();
  EXPECT_EQ(dialog->playPanel().lineText(0), "Playing 'Band - Song'");
  // The player ends the track without counting it as a change of the queue.
  const TrackRecord none{};
  commonSet().OvTrackPlaying.set(&none);
  timerTick();
  ASSERT_FALSE(dialog->playPanel().rows().empty());
  EXPECT_EQ(dialog->playPanel().rows()[0].kind, QueueRowKind::kNotPlaying);
  EXPECT_EQ(dialog->playPanel().lineText(0), "Not Playing");

  RECT queue{}, tracks{};
  ::GetWindowRect(dialog->queueList(), &queue);
  ::GetWindowRect(list, &tracks);
  EXPECT_EQ(queue.right - queue.left, tracks.right - tracks.left) << "the panel's list spans the window";
  RECT queueClient{};
  ::GetClientRect(dialog->queueList(), &queueClient);
  EXPECT_GE(ListView_GetColumnWidth(dialog->queueList(), 0), queueClient.right);
}

// The band's skinned buttons by the bar's id, in the window's client coordinates.
std::map<int, std::pair<const BitmapButton*, RECT>> bandButtons(EditorDialog& dialog) {
  std::map<int, std::pair<const BitmapButton*, RECT>> found;
  for (const BitmapButton* button : dialog.buttons().all()) found[button->id()] = {button, button->rect()};
  return found;
}

// The box around the pixels of one colour inside an area of a picture (empty when none).
RECT inkBox(const testing::WindowPicture& picture, RECT area, COLORREF ink) {
  RECT box{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (picture.pixel(x, y) != ink) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box;
}

// Columns of one picture row where two pictures differ: the first and one past the last.
std::pair<int, int> differingSpan(const testing::WindowPicture& a, const testing::WindowPicture& b, int y, int from, int to) {
  int first = -1, last = -1;
  for (int x = from; x < to; ++x) {
    if (a.pixel(x, y) == b.pixel(x, y)) continue;
    if (first < 0) first = x;
    last = x + 1;
  }
  return {first, last};
}

TEST_F(EditorDialogTest, At144DpiTheBandAndPlayPanelStandOneAndAHalfTimesAsLargeAndNothingOverlaps) {
  open({track("A", "1")});
  HWND window = dialog->hwnd();
  ::ShowWindow(window, SW_RESTORE);
  ::SetWindowPos(window, nullptr, 10, 10, 1400, 800, SWP_NOZORDER | SWP_NOACTIVATE);
  const auto sendDpi = [&](int dpi) {
    RECT suggested{};
    ::GetWindowRect(window, &suggested);
    ::SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  };
  const EditorColours colours = readEditorColours();
  const RECT labelColumn96{0, 0, 86, kBandHeight};  // left of the first button: the two labels only
  const auto at96 = bandButtons(*dialog);
  ASSERT_GE(at96.size(), 15u);
  const RECT labels96 = inkBox(testing::WindowPicture(window), labelColumn96, colours.statusFace);
  ASSERT_LT(labels96.left, labels96.right) << "the labels are drawn in their face colour";
  auto volumeSpan = [&](int dpi) {
    auto drawnAt = [&](int volume) {
      commonSet().OvVolume.setNumber(volume);
      timerTick();
      return testing::WindowPicture(window);
    };
    const testing::WindowPicture full = drawnAt(100), none = drawnAt(0);
    const int y = scaleToDpi(kSliderTop + 14, dpi);
    return differingSpan(full, none, y, scaleToDpi(kVolumeWedgeLeft, dpi), scaleToDpi(kVolumeWedgeLeft + 90, dpi));
  };
  const auto wedge96 = volumeSpan(96);

  sendDpi(144);
  EXPECT_EQ(dialog->dpi(), 144);
  RECT client{};
  ::GetClientRect(window, &client);
  const auto at144 = bandButtons(*dialog);
  ASSERT_EQ(at144.size(), at96.size());
  const BitmapButton* lock = std::prev(at144.end())->second.first;  // the last one made
  const testing::WindowPicture shown144(window);
  for (const auto& [id, placed] : at144) {
    const auto& [button, r] = placed;
    const RECT& before = at96.at(id).second;
    SCOPED_TRACE(::testing::Message() << "button " << id << " at " << before.left << "," << before.top);
    EXPECT_EQ(r.right - r.left, scaleToDpi(before.right - before.left, 144));
    EXPECT_EQ(r.bottom - r.top, scaleToDpi(before.bottom - before.top, 144));
    EXPECT_EQ(r.top, scaleToDpi(before.top, 144));
    if (button != lock) {
      EXPECT_EQ(r.left, scaleToDpi(before.left, 144));
    }
    EXPECT_GE(r.left, 0);
    EXPECT_LE(r.right, client.right);
    EXPECT_LE(r.bottom, scaleToDpi(kBandHeight, 144)) << "inside the band";
    for (const auto& [other, o] : at144) {
      RECT overlap{};
      if (other != id) {
        EXPECT_FALSE(::IntersectRect(&overlap, &r, &o.second)) << "overlaps button " << other;
      }
    }
    // Its picture is its skin picture scaled, not a blank face.
    std::set<COLORREF> colors;
    for (int y = r.top; y < r.bottom; y += 2)
      for (int x = r.left; x < r.right; x += 2) colors.insert(shown144.pixel(x, y));
    EXPECT_GT(colors.size(), 2u);
  }
  EXPECT_EQ(lock->rect().left, client.right - 45) << "the lock keeps to the band's right end";

  RECT list{};
  ::GetWindowRect(dialog->trackList(), &list);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&list), 2);
  EXPECT_EQ(list.top, scaleToDpi(kBandHeight, 144)) << "the list starts below the taller band";

  // The labels' text is drawn half as large again, inside its frame and clear of the buttons.
  const RECT labelColumn144{0, 0, scaleToDpi(86, 144), scaleToDpi(kBandHeight, 144)};
  const RECT labels144 = inkBox(testing::WindowPicture(window), labelColumn144, colours.statusFace);
  EXPECT_NEAR(labels144.bottom - labels144.top, (labels96.bottom - labels96.top) * 3 / 2, 3);
  EXPECT_NEAR(labels144.right - labels144.left, (labels96.right - labels96.left) * 3 / 2, 4);
  EXPECT_GE(labels144.left, scaleToDpi(6, 144));
  EXPECT_LE(labels144.right, at144.begin()->second.second.left) << "the labels end before the first button";

  // The volume wedge is drawn, and clicked, at its scaled place.
  const auto wedge144 = volumeSpan(144);
  EXPECT_NEAR(wedge144.first, scaleToDpi(wedge96.first, 144), 2);
  EXPECT_NEAR(wedge144.second - wedge144.first, (wedge96.second - wedge96.first) * 3 / 2, 3);
  const LPARAM half = MAKELPARAM(scaleToDpi(531, 144), scaleToDpi(20, 144));
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, half);
  ::SendMessageA(window, WM_LBUTTONUP, 0, half);
  EXPECT_EQ(commonSet().OvVolume.number(), 50);
  testing::WindowPicture(window).saveBmp(install.path() + "\\editor-144dpi.bmp");

  // Back at 96 DPI every button stands where it first stood.
  sendDpi(96);
  for (const auto& [id, placed] : bandButtons(*dialog)) {
    if (placed.first == lock) continue;
    EXPECT_TRUE(::EqualRect(&placed.second, &at96.at(id).second)) << "button " << id;
  }
}

// The best contrast of any pixel in an area against the ground colour.
double bestContrast(const testing::WindowPicture& picture, RECT area, COLORREF ground) {
  double best = 1;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) best = std::max(best, contrast(ground, picture.pixel(x, y)));
  return best;
}

TEST_F(EditorDialogTest, WithoutASkinTheBandTheListAndThePanelAreDrawnInReadableColours) {
  const testing::TempFolder bare;  // an install folder with no skin in it
  const testing::CleanSettings unskinned{bare.path()};
  paths::PathBuffer path;
  paths::collectionFile(path);  // the collection stands in the install folder
  collectionPath = path;
  TrackRecord playing = track("Band", "Song");
  commonSet().OvTrackPlaying.set(&playing);
  open({track("Artist", "Title")});
  RECT client{};
  ::GetClientRect(dialog->hwnd(), &client);

  const testing::WindowPicture band(dialog->hwnd());
  const COLORREF bandGround = band.pixel(60, 5);
  EXPECT_GE(bestContrast(band, RECT{6, 12, 86, 30}, bandGround), 4.5) << "\"Play Control\"";
  EXPECT_GE(bestContrast(band, RECT{client.right - 400, 40, client.right - 33, 58}, bandGround), 4.5)
      << "the status text";

  // The list's own picture leaves its owner-drawn rows out: the row as the window draws it.
  const RowPicture row(dialog->hwnd(), list, 0, 0);
  int artistLeft = 0, artistRight = 0;  // the artist's cell: text only, no icon
  const std::vector<int> shown = dialog->displayedColumns();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int width = ListView_GetColumnWidth(list, static_cast<int>(i));
    if (shown[i] == kColumnArtist) {
      artistRight = artistLeft + width;
      break;
    }
    artistLeft += width;
  }
  ASSERT_GT(artistRight, artistLeft);
  const COLORREF rowGround = row.pixel(artistRight - 2, 1);
  double best = 1;
  for (int y = 0; y < 14; ++y)
    for (int x = artistLeft; x < artistRight; ++x) {
      if (row.pixel(x, y) != CLR_INVALID) best = std::max(best, contrast(rowGround, row.pixel(x, y)));
    }
  EXPECT_GE(best, 4.5) << "a track's row";
  HWND queue = dialog->queueList();
  ASSERT_GT(ListView_GetItemCount(queue), 0);
  const testing::WindowPicture panel(queue);
  RECT line{};
  ListView_GetItemRect(queue, 0, &line, LVIR_BOUNDS);
  EXPECT_GE(bestContrast(panel, RECT{line.left, line.top, line.left + 300, line.bottom}, panel.pixel(line.left + 2, line.top)),
            4.5) << "the play panel's line";
}

// Average brightness of a window's picture over a rectangle, sampled every fourth pixel.
int brightness(HWND window, RECT r) {
  const testing::WindowPicture picture(window);
  long long sum = 0, n = 0;
  for (int y = r.top; y < r.bottom; y += 4) {
    for (int x = r.left; x < r.right; x += 4) {
      const COLORREF c = picture.pixel(x, y);
      sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
      ++n;
    }
  }
  return n == 0 ? 0 : static_cast<int>(sum / n);
}

TEST_F(EditorDialogTest, ASkinSwitchReloadsTheRunningEditorsBandAndButtons) {
  NamedEvent newSkin;
  ASSERT_TRUE(newSkin.create("evtOvNewSkin"));
  newSkin.reset();
  open({track("Artist", "Title")});
  const RECT band{320, 0, 560, kBandHeight};
  const BitmapButton* findNext = dialog->buttons().buttonAt(POINT{262, 42});
  ASSERT_NE(findNext, nullptr) << "the Find Next button stands there";
  const RECT face = findNext->rect();
  const int darkBand = brightness(dialog->hwnd(), band), darkButton = brightness(dialog->hwnd(), face);

  settings::writeText("Daylight", "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
  timerTick();
  EXPECT_EQ(brightness(dialog->hwnd(), band), darkBand) << "a name written without the event changes nothing";
  newSkin.set();
  timerTick();
  EXPECT_GT(brightness(dialog->hwnd(), band), darkBand + 150) << "the light band of the second skin";
  EXPECT_GT(brightness(dialog->hwnd(), face), darkButton + 150) << "its button faces too";
  const COLORREF listGround = ListView_GetBkColor(list);
  EXPECT_GT(GetRValue(listGround) + GetGValue(listGround) + GetBValue(listGround), 600) << "and the list's ground";
  newSkin.reset();
}

}  // namespace
}  // namespace orvane
