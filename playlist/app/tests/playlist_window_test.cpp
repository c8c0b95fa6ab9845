#include "playlist/app/playlist_window.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/file_dialogs.h"
#include "foundation/named_event.h"
#include "foundation/portable/text.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "playlist/app/playlist_app.h"
#include "playlist/playlist_files.h"
#include "skin/bitmap_button.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }
// The middle of visible row r of the list (rows of 14 pixels from the list's top).
int rowY(int r) { return PlaylistWindow::kListArea.top + 14 * r + 7; }
constexpr int kRowX = 120;

std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::string> titles(PlaylistModel& list) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) out.emplace_back(list.at(i).titleText());
  return out;
}

// A real drop: the shell's DROPFILES block, which the window frees with DragFinish.
HGLOBAL dropOf(const std::vector<std::string>& files) {
  std::size_t chars = 1;
  for (const auto& f : files) chars += f.size() + 1;
  HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + chars);
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  char* next = reinterpret_cast<char*>(drop + 1);
  for (const auto& f : files) {
    std::memcpy(next, f.c_str(), f.size() + 1);
    next += f.size() + 1;
  }
  ::GlobalUnlock(memory);
  return memory;
}

// An install folder of its own with the built skins and codec plug-ins, so no real player runs.
class PlaylistWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    TrackRecord empty{};
    commonSet().OvTrackShouldPlay.set(&empty);
    resetPlayNowClock();
    commonSet().evtOvAMPRunning.reset();
    commonSet().evtOvClose.reset();
    ASSERT_TRUE(window.open(::GetModuleHandleA(nullptr), 50, 50));
    window.onClose = [this](PlaylistClose why) { closes.push_back(why); };
    window.onPlayFile = [this](const std::string& path) { played.push_back(path); };
    window.onEnqueueFile = [this](const std::string& path) { queued.push_back(path); };
    ::ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
    ::SetCursorPos(1500, 1100);  // away, so only the messages sent here count
  }
  void TearDown() override { useSystemFileDialogs(); }

  void fill(const std::vector<std::pair<std::string, std::uint32_t>>& rows) {
    window.playlist().clear();
    for (const auto& [title, ms] : rows) window.playlist().append(makePlaylistEntry(folder.file(title + ".mp3"), title, ms));
    window.rebuild();
  }
  void click(int x, int y) {
    ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
    ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(x, y));
  }
  std::string playlistFileText(const std::string& path) { return text(testing::readFileBytes(path)); }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  testing::TempFolder folder;
  PlaylistWindow window;
  std::vector<PlaylistClose> closes;
  std::vector<std::string> played, queued;
};

TEST_F(PlaylistWindowTest, EveryButtonSitsAtItsPlaceWithItsTooltip) {
  struct Expected {
    int x, y;
    const char* tooltip;
  } buttons[] = {
      {382, 10, ""},
      {312, 13, "Add Tracks to Playlist"},
      {384, 32, "Moves Selected Track up One Position"},
      {384, 50, "Moves Selected Track Down One Position"},
      {25, 300, "Saves Playlist"},
      {87, 300, "Loads Playlist"},
      {149, 300, "Create a New Playlist"},
      {211, 300, "En-Queues Playlist"},
      {273, 300, "Plays Playlist"},
  };
  for (const Expected& b : buttons) {
    BitmapButton* button = window.buttons().buttonAt({b.x + 2, b.y + 2});
    ASSERT_NE(button, nullptr) << b.tooltip;
    const RECT place = button->rect();
    EXPECT_EQ(place.left, b.x) << b.tooltip;
    EXPECT_EQ(place.top, b.y) << b.tooltip;
    EXPECT_EQ(button->tooltip(), b.tooltip);
  }
  char className[64] = {};
  ::GetClassNameA(window.hwnd(), className, sizeof className);
  EXPECT_STREQ(className, "OvPlaylist");
  EXPECT_NE(::GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

TEST_F(PlaylistWindowTest, RowsAndTheTotalLineSwitchToHoursAtExactlyOneHour) {
  fill({{"Art - One", 3599999}});
  EXPECT_EQ(window.list().rowText(0), " 1.  Art - One   [59:59]");
  EXPECT_EQ(window.totalLine(), "1 Tracks    Total Length 59:59");
  fill({{"Art - One", 3599999}, {"Two", 1}});
  EXPECT_EQ(window.totalLine(), "2 Tracks    Total Length 1:00:00");
  EXPECT_EQ(window.list().selectedIndex(), 1) << "a rebuild selects the last row";

  // The total is drawn in the first colour, right-aligned to end at x = 360, from y = 280.
  testing::WindowPicture picture(window.hwnd());
  int rightmost = -1, topmost = 1000;
  for (int y = 276; y < 298; ++y)
    for (int x = 200; x < 380; ++x)
      if (picture.pixel(x, y) == window.colours().listText) rightmost = std::max(rightmost, x), topmost = std::min(topmost, y);
  EXPECT_GT(rightmost, 340);
  EXPECT_LE(rightmost, 360);
  EXPECT_GE(topmost, 280);
}

TEST_F(PlaylistWindowTest, TheNameIsDrawnOverItsShadow) {
  window.playlist().setCurrentPlaylistPath("C:\\Lists\\Road.m3u");
  window.rebuild();
  EXPECT_EQ(window.shownName(), "Road");
  testing::WindowPicture picture(window.hwnd());
  int name = 0, shadow = 0;
  for (int y = 14; y < 34; ++y)
    for (int x = 136; x < 200; ++x) {
      name += picture.pixel(x, y) == window.colours().name;
      shadow += picture.pixel(x, y) == window.colours().nameShadow && picture.pixel(x - 1, y - 1) == window.colours().name;
    }
  EXPECT_GT(name, 20);
  EXPECT_GT(shadow, 5) << "the shadow shows one pixel right and down of the name";
  window.playlist().setCurrentPlaylistPath("");
  EXPECT_EQ(window.shownName(), "[Untitled]");
}

TEST_F(PlaylistWindowTest, ASkinSwitchReloadsTheOpenWindow) {
  NamedEvent newSkin;
  ASSERT_TRUE(newSkin.create("evtOvNewSkin"));
  newSkin.reset();
  const ColourValue darkText = window.colours().listText;
  const COLORREF darkWell = testing::WindowPicture(window.hwnd()).pixel(200, 150);
  orvane::settings::writeText("Daylight", "[SetActive]", HKEY_CURRENT_USER, orvane::settings::kSkinKey);
  newSkin.set();
  window.onTimerTick(false);
  EXPECT_NE(window.colours().listText, darkText) << "the list's text colour of the new skin";
  const COLORREF lightWell = testing::WindowPicture(window.hwnd()).pixel(200, 150);
  EXPECT_GT(GetRValue(lightWell) + GetGValue(lightWell) + GetBValue(lightWell),
            GetRValue(darkWell) + GetGValue(darkWell) + GetBValue(darkWell) + 300)
      << "the list well of the light backdrop";
  newSkin.reset();
}

TEST_F(PlaylistWindowTest, DroppingTwoFilesThenAPlaylistEndsWithThePlaylistAlone) {
  const std::string pls = folder.file("list.PLS");
  ASSERT_TRUE(testing::writeFileBytes(pls, "[playlist]\r\nFile1=x.mp3\r\nTitle1=X\r\nLength1=61\r\n", 45));
  ::SendMessageA(window.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(dropOf({folder.file("Tallow Bay - Lanterns.xyz")})), 0);
  ASSERT_EQ(window.playlist().size(), 1u);
  EXPECT_EQ(window.playlist().at(0).titleText(), "Tallow Bay - Lanterns") << "the codec host's name rule";

  ::SendMessageA(window.hwnd(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(dropOf({folder.file("b.xyz"), folder.file("c.xyz"), pls, folder.file("late.xyz")})), 0);
  ASSERT_EQ(window.playlist().size(), 1u) << "the playlist replaces the list; files after it are ignored";
  EXPECT_EQ(window.playlist().at(0).pathText(), folder.file("x.mp3"));
  EXPECT_EQ(window.playlist().at(0).lengthMs, 61000u);
  EXPECT_EQ(window.playlist().currentPlaylistPath(), pls);
  EXPECT_EQ(window.list().rowText(0), " 1.  X   [1:01]");

  // The untitled list the drop replaced was saved to the default playlist first, with the files
  // dropped before the playlist.
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  const std::string saved = playlistFileText(defaultFile);
  EXPECT_NE(saved.find("Tallow Bay - Lanterns"), std::string::npos) << saved;
  EXPECT_NE(saved.find("c.xyz"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("late.xyz"), std::string::npos) << saved;
}

TEST_F(PlaylistWindowTest, ByTrackPutsTitlesWithoutADashFirst) {
  fill({{"B - two", 0}, {"plain", 0}, {"A - one", 0}, {"other", 0}});
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_SORT_BY_TRACK, 0);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"plain", "other", "A - one", "B - two"}));
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_SORT_BY_ARTIST, 0);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"A - one", "B - two", "other", "plain"}));
  EXPECT_EQ(window.list().rowText(0), " 1.  A - one   [0:00]");
}

TEST_F(PlaylistWindowTest, RemovingKeepsTheIndexOrSelectsTheNewLast) {
  fill({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_REMOVE, 0);  // the last, selected by the rebuild
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(window.list().selectedIndex(), 2);
  click(kRowX, rowY(1));
  EXPECT_EQ(window.list().selectedIndex(), 1);
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_REMOVE, 0);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(window.list().selectedIndex(), 1) << "the entry that moved into its place";
}

TEST_F(PlaylistWindowTest, TwoReleasesOnOneRowPlayItAndTheMenuPlaysAndQueuesTheSelection) {
  fill({{"a", 0}, {"b", 0}, {"c", 0}});
  click(kRowX, rowY(0));
  EXPECT_TRUE(played.empty()) << "one release only selects";
  click(kRowX, rowY(1));
  EXPECT_TRUE(played.empty()) << "a release on another row starts again";
  click(kRowX, rowY(1));
  EXPECT_EQ(played, std::vector<std::string>{folder.file("b.mp3")});
  ::SendMessageA(window.hwnd(), WM_COMMAND, CMD_ENQUEUE, 0);
  EXPECT_EQ(queued, std::vector<std::string>{folder.file("b.mp3")});
  // The move buttons follow the selection.
  click(384 + 4, 32 + 4);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(window.list().selectedIndex(), 0);
  click(384 + 4, 50 + 4);
  click(384 + 4, 50 + 4);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(PlaylistWindowTest, APressOnTheBackdropMovesTheWindowAndOneOnTheListDoesNot) {
  fill({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}});
  auto drag = [&](int x, int y) {
    RECT from{};
    ::GetWindowRect(window.hwnd(), &from);
    ::SetCursorPos(from.left + x, from.top + y);
    ::SendMessageA(window.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
    ::SetCursorPos(from.left + x + 40, from.top + y + 25);
    ::SendMessageA(window.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, at(x + 40, y + 25));
    ::SendMessageA(window.hwnd(), WM_LBUTTONUP, 0, at(x + 40, y + 25));
    RECT to{};
    ::GetWindowRect(window.hwnd(), &to);
    return POINT{to.left - from.left, to.top - from.top};
  };
  POINT moved = drag(kRowX, rowY(0));
  EXPECT_EQ(moved.x, 0) << "a press on the list moves nothing";
  EXPECT_EQ(moved.y, 0);
  EXPECT_EQ(window.list().selectedIndex(), 2) << "the release selects the row under it";
  moved = drag(15, 150);
  EXPECT_EQ(moved.x, 40) << "the window follows the pointer";
  EXPECT_EQ(moved.y, 25);
  EXPECT_EQ(::GetCapture(), nullptr) << "the release ends the move";
}

TEST_F(PlaylistWindowTest, TheWheelScrollsOneRowPerNotchRoundedUp) {
  std::vector<std::pair<std::string, std::uint32_t>> rows;
  for (int i = 0; i < 40; ++i) rows.emplace_back("t" + std::to_string(i), 0);
  fill(rows);
  const int last = window.list().firstVisibleRow();
  EXPECT_GT(last, 0) << "the last row, selected, is scrolled into view";
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 121), at(0, 0));
  EXPECT_EQ(window.list().firstVisibleRow(), last - 2);
  ::SendMessageA(window.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), at(0, 0));
  EXPECT_EQ(window.list().firstVisibleRow(), last - 1);
}

TEST_F(PlaylistWindowTest, SaveAsSuggestsANameAndAddsTheChosenFiltersExtension) {
  fill({{"Tallow Bay - Lanterns", 1000}});
  FileDialogRequest seen;
  fileDialogs().saveFile = [&](const FileDialogRequest& request) {
    seen = request;
    if (request.chosenFilter) *request.chosenFilter = 2;
    return folder.file("Chosen");
  };
  click(25 + 4, 300 + 4);
  EXPECT_EQ(seen.title, "Save Playlist");
  EXPECT_EQ(seen.initialName, "Tallow Bay") << "artist of the first entry (no album)";
  EXPECT_TRUE(seen.overwritePrompt);
  EXPECT_EQ(window.playlist().currentPlaylistPath(), folder.file("Chosen.pls"));
  EXPECT_EQ(playlistFileText(folder.file("Chosen.pls")),
            "[playlist]\r\nFile1=Tallow Bay - Lanterns.mp3\r\nTitle1=Tallow Bay - Lanterns\r\nLength1=1\r\n"
            "NumberOfEntries=1\r\nVersion=2\r\n");
  EXPECT_EQ(settings::readText("LastAccessedFolder"), folder.path());

  // A titled list starts in its own folder with its own name and filter.
  fileDialogs().saveFile = [&](const FileDialogRequest& request) {
    seen = request;
    return std::string();
  };
  click(25 + 4, 300 + 4);
  EXPECT_EQ(seen.initialFolder, folder.path());
  EXPECT_EQ(seen.initialName, "Chosen");
  EXPECT_EQ(seen.filterIndex, 2);
  EXPECT_EQ(window.playlist().currentPlaylistPath(), folder.file("Chosen.pls")) << "cancel changes nothing";
}

TEST_F(PlaylistWindowTest, LoadSavesTheUntitledListFirstAndAddTracksAddsInDialogOrder) {
  const std::string m3u = folder.file("other.m3u");
  ASSERT_TRUE(testing::writeFileBytes(m3u, "#EXTM3U\r\nsong.mp3\r\n", 19));
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    EXPECT_EQ(request.title, "Select Music File(s)");
    EXPECT_TRUE(request.multiSelect);
    EXPECT_EQ(request.filter.rfind("Music Files", 0), 0u);
    return std::vector<std::string>{folder.file("Z - last.xyz"), folder.file("A - first.xyz")};
  };
  click(312 + 4, 13 + 4);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"Z - last", "A - first"}));

  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    EXPECT_EQ(request.title, "Load Playlist");
    EXPECT_TRUE(request.fileMustExist);
    return std::vector<std::string>{m3u};
  };
  click(87 + 4, 300 + 4);
  EXPECT_EQ(titles(window.playlist()), std::vector<std::string>{"song"});
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  EXPECT_NE(playlistFileText(defaultFile).find("A - first"), std::string::npos) << "the untitled list was kept";
  EXPECT_EQ(playlistFileText(m3u), "#EXTM3U\r\nsong.mp3\r\n") << "a list read and not changed is not written back";
}

TEST_F(PlaylistWindowTest, PassedFilesStartAnUntitledListAndOnlyTheEditorsTempFileIsDeleted) {
  settings::writeText("C:\\Lists\\Before.m3u", "PlaylistEditing");
  std::string records(3 * 260, '\0');
  const std::string names[] = {folder.file("3 - c.xyz"), folder.file("1 - a.xyz"), folder.file("2 - b.xyz")};
  for (int i = 0; i < 3; ++i) records.replace(i * 260, names[i].size(), names[i]);
  const std::string inTemp = folder.file("pass.tmp");
  ASSERT_TRUE(testing::writeFileBytes(inTemp, records.data(), records.size()));
  startPlaylist(window, "<passfiles>" + inTemp);
  EXPECT_EQ(titles(window.playlist()), (std::vector<std::string>{"3 - c", "1 - a", "2 - b"}));
  EXPECT_EQ(window.shownName(), "[Untitled]");
  EXPECT_EQ(settings::readText("PlaylistEditing"), "");
  EXPECT_EQ(::GetFileAttributesA(inTemp.c_str()), INVALID_FILE_ATTRIBUTES) << "the Editor's hand-over is deleted";

  char windowsFolder[MAX_PATH] = {};
  ::GetWindowsDirectoryA(windowsFolder, MAX_PATH);
  const std::string outside = std::string(windowsFolder) + "\\orvane-passfiles-test.bin";
  ASSERT_TRUE(testing::writeFileBytes(outside, records.data(), 260));
  startPlaylist(window, "<passfiles>" + outside);
  EXPECT_EQ(window.playlist().size(), 1u);
  EXPECT_NE(::GetFileAttributesA(outside.c_str()), INVALID_FILE_ATTRIBUTES) << "a file elsewhere is left alone";
  ::DeleteFileA(outside.c_str());
  EXPECT_FALSE(liesInTempFolder(folder.path() + "..\\..\\..\\orvane-passfiles-test.bin"));

  startPlaylist(window, "<passfiles>" + folder.file("missing.tmp"));
  EXPECT_EQ(window.playlist().size(), 0u) << "a missing file gives an empty untitled list";
  EXPECT_EQ(window.shownName(), "[Untitled]");
}

// The real program: the command line, the place it opens at, and what each way of closing stores.
class PlaylistProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    commonSet().evtOvClose.reset();
    ASSERT_TRUE(::CopyFileA((testing::installDir() + "Playlist.exe").c_str(), install.file("Playlist.exe").c_str(), FALSE));
  }
  void TearDown() override {
    program.end();
    commonSet().evtOvClose.reset();
  }
  HWND startAndWait(const std::string& arguments = {}) {
    return program.startAndWait(install.file("Playlist.exe"), kPlaylistClass, arguments);
  }
  bool waitForExit() { return program.waitForExit(); }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  testing::TempFolder folder;
  testing::RunningProgram program;
};

TEST_F(PlaylistProgramTest, PassedFilesAreSavedToTheDefaultPlaylistWhenTheSuiteCloses) {
  settings::writeText("C:\\Lists\\Before.m3u", "PlaylistEditing");
  std::string records(3 * 260, '\0');
  const std::string names[] = {"D:\\Music\\Tallow Bay - Lanterns.xyz", "D:\\Music\\Plain.xyz", "D:\\Music\\Ash - Cove.xyz"};
  for (int i = 0; i < 3; ++i) records.replace(i * 260, names[i].size(), names[i]);
  const std::string passed = folder.file("pass.tmp");
  ASSERT_TRUE(testing::writeFileBytes(passed, records.data(), records.size()));
  HWND w = startAndWait("<passfiles>" + passed);
  ASSERT_NE(w, nullptr);
  char title[32] = {};
  ::GetWindowTextA(w, title, sizeof title);
  EXPECT_STREQ(title, "Playlist");
  const RECT place = testing::settledPlace(w);
  commonSet().evtOvClose.set();
  ASSERT_TRUE(waitForExit());

  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  EXPECT_EQ(text(testing::readFileBytes(defaultFile)),
            "#EXTM3U\r\n"
            "#EXTINF:0,Tallow Bay - Lanterns\r\nD:\\Music\\Tallow Bay - Lanterns.xyz\r\n"
            "#EXTINF:0,Plain\r\nD:\\Music\\Plain.xyz\r\n"
            "#EXTINF:0,Ash - Cove\r\nD:\\Music\\Ash - Cove.xyz\r\n");
  EXPECT_EQ(settings::readText("PlaylistEditing"), "");
  EXPECT_EQ(::GetFileAttributesA(passed.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(static_cast<int>(settings::readNumber("Vrx-Playlist-X")), place.left) << "the suite's close keeps the place";
  EXPECT_EQ(static_cast<int>(settings::readNumber("Vrx-Playlist-Y")), place.top);
}

TEST_F(PlaylistProgramTest, EditOpensAndKeepsTheNamedPlaylistAndEscapeForgetsThePlace) {
  const std::string list = folder.file("Road Trip.m3u");
  // Not the way this program writes an M3U: read, not changed, it must come back untouched.
  const std::string content = "#EXTM3U\n#EXTINF:61,A - B\nsong.mp3\n#a comment\n";
  ASSERT_TRUE(testing::writeFileBytes(list, content.data(), content.size()));
  settings::writeNumber(120, "Vrx-Playlist-X");
  settings::writeNumber(90, "Vrx-Playlist-Y");
  HWND w = startAndWait("<edit>" + list);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(settings::readText("PlaylistEditing"), list) << "stored first, so that this playlist is opened";
  RECT place = testing::settledPlace(w);
  EXPECT_EQ(place.left, 120);
  EXPECT_EQ(place.top, 90);
  ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(settings::readNumber("Vrx-Playlist-X"), 0u);
  EXPECT_EQ(settings::readText("PlaylistEditing"), list);
  EXPECT_EQ(text(testing::readFileBytes(list)), content);

  // With no stored place the window centres on the pointer; the close button is a user close too.
  ::SetCursorPos(700, 500);
  w = startAndWait();
  ASSERT_NE(w, nullptr);
  place = testing::settledPlace(w);
  EXPECT_EQ((place.left + place.right) / 2, 700);
  EXPECT_EQ((place.top + place.bottom) / 2, 500);
  ::PostMessageA(w, WM_CLOSE, 0, 0);
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(settings::readNumber("Vrx-Playlist-X"), 0u);
}

TEST_F(PlaylistProgramTest, StartRemovesTheStaleTemporaryFilesOfKilledSavesBesideItsPlaylists) {
  const std::string list = folder.file("Road Trip.m3u");
  ASSERT_TRUE(testing::writeFileBytes(list, "#EXTM3U\r\n", 9));
  paths::PathBuffer defaultFile;
  paths::playerPlaylistFile(defaultFile);
  const std::string defaultFolder = folderOfPath(defaultFile);
  testing::TempFolder elsewhere;
  struct Leftover {
    std::string path;
    bool stale;
    bool removed;
  };
  const Leftover leftovers[] = {
      {folder.file("ovs1A.tmp"), true, true},         // beside the playlist being edited
      {folder.file("ovs1B.tmp"), false, false},       // a save that may still be under way
      {defaultFolder + "ovs2C.tmp", true, true},      // beside the default playlist
      {elsewhere.file("ovs3D.tmp"), true, false},     // in a folder this program does not save into
  };
  for (const Leftover& l : leftovers) {
    ASSERT_TRUE(testing::writeFileBytes(l.path, "half a save", 11));
    if (l.stale) {
      ASSERT_TRUE(testing::setFileAge(l.path, std::chrono::hours(25)));
    }
  }
  HWND w = startAndWait("<edit>" + list);
  ASSERT_NE(w, nullptr);
  for (const Leftover& l : leftovers) {
    EXPECT_EQ(::GetFileAttributesA(l.path.c_str()) == INVALID_FILE_ATTRIBUTES, l.removed) << l.path;
    ::DeleteFileA(l.path.c_str());
  }
  testing::settledPlace(w);
  ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
  ASSERT_TRUE(waitForExit());
}

TEST_F(PlaylistProgramTest, EscapeWhileTheWindowSlidesInStillEndsTheProgram) {
  HWND w = startAndWait();
  ASSERT_NE(w, nullptr);
  ::PostMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);  // the slide takes a second
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(settings::readNumber("Vrx-Playlist-X"), 0u);
}

}  // namespace
}  // namespace orvane
