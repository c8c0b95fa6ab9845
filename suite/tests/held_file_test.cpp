#include "suite/held_file.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "foundation/file_helpers.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::TempFolder;

constexpr unsigned kShortGiveUpMs = 300;

// Holds path alone, as a writer of another program does.
File holdAlone(const std::string& path) {
  File holder;
  EXPECT_TRUE(holder.open(path.c_str(), File::kReadWrite, File::kOpenAlways, false, false));
  return holder;
}

TEST(HeldFile, AWaitForAFileHeldForEverGivesUpWithTheSharingError) {
  TempFolder folder;
  const std::string path = folder.file("queue.bin");
  File holder = holdAlone(path);
  for (const bool shared : {false, true}) {
    File file;
    EXPECT_FALSE(openWaiting(file, path.c_str(), File::kRead, File::kOpenExisting, shared, 20, kShortGiveUpMs));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << shared;
    EXPECT_FALSE(file.isOpen());
  }
  EXPECT_FALSE(deleteWaiting(path.c_str(), kShortGiveUpMs));
  EXPECT_TRUE(fileExists(path.c_str()));
}

TEST(HeldFile, AFileReleasedDuringTheWaitIsOpenedAndDeleted) {
  TempFolder folder;
  const std::string path = folder.file("queue.bin");
  {
    File holder = holdAlone(path);
    std::thread release([&holder] {
      ::Sleep(150);
      holder.close();
    });
    File file;
    EXPECT_TRUE(openForWriting(file, path.c_str(), File::kOpenExisting));
    release.join();
  }
  File holder = holdAlone(path);
  std::thread release([&holder] {
    ::Sleep(150);
    holder.close();
  });
  EXPECT_TRUE(deleteWaiting(path.c_str()));
  release.join();
  EXPECT_FALSE(fileExists(path.c_str()));
}

TEST(HeldFile, FailuresThatWouldNotGoAwayEndTheWaitAtOnce) {
  TempFolder folder;
  const std::string missingFolder = folder.file("no such folder\\queue.bin");
  File file;
  const DWORD start = ::GetTickCount();
  EXPECT_FALSE(openForWriting(file, missingFolder.c_str(), File::kOpenAlways));
  EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(openForReading(file, folder.file("missing.bin").c_str()));
  EXPECT_LT(::GetTickCount() - start, kHeldFileGiveUpMs);
  // A file that is already gone is what the delete wanted.
  EXPECT_TRUE(deleteWaiting(folder.file("missing.bin").c_str()));
}

}  // namespace
}  // namespace orvane
