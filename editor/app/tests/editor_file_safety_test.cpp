// The real Editor.exe and the user's collection file: held, damaged, and the leftovers of saves
// that were cut short. Its message boxes are real ones, found, read and answered from here.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "foundation/portable/track_record.h"
#include "testing/portable/track_fixture.h"
#include "foundation/file_helpers.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

struct Search {
  DWORD process;
  const char* className;
  const char* titlePrefix;
  HWND found;
};

BOOL CALLBACK findTopLevel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  char className[64] = "";
  ::GetClassNameA(window, className, sizeof className);
  char title[300] = "";
  ::GetWindowTextA(window, title, sizeof title);
  // The Editor's own window is a dialog too, and may carry the same caption while it starts; a
  // message box is the one without a menu bar.
  if (process == search->process && ::IsWindowVisible(window) &&
      (!search->className || (std::string(className) == search->className && ::GetMenu(window) == nullptr)) &&
      std::string(title).rfind(search->titlePrefix, 0) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND topLevelOf(HANDLE process, const char* className, const char* titlePrefix) {
  Search search{::GetProcessId(process), className, titlePrefix, nullptr};
  ::EnumWindows(&findTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string textOf(HWND window) {
  char text[2048] = "";
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

std::vector<std::uint8_t> collectionOf(std::size_t count) {
  std::vector<TrackRecord> records;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string path = "c:\\music\\" + std::to_string(i) + ".mp3";
    records.push_back(testing::makeTrack({.artist = "Amy", .title = "Song", .path = path.c_str()}));
  }
  return testing::bytesOf(records);
}

std::vector<std::string> filesIn(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA((folder + pattern).c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do names.emplace_back(found.cFileName);
  while (::FindNextFileA(find, &found));
  ::FindClose(find);
  return names;
}

class EditorFileSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    commonSet().evtOvEditorRunning.reset();
    commonSet().evtOvClose.reset();
    commonSet().evtOvPlay.set();  // playing already: the Editor starts nothing
    paths::PathBuffer path;
    paths::collectionFile(path);
    collection = path;
    ::DeleteFileA(collection.c_str());
    paths::genreFile(path);
    ::DeleteFileA(path);
  }
  void TearDown() override {
    if (process) testing::endProcess(process);
    if (process) ::CloseHandle(process);
    commonSet().evtOvEditorRunning.reset();
    commonSet().evtOvPlay.reset();
    ::DeleteFileA(collection.c_str());
    for (const std::string& name : filesIn(install.path(), "*.mcc")) ::DeleteFileA(install.file(name).c_str());
  }

  bool start() {
    ::SetCursorPos(1590, 1190);
    process = testing::startProcess(editor);
    return process != nullptr;
  }
  // Waits for a message box of the Editor, returns its text and answers it with OK.
  std::string answerMessage(const char* caption) {
    HWND box = nullptr;
    if (!testing::pumpUntil([&] { return (box = topLevelOf(process, "#32770", caption)) != nullptr; },
                            std::chrono::seconds(20)))
      return {};
    const std::string text = textOf(::GetDlgItem(box, 0xFFFF));
    ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    testing::pumpUntil([&] { return !::IsWindow(box); }, std::chrono::seconds(10));
    return text;
  }
  HWND editorWindow() {
    HWND window = nullptr;
    testing::pumpUntil([&] { return (window = topLevelOf(process, nullptr, "Orvane - Music Collection")) != nullptr; },
                       std::chrono::seconds(20));
    return window;
  }
  bool closeAndWait(HWND window) {
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    const bool ended = testing::pumpUntil([&] { return ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0; },
                                          std::chrono::seconds(20));
    ::CloseHandle(process);
    process = nullptr;
    return ended;
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  const std::string editor = testing::besideThisProgram("Editor.exe");
  std::string collection;
  HANDLE process = nullptr;
};

TEST_F(EditorFileSafetyTest, AHeldCollectionIsReportedAndByteIdenticalAfterClosing) {
  const std::vector<std::uint8_t> stored = collectionOf(3000);
  struct Case {
    bool releasedWhileRunning;
    const char* shows;
  } cases[] = {
      {false, "held until the Editor has closed"},
      {true, "let go while the Editor runs, never read again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    ASSERT_TRUE(testing::writeFileBytes(collection, stored.data(), stored.size()));
    HANDLE holder = ::CreateFileA(collection.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(start());
    const std::string text = answerMessage("My Music Collection");
    EXPECT_EQ(text.rfind("The music collection '" + collection + "' could not be read:", 0), 0u) << text;
    HWND window = editorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(textOf(window).find("[Not Saved"), std::string::npos) << textOf(window);
    if (c.releasedWhileRunning) ::CloseHandle(holder);
    ASSERT_TRUE(closeAndWait(window));
    if (!c.releasedWhileRunning) ::CloseHandle(holder);
    EXPECT_EQ(testing::readFileBytes(collection), stored);
  }
}

TEST_F(EditorFileSafetyTest, ARandomBytesCollectionIsCopiedAsideBeforeTheCloseSaves) {
  std::vector<std::uint8_t> noise(50 * kTrackRecordSize + 7);
  std::mt19937 random(648);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  ASSERT_TRUE(testing::writeFileBytes(collection, noise.data(), noise.size()));
  ASSERT_TRUE(start());
  const std::string text = answerMessage("My Music Collection");
  EXPECT_NE(text.find("is not as the Editor writes it"), std::string::npos) << text;
  const std::vector<std::string> copies = filesIn(install.path(), "* (kept *).mcc");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(text.find(install.file(copies[0])), std::string::npos) << text;
  EXPECT_EQ(testing::readFileBytes(install.file(copies[0])), noise);
  HWND window = editorWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(closeAndWait(window));
  EXPECT_EQ(testing::readFileBytes(collection).size() % kTrackRecordSize, 0u) << "the close saved what loaded";
  EXPECT_EQ(testing::readFileBytes(install.file(copies[0])), noise);
}

TEST_F(EditorFileSafetyTest, StartRemovesTheStaleTemporaryFilesOfKilledSaves) {
  const std::vector<std::uint8_t> stored = collectionOf(10);
  ASSERT_TRUE(testing::writeFileBytes(collection, stored.data(), stored.size()));
  const std::string stale = install.file("ovs3A7.tmp");
  const std::string fresh = install.file("ovs3A8.tmp");
  ASSERT_TRUE(testing::writeFileBytes(stale, "half a save", 11));
  ASSERT_TRUE(testing::writeFileBytes(fresh, "a save under way", 16));
  ASSERT_TRUE(testing::setFileAge(stale, std::chrono::hours(25)));
  ASSERT_TRUE(start());
  HWND window = editorWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(fileExists(stale.c_str()));
  EXPECT_TRUE(fileExists(fresh.c_str()));
  ASSERT_TRUE(closeAndWait(window));
  ::DeleteFileA(fresh.c_str());
  EXPECT_EQ(testing::readFileBytes(collection).size(), stored.size());
}

}  // namespace
}  // namespace orvane
