// The replacing writer and the unreadable-file guard: what they refuse, what they leave behind.
#include "foundation/replacing_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "foundation/unreadable_files.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.emplace_back(found.cFileName);
  } while (::FindNextFileA(find, &found));
  ::FindClose(find);
  return names;
}

std::string bytesAt(const std::string& path) {
  std::vector<std::uint8_t> bytes = testing::readFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

HANDLE holdAlone(const std::string& path) {
  return ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

constexpr std::chrono::hours kDay(24);

TEST(OpenExistingForReading, TellsMissingFromUnreadable) {
  testing::TempFolder folder;
  const std::string present = folder.file("present.mcc");
  ASSERT_TRUE(testing::writeFileBytes(present, "abc", 3));
  const std::string held = folder.file("held.mcc");
  ASSERT_TRUE(testing::writeFileBytes(held, "abc", 3));
  HANDLE holder = holdAlone(held);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  struct Case {
    std::string path;
    ExistingFile expected;
    DWORD error;
    const char* shows;
  } cases[] = {
      {present, ExistingFile::kOpened, ERROR_SUCCESS, "a readable file opens"},
      {folder.file("absent.mcc"), ExistingFile::kMissing, ERROR_FILE_NOT_FOUND, "no such file: empty"},
      {folder.file("no folder\\absent.mcc"), ExistingFile::kMissing, ERROR_PATH_NOT_FOUND,
       "no such folder on a drive that answers: empty"},
      {held, ExistingFile::kUnreadable, ERROR_SHARING_VIOLATION, "held by another program"},
      {folder.path(), ExistingFile::kUnreadable, ERROR_ACCESS_DENIED, "a folder where the file should be"},
  };
  for (const Case& c : cases) {
    File file;
    DWORD error = 12345;
    EXPECT_EQ(openExistingForReading(file, c.path.c_str(), error, 100), c.expected) << c.shows;
    if (c.expected != ExistingFile::kOpened) {
      EXPECT_EQ(error, c.error) << c.shows;
    }
    EXPECT_EQ(file.isOpen(), c.expected == ExistingFile::kOpened) << c.shows;
  }
  ::CloseHandle(holder);
}

TEST(OpenExistingForReading, WaitsForAFileThatIsLetGo) {
  testing::TempFolder folder;
  const std::string path = folder.file("held.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "abc", 3));
  HANDLE holder = holdAlone(path);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::thread release([holder] {
    ::Sleep(300);
    ::CloseHandle(holder);
  });
  File file;
  DWORD error = 0;
  EXPECT_EQ(openExistingForReading(file, path.c_str(), error, 5000), ExistingFile::kOpened);
  release.join();
}

TEST(UnreadableFiles, AReportedFileIsRefusedByEveryReplacingWriterUntilAllowed) {
  testing::TempFolder folder;
  const std::string path = folder.file("Music.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "kept", 4));
  std::vector<std::string> shown;
  setMessageBoxHook([&](HWND, const char* text, const char* caption, UINT) {
    shown.push_back(std::string(caption) + "|" + text);
    return IDOK;
  });
  reportUnreadable("The music collection", path.c_str(), ERROR_SHARING_VIOLATION, "My Music Collection");
  setMessageBoxHook(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("My Music Collection|The music collection '" + path + "' could not be read:\n"),
            std::string::npos)
      << shown[0];
  EXPECT_NE(shown[0].find(systemErrorText(ERROR_SHARING_VIOLATION)), std::string::npos) << "the system's reason";

  // The same file by another spelling is refused too.
  std::string upper = path;
  for (char& c : upper) c = static_cast<char>(::toupper(static_cast<unsigned char>(c)));
  const std::string roundabout = folder.file("x\\..\\Music.mcc");
  for (const std::string& spelling : {path, upper, roundabout}) {
    EXPECT_TRUE(isKeptUnwritten(spelling.c_str())) << spelling;
    EXPECT_FALSE(replaceFileAtomically(spelling.c_str(), "new", 3)) << spelling;
    ReplacingFile file(spelling.c_str());
    EXPECT_FALSE(file.write("new", 3));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), static_cast<DWORD>(ERROR_WRITE_PROTECT));
  }
  EXPECT_EQ(bytesAt(path), "kept");
  EXPECT_EQ(filesIn(folder.path()).size(), 1u) << "no temporary file was even made";

  allowWriting(path.c_str());
  EXPECT_TRUE(replaceFileAtomically(path.c_str(), "new", 3));
  EXPECT_EQ(bytesAt(path), "new");
}

TEST(UnreadableFiles, SystemErrorTextIsOneLine) {
  const std::string text = systemErrorText(ERROR_ACCESS_DENIED);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(text.back(), ' ');
  EXPECT_EQ(systemErrorText(0x2badbeef), "Error " + std::to_string(0x2badbeef) + ".") << "no text for the code";
}

TEST(ReplacingFile, SaysWhyACommitFailedAndLeavesTheTargetWhole) {
  testing::TempFolder folder;
  const std::string path = folder.file("Music.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "old", 3));

  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  {
    ReplacingFile file(path.c_str());
    EXPECT_TRUE(file.write("new", 3));
    EXPECT_FALSE(file.commit()) << "a read-only target is refused, even where the system would let it go";
    EXPECT_EQ(file.error(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  }
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(bytesAt(path), "old");

  HANDLE holder = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  {
    ReplacingFile file(path.c_str());
    EXPECT_TRUE(file.write("new", 3));
    EXPECT_FALSE(file.commit());
    EXPECT_NE(file.error(), static_cast<DWORD>(ERROR_SUCCESS));
  }
  ::CloseHandle(holder);
  EXPECT_EQ(bytesAt(path), "old");
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"Music.mcc"}) << "the temporary files went";
}

// A reader holding the target for a moment, as the suite's readers hold it, is waited for: the
// save goes through once it lets go, instead of failing.
TEST(ReplacingFile, ACommitWaitsForAReaderThatLetsGoOfTheTarget) {
  testing::TempFolder folder;
  const std::string path = folder.file("Music.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "old", 3));
  HANDLE holder = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::thread release([holder] {
    ::Sleep(300);
    ::CloseHandle(holder);
  });
  {
    ReplacingFile file(path.c_str());
    EXPECT_TRUE(file.write("new", 3));
    EXPECT_TRUE(file.commit()) << file.error();
  }
  release.join();
  EXPECT_EQ(bytesAt(path), "new");
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"Music.mcc"});
}

TEST(ReplacingFile, KilledSavesOfOneTargetLeaveOneTemporaryFileWhichTheNextSaveReuses) {
  testing::TempFolder folder;
  const std::string path = folder.file("Music.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "old", 3));
  const std::string peer = testing::besideThisProgram("foundation_peer.exe");
  for (int run = 0; run < 3; ++run) EXPECT_EQ(testing::runToEnd(peer, "save-killed \"" + path + "\""), 9) << run;
  EXPECT_EQ(bytesAt(path), "old") << "a killed save leaves the old file";
  EXPECT_EQ(filesIn(folder.path()).size(), 2u) << "the collection and one temporary file";

  // Two saves at once of the same target still each get a file of their own.
  {
    ReplacingFile first(path.c_str());
    ReplacingFile second(path.c_str());
    EXPECT_TRUE(first.write("one", 3));
    EXPECT_TRUE(second.write("two", 3)) << second.error();
    EXPECT_TRUE(second.commit());
    EXPECT_TRUE(first.commit());
  }
  EXPECT_EQ(bytesAt(path), "one") << "the last commit wins, whole";
  EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"Music.mcc"}) << "the killed saves' file was reused";
}

TEST(RemoveStaleTempFiles, RemovesOnlyOurOwnOldOnes) {
  testing::TempFolder folder;
  struct Case {
    const char* name;
    std::chrono::milliseconds age;
    bool removed;
    const char* shows;
  } cases[] = {
      {"ovs1A2B.tmp", 2 * kDay, true, "ours, two days old"},
      {"OVSF.TMP", kDay + std::chrono::minutes(1), true, "ours in capitals, just over a day"},
      {"ovsFFFF.tmp", std::chrono::minutes(1), false, "ours, a minute old: a save may be under way"},
      {"ovsnote.tmp", 2 * kDay, false, "the prefix, but not a number"},
      {"ovs12345.tmp", 2 * kDay, false, "more digits than the writer gives"},
      {"other.tmp", 2 * kDay, false, "somebody else's"},
      {"ovs12.txt", 2 * kDay, false, "not a temporary file"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(testing::writeFileBytes(folder.file(c.name), "x", 1));
    ASSERT_TRUE(testing::setFileAge(folder.file(c.name), c.age)) << c.name;
  }
  ASSERT_TRUE(testing::writeFileBytes(folder.file("ovs99.tmp"), "x", 1));
  ASSERT_TRUE(testing::setFileAge(folder.file("ovs99.tmp"), 2 * kDay));
  HANDLE holder = holdAlone(folder.file("ovs99.tmp"));

  EXPECT_EQ(removeStaleTempFiles(folder.path().c_str()), 2);
  for (const Case& c : cases) EXPECT_EQ(fileExists(folder.file(c.name).c_str()), !c.removed) << c.shows;
  EXPECT_TRUE(fileExists(folder.file("ovs99.tmp").c_str())) << "one that is held stays";
  ::CloseHandle(holder);
  EXPECT_EQ(removeStaleTempFiles(folder.file("no such folder").c_str()), 0);
}

}  // namespace
}  // namespace orvane
