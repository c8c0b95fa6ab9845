// The real Editor.exe as a process: single instance, the "<selective>" and "<edittag>" runs and the
// stored place.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "editor/adding/tests/win32_test_host.h"
#include "foundation/portable/track_record.h"
#include "foundation/named_event.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

// The first visible window of the process whose title starts with prefix.
struct Found {
  DWORD process;
  const char* prefix;
  HWND window;
};

BOOL CALLBACK findWindowOf(HWND window, LPARAM data) {
  auto* found = reinterpret_cast<Found*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char title[300] = "";
  ::GetWindowTextA(window, title, sizeof(title));
  if (process == found->process && std::string(title).rfind(found->prefix, 0) == 0) {
    found->window = window;
    return FALSE;
  }
  return TRUE;
}

HWND windowOf(HANDLE process, const char* titlePrefix) {
  Found found{::GetProcessId(process), titlePrefix, nullptr};
  ::EnumWindows(&findWindowOf, reinterpret_cast<LPARAM>(&found));
  return found.window;
}

HWND editorWindow(HANDLE process) { return windowOf(process, "Orvane - Music Collection"); }

class EditorProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    setFocus.create("evtOvMMCSetFocus");
    setFocus.reset();
    commonSet().evtOvEditorRunning.reset();
    commonSet().evtOvClose.reset();
  }
  void TearDown() override {
    if (process) testing::endProcess(process);
    if (process) ::CloseHandle(process);
    commonSet().evtOvEditorRunning.reset();
  }

  // Starts the Editor and waits for its window.
  HWND start() {
    ::SetCursorPos(1590, 1190);
    process = testing::startProcess(editor);
    if (!process) return nullptr;
    HWND window = nullptr;
    testing::pumpUntil([&] { return (window = editorWindow(process)) != nullptr && ::IsWindowVisible(window); },
                       std::chrono::seconds(20));
    return window;
  }
  bool ended(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return testing::pumpUntil([&] { return ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }, limit);
  }
  void closeWindow(HWND window) {
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(ended());
    ::CloseHandle(process);
    process = nullptr;
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  const std::string editor = testing::besideThisProgram("Editor.exe");
  NamedEvent setFocus;
  HANDLE process = nullptr;
};

TEST_F(EditorProgramTest, SecondStartOnlySignalsTheRunningEditor) {
  commonSet().evtOvEditorRunning.set();  // as a running Editor leaves it
  EXPECT_EQ(testing::runToEnd(editor), 0);
  EXPECT_TRUE(setFocus.test());
  EXPECT_TRUE(commonSet().evtOvEditorRunning.test()) << "the running one still owns the flag";
  EXPECT_FALSE(settings::valueExists("MMC-Start")) << "no window was shown, nothing shut down";
}

TEST_F(EditorProgramTest, TagEditRunTouchesNoEventAndNoCollection) {
  testing::TempFolder music;
  const std::string spaced = music.file("Lantern Choir - Tide.wav");
  ASSERT_TRUE(testing::writeTaggedWav(spaced, "Lantern Choir", "Tide"));
  struct Case {
    std::string line;
    std::string window;  // what it shows: the tag dialog, or the message about a missing file
  } cases[] = {
      {"<edittag>C:\\Music\\a.mp3", "Orvane"},
      {"<selective> <edittag>C:\\x.mp3", "Orvane"},
      {"<edittag>", "Orvane Editing - ''"},
      // a shell quoted the marker and a path with blanks together
      {"\"<edittag>" + spaced + "\"", "Orvane Editing - '" + spaced + "'"},
  };
  for (const Case& c : cases) {
    process = testing::startProcess(editor, c.line);
    ASSERT_NE(process, nullptr) << c.line;
    HWND shown = nullptr;
    testing::pumpUntil([&] { return (shown = windowOf(process, c.window.c_str())) != nullptr && ::IsWindowVisible(shown); },
                       std::chrono::seconds(20));
    ASSERT_NE(shown, nullptr) << c.line;
    char title[300] = "";
    ::GetWindowTextA(shown, title, sizeof(title));
    EXPECT_EQ(title, c.window) << c.line;
    EXPECT_FALSE(editorWindow(process)) << "no main window: " << c.line;
    ::PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(ended()) << c.line;
    DWORD code = 1;
    ::GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 0u) << c.line;
    ::CloseHandle(process);
    process = nullptr;
    EXPECT_FALSE(commonSet().evtOvEditorRunning.test()) << c.line;
    EXPECT_FALSE(setFocus.test()) << c.line;
    EXPECT_FALSE(settings::valueExists("MMC-Start")) << c.line;
  }
}

// The "<selective>" run shows only the "Selective Play" dialog; closing it ends the program.
TEST_F(EditorProgramTest, SelectiveRunShowsTheDialogAndNeverTouchesTheRunningFlag) {
  for (bool running : {true, false}) {
    running ? commonSet().evtOvEditorRunning.set() : commonSet().evtOvEditorRunning.reset();
    process = testing::startProcess(editor, "<selective>");
    ASSERT_NE(process, nullptr);
    HWND dialog = nullptr;
    ASSERT_TRUE(testing::pumpUntil(
        [&] { return (dialog = windowOf(process, "Selective Play")) != nullptr && ::IsWindowVisible(dialog); },
        std::chrono::seconds(20)));
    HWND main = editorWindow(process);
    EXPECT_TRUE(main == nullptr || !::IsWindowVisible(main)) << "no collection window is shown";
    ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(ended());
    DWORD code = 1;
    ::GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(process);
    process = nullptr;
    EXPECT_EQ(commonSet().evtOvEditorRunning.test(), running);
    EXPECT_FALSE(setFocus.test());
  }
}

// A switch-off left signalled by an earlier run must not end the new Editor, and the player is
// turned to the collection.
TEST_F(EditorProgramTest, StartClearsTheSwitchOffAndTurnsThePlayerToTheCollection) {
  struct Case {
    int selectorBefore;
    bool skipSignalled;  // only a move between Albumplayer and Multiplayer skips
  };
  for (const Case& c : {Case{kSelectorAlbumplayer, true}, Case{kSelectorRadio, false}}) {
    commonSet().evtOvClose.set();
    commonSet().evtOvSkip.reset();
    commonSet().OvSelectorSwitch.setNumber(c.selectorBefore);
    HWND window = start();
    ASSERT_NE(window, nullptr) << c.selectorBefore;
    EXPECT_FALSE(commonSet().evtOvClose.test()) << c.selectorBefore;
    EXPECT_EQ(commonSet().OvSelectorSwitch.number(), kSelectorMultiplayer) << c.selectorBefore;
    EXPECT_EQ(commonSet().evtOvSkip.test(), c.skipSignalled) << c.selectorBefore;
    // Several timer ticks later it still runs: the old switch-off was not seen.
    EXPECT_FALSE(ended(std::chrono::milliseconds(1000))) << c.selectorBefore;
    closeWindow(window);
    EXPECT_EQ(settings::readNumber("MMC-Start"), 0u) << "closed by the user, not by the suite";
  }
  commonSet().evtOvSkip.reset();
}

TEST_F(EditorProgramTest, RunningEditorComesForwardOnTheSignal) {
  HWND window = start();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(commonSet().evtOvEditorRunning.test());
  ::ShowWindow(window, SW_MINIMIZE);
  ASSERT_TRUE(testing::pumpUntil([&] { return ::IsIconic(window) != FALSE; }, std::chrono::seconds(5)));
  EXPECT_EQ(testing::runToEnd(editor), 0) << "the second start ends at once";
  EXPECT_TRUE(testing::pumpUntil([&] { return !::IsIconic(window) && !setFocus.test(); }, std::chrono::seconds(5)));
  closeWindow(window);
  EXPECT_FALSE(commonSet().evtOvEditorRunning.test());
}

TEST_F(EditorProgramTest, PlacementAfterClosingMaximisedAndNormal) {
  // First start: maximised; closed so, it stores no place and opens maximised again.
  HWND window = start();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsZoomed(window));
  closeWindow(window);
  EXPECT_FALSE(settings::valueExists("MMC-X"));
  EXPECT_EQ(settings::readNumber("MMC-Start"), 0u);
  window = start();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsZoomed(window));

  // Normal: the rectangle is stored and used.
  ::ShowWindow(window, SW_RESTORE);
  ::MoveWindow(window, 100, 80, 720, 520, TRUE);
  testing::pumpUntil([&] { return !::IsZoomed(window); }, std::chrono::seconds(5));
  closeWindow(window);
  EXPECT_EQ(settings::readNumber("MMC-X"), 100u);
  EXPECT_EQ(settings::readNumber("MMC-Y"), 80u);
  EXPECT_EQ(settings::readNumber("MMC-W"), 720u);
  EXPECT_EQ(settings::readNumber("MMC-H"), 520u);
  window = start();
  ASSERT_NE(window, nullptr);
  RECT place{};
  ::GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 100);
  EXPECT_EQ(place.top, 80);
  EXPECT_EQ(place.right - place.left, 720);
  EXPECT_FALSE(::IsZoomed(window));

  // Ended by the suite's switch-off rather than by the user.
  commonSet().evtOvClose.set();
  ASSERT_TRUE(ended());
  ::CloseHandle(process);
  process = nullptr;
  commonSet().evtOvClose.reset();
  EXPECT_EQ(settings::readNumber("MMC-Start"), 1u);
  EXPECT_EQ(settings::readNumber("MMC-X"), 100u);
  EXPECT_FALSE(commonSet().evtOvEditorRunning.test());
}

// How often text occurs in the file at path.
std::size_t occurrences(const std::string& path, const std::string& text) {
  const std::vector<std::uint8_t> bytes = testing::readFileBytes(path);
  const std::string all(bytes.begin(), bytes.end());
  std::size_t count = 0;
  for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
  return count;
}

// The player's New Track Lookout and the Editor together: a new file in the watched folder
// reaches the collection once, however often the lookout is asked to look again.
TEST_F(EditorProgramTest, LookoutHandsANewFileInTheWatchedFolderToTheRunningEditorOnce) {
  testing::TempFolder watched;
  const std::string track = watched.file("a.wav");
  ASSERT_TRUE(testing::writeTaggedWav(track, "Abel", "One"));
  paths::PathBuffer path;
  paths::collectionFile(path);
  const std::string collection = path;
  TrackRecord old{};
  copyBounded(old.path, "C:\\Old\\x.wav");  // not a first collection: adding starts no playing
  ASSERT_TRUE(testing::writeFileBytes(collection, &old, sizeof old));
  const std::string queue = paths::pathFrom(paths::queueFile);
  ::DeleteFileA(queue.c_str());
  ::DeleteFileA(paths::pathFrom(paths::addToEditorFile).c_str());
  paths::userBase(path);
  ::DeleteFileA((std::string(path) + ".LookoutSeen").c_str());
  settings::writeText(watched.path().c_str(), "FWFolderToWatch");
  settings::writeNumber(0, "FWSchedule");
  settings::writeNumber(1, "FWEnqueNew");  // each hand-over that is added queues the track once
  for (NamedEvent* e : {&commonSet().evtOvPlay, &commonSet().evtOvFileToAdd, &commonSet().evtOvTriggerFolderWatch})
    e->reset();

  HWND window = start();
  ASSERT_NE(window, nullptr);
  HANDLE player = testing::startProcess(testing::installDir() + "amp.exe");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(testing::pumpUntil([] { return commonSet().evtOvAMPRunning.test(); }, std::chrono::seconds(15)));

  for (int look = 0; look < 3; ++look) {
    commonSet().evtOvTriggerFolderWatch.set();
    EXPECT_TRUE(testing::pumpUntil([] { return !commonSet().evtOvTriggerFolderWatch.test(); },
                                   std::chrono::seconds(5)))
        << look;
    if (look == 0) {
      EXPECT_TRUE(testing::pumpUntil([&] { return occurrences(collection, track) == 1; }, std::chrono::seconds(20)))
          << "added and saved";
    }
  }
  // Time for the Editor's quiet period and a second adding, were anything handed again.
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(3500));
  EXPECT_EQ(occurrences(collection, track), 1u);
  EXPECT_EQ(occurrences(queue, track), 1u) << "handed over exactly once";

  closeWindow(window);
  commonSet().evtOvClose.set();
  EXPECT_EQ(::WaitForSingleObject(player, 10000), WAIT_OBJECT_0);
  ::CloseHandle(player);
  commonSet().evtOvClose.reset();
  commonSet().evtOvFileToAdd.reset();
}

TEST_F(EditorProgramTest, RunningEditorAddsWhatAnotherProgramHandsOver) {
  testing::TempFolder music;
  const std::string track = music.file("a.wav");
  ASSERT_TRUE(testing::writeTaggedWav(track, "Abel", "One"));
  paths::PathBuffer path;
  paths::collectionFile(path);
  const std::string collection = path;
  ::DeleteFileA(collection.c_str());
  paths::addToEditorFile(path);
  const std::string handOver = path;
  commonSet().evtOvPlay.set();  // nothing to start for a first collection
  commonSet().evtOvFileToAdd.reset();

  HWND window = start();
  ASSERT_NE(window, nullptr);
  std::string record(kPathChars, '\0');
  std::memcpy(record.data(), track.data(), track.size());
  ASSERT_TRUE(testing::writeFileBytes(handOver, record.data(), record.size()));
  commonSet().evtOvFileToAdd.set();

  EXPECT_TRUE(testing::pumpUntil([&] { return testing::readFileBytes(collection).size() == sizeof(TrackRecord); },
                                 std::chrono::seconds(20)))
      << "added and saved";
  EXPECT_TRUE(testing::pumpUntil([&] { return testing::readFileBytes(handOver).empty(); }, std::chrono::seconds(5)));
  closeWindow(window);
  commonSet().evtOvPlay.reset();

  const std::vector<std::uint8_t> bytes = testing::readFileBytes(collection);
  ASSERT_EQ(bytes.size(), sizeof(TrackRecord));
  TrackRecord added{};
  std::memcpy(&added, bytes.data(), sizeof added);
  EXPECT_STREQ(added.path, track.c_str());
  EXPECT_STREQ(added.artist, "Abel");
}

}  // namespace
}  // namespace orvane
