#pragma once
// Helpers for tests that drive the real Windows programs and objects under Wine.

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::testing {

// The built install folder (programs, plug-ins, skins), ending in "\".
std::string installDir();

// A fresh folder under the temporary folder, removed with everything in it at scope end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }  // ends in "\"
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// A temporary install folder holding a copy of the built skins and codec plug-ins and no
// programs, so that a window finds its skin and reads music files but never starts a real player. Made on first use, once per test program, and
// removed at its exit. Without skins to copy the folder is empty; check skinnedInstallReady().
const TempFolder& skinnedInstall();
bool skinnedInstallReady();

// Empties HKCU\Software\Kelmora\Orvane (both spellings) now and again at scope end, and points
// "InstalledTo" at the folder given, so that a test starts from a clean settings store.
class CleanSettings {
 public:
  explicit CleanSettings(const std::string& installedTo = {});
  ~CleanSettings();
  CleanSettings(const CleanSettings&) = delete;
  CleanSettings& operator=(const CleanSettings&) = delete;
};

// Copies a folder with everything in it to a new place.
bool copyFolder(const std::string& from, const std::string& to);

// Pumps messages until done() is true or the time is up; returns done().
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Writes bytes to a file, replacing it; reads a whole file.
bool writeFileBytes(const std::string& path, const void* data, std::size_t size);
std::vector<std::uint8_t> readFileBytes(const std::string& path);

// Sets a file's last write time to age before now.
bool setFileAge(const std::string& path, std::chrono::milliseconds age);

// A shown popup window of a class the test names (registered with proc on first use), for the
// controls a test makes; nullptr when it cannot be made.
HWND createTestPopup(const char* className, WNDPROC proc, int width, int height);

// What a window draws, through WM_PRINTCLIENT into a 32-bit top-down DIB.
class WindowPicture {
 public:
  explicit WindowPicture(HWND window);
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF pixel(int x, int y) const;  // CLR_INVALID outside
  bool saveBmp(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB
};

// Starts a program with arguments and returns its process handle (caller closes), or nullptr.
HANDLE startProcess(const std::string& program, const std::string& arguments = {});
// The full path of a program built beside the running test.
std::string besideThisProgram(const std::string& fileName);
// Runs a program to its end and returns its exit code (-1 when it could not start or timed out).
int runToEnd(const std::string& program, const std::string& arguments = {},
             std::chrono::milliseconds limit = std::chrono::seconds(30));
// Ends a process that did not end by itself, after waiting up to limit.
void endProcess(HANDLE process, std::chrono::milliseconds limit = std::chrono::seconds(5));

// A program of the build started by a test, ended (after up to 100 ms) at scope end if it is still
// running.
class RunningProgram {
 public:
  RunningProgram() = default;
  ~RunningProgram() { end(); }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Starts the program and returns its window of windowClass once that is visible, or nullptr
  // when it did not show within 10 seconds.
  HWND startAndWait(const std::string& program, const char* windowClass, const std::string& arguments = {});
  // Whether the program ended by itself within the limit; one still running is ended at scope
  // end, so it cannot outlive the test.
  bool waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(15));
  // Ends the program if it still runs, after waiting up to limit for it to end by itself.
  void end(std::chrono::milliseconds limit = std::chrono::milliseconds(100));
  bool running() const { return process_ != nullptr; }

 private:
  HANDLE process_ = nullptr;
};

// The frame of a window once it has stopped moving (a slide has ended).
RECT settledPlace(HWND window);

// The text of a header control's item, "" when there is no such item.
std::string headerItemText(HWND header, int index);

// A path of the build machine as the tests under Wine open it: "/a/b" becomes "Z:\a\b"; a path
// that does not start at the root keeps its drive and only turns its slashes.
std::string windowsPath(std::string path);

// Leaves a copy of a file written by a test in the results folder (ending in "\"), with the
// facts an independent tag reader must find in it appended to the folder's "expect.tsv" as
// "name<TAB>key<TAB>value" lines. The reader runs after the test.
using TagFacts = std::vector<std::pair<std::string, std::string>>;
bool expectWithMutagen(const std::string& resultsFolder, const std::string& path, const std::string& name,
                       const TagFacts& facts);

}  // namespace orvane::testing
