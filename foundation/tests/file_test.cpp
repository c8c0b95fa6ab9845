#include "foundation/file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "foundation/file_helpers.h"
#include "foundation/message_box.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

struct ShownMessage {
  std::string text;
  std::string caption;
  UINT type = 0;
};

// Records message boxes instead of showing them.
class MessageRecorder {
 public:
  MessageRecorder() {
    setMessageBoxHook([this](HWND, const char* text, const char* caption, UINT type) {
      shown.push_back({text, caption, type});
      return IDOK;
    });
  }
  ~MessageRecorder() { setMessageBoxHook(nullptr); }
  std::vector<ShownMessage> shown;
};

TEST(File, OpenFailureIsReportedOnlyWithReportSet) {
  testing::TempFolder folder;
  const std::string missing = folder.file("missing.mcc");
  MessageRecorder messages;

  File quiet(missing.c_str(), File::kRead, File::kOpenExisting, false);
  EXPECT_FALSE(quiet.isOpen());
  EXPECT_TRUE(messages.shown.empty());

  File loud(missing.c_str(), File::kRead, File::kOpenExisting, true);
  EXPECT_FALSE(loud.isOpen());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Unable to open '" + missing + "'");
  EXPECT_EQ(messages.shown[0].caption, "Disk Read Error");
  EXPECT_EQ(messages.shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));

  const std::string noFolder = folder.file("no\\such\\folder\\x.bin");
  File writer(noFolder.c_str(), File::kWrite, File::kCreateAlways, true);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, "Unable to open '" + noFolder + "'");
  EXPECT_EQ(messages.shown[1].caption, "Disk Write Error");
}

TEST(File, ReadsAndWritesByPositionMode) {
  testing::TempFolder folder;
  const std::string path = folder.file("data.bin");
  MessageRecorder messages;
  File file(path.c_str(), File::kReadWrite, File::kCreateAlways, true);
  ASSERT_TRUE(file.isOpen());
  ASSERT_TRUE(file.write("abcdef", 6, File::kFromStart));
  ASSERT_TRUE(file.write("XY", 2, File::kFromEnd));
  ASSERT_TRUE(file.write("12", 2, File::kFromStart));
  EXPECT_EQ(file.size(), 8u);

  char buffer[16] = {};
  bool failed = true;
  EXPECT_EQ(file.read(buffer, 16, File::kFromStart, &failed), 8u) << "a short read at the end is no error";
  EXPECT_FALSE(failed);
  EXPECT_EQ(std::string(buffer, 8), "12cdefXY");
  EXPECT_TRUE(messages.shown.empty());

  ASSERT_TRUE(file.truncate(3));
  EXPECT_EQ(file.size(), 3u);

  File closed;
  EXPECT_EQ(closed.read(buffer, 4, File::kFromStart, &failed), 0u);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(closed.write("x", 1));
  EXPECT_TRUE(messages.shown.empty()) << "a closed file fails silently";
}

TEST(File, ReadsAtOffsetsFromSeveralThreadsAtOnce) {
  testing::TempFolder folder;
  const std::string path = folder.file("data.bin");
  std::vector<std::uint8_t> bytes(1 << 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
  ASSERT_TRUE(testing::writeFileBytes(path, bytes.data(), bytes.size()));
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  ASSERT_TRUE(file.isOpen());
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 6; ++t) {
    readers.emplace_back([&, t] {
      std::uint8_t got[1000];
      for (int n = 0; n < 200; ++n) {
        const std::size_t at = static_cast<std::size_t>((t * 7919 + n * 104729) % (bytes.size() - sizeof got));
        bool failed = true;
        if (file.readAt(at, got, sizeof got, &failed) != sizeof got || failed ||
            std::memcmp(got, bytes.data() + at, sizeof got) != 0)
          ++wrong;
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);

  char tail[16];
  bool failed = true;
  EXPECT_EQ(file.readAt(bytes.size() - 4, tail, sizeof tail, &failed), 4u) << "a short read at the end";
  EXPECT_FALSE(failed);
  EXPECT_EQ(file.readAt(bytes.size() + 100, tail, sizeof tail, &failed), 0u) << "past the end";
  EXPECT_FALSE(failed) << "the end is no failure";
  File closed;
  EXPECT_EQ(closed.readAt(0, tail, sizeof tail, &failed), 0u);
  EXPECT_TRUE(failed);
}

TEST(File, ReadLineStopsAtEveryKindOfLineEnd) {
  testing::TempFolder folder;
  const std::string path = folder.file("lines.txt");
  const std::string text = "one\r\ntwo\nthree\rfour\r\n\r\nlast";
  ASSERT_TRUE(testing::writeFileBytes(path, text.data(), text.size()));
  File file(path.c_str(), File::kRead, File::kOpenExisting);
  char line[16];
  const char* expected[] = {"one", "two", "three", "four", "", "last"};
  for (const char* e : expected) {
    ASSERT_TRUE(file.readLine(line, 15));
    EXPECT_STREQ(line, e);
  }
  EXPECT_FALSE(file.readLine(line, 15));
  EXPECT_STREQ(line, "");

  const std::string longLine(40, 'z');
  ASSERT_TRUE(testing::writeFileBytes(path, longLine.data(), longLine.size()));
  File again(path.c_str(), File::kRead, File::kOpenExisting);
  ASSERT_TRUE(again.readLine(line, 15));
  EXPECT_EQ(std::string(line), std::string(15, 'z')) << "cut at the maximum, never overrun";
}

TEST(FileHelpers, BlocksAtOffsetsAndSizes) {
  testing::TempFolder folder;
  const std::string path = folder.file("blocks.bin");
  bool failed = false;
  EXPECT_EQ(fileSizeOf(path.c_str(), &failed), 0u);
  EXPECT_TRUE(failed);
  ASSERT_TRUE(writeBlockAt(path.c_str(), "hello", 5, 0));
  ASSERT_TRUE(writeBlockAt(path.c_str(), "!!", 2, kAtEnd));
  EXPECT_EQ(fileSizeOf(path.c_str(), &failed), 7u);
  EXPECT_FALSE(failed);
  char buffer[8] = {};
  EXPECT_EQ(readBlockAt(path.c_str(), buffer, 4, 3), 4u);
  EXPECT_EQ(std::string(buffer, 4), "lo!!");
  FileTimes times;
  EXPECT_TRUE(fileTimesOf(path.c_str(), times));
  EXPECT_NE(times.lastWrite.dwLowDateTime | times.lastWrite.dwHighDateTime, 0u);
}

TEST(FileHelpers, ResizeInPlaceMakesRoomAndRemoves) {
  testing::TempFolder folder;
  const std::string path = folder.file("resize.bin");
  // Larger than one 32 KB chunk, so the chunked moves are exercised.
  std::string data(100000, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>('a' + i % 26);

  struct Case {
    std::uint64_t position;
    std::int64_t delta;
  } cases[] = {{10, 5}, {50000, 40000}, {0, 70000}, {100000, 3}, {60000, -10}, {1000, -1000}, {100000, -99999},
               {5, -70000}};  // the last removes more than lies before the position: clamped
  for (const Case& c : cases) {
    ASSERT_TRUE(testing::writeFileBytes(path, data.data(), data.size()));
    ASSERT_TRUE(resizeInPlace(path.c_str(), c.position, c.delta)) << c.position << " " << c.delta;
    std::vector<std::uint8_t> out = testing::readFileBytes(path);
    std::string got(out.begin(), out.end());
    if (c.delta > 0 && c.position == data.size()) {
      EXPECT_EQ(got, data) << "nothing lies after the end to move";
    } else if (c.delta > 0) {
      // The gap keeps what was there before; only the moved tail and the head are checked.
      EXPECT_EQ(got.size(), data.size() + c.delta);
      EXPECT_EQ(got.substr(0, c.position), data.substr(0, c.position));
      EXPECT_EQ(got.substr(c.position + c.delta), data.substr(c.position));
    } else {
      std::uint64_t remove = std::min<std::uint64_t>(-c.delta, c.position);
      std::string expected = data.substr(0, c.position - remove) + data.substr(c.position);
      EXPECT_EQ(got, expected) << c.position << " " << c.delta;
    }
  }
}

TEST(FileHelpers, TempFileIsMadeEmptyWithItsPrefix) {
  char path[kPathChars];
  ASSERT_TRUE(makeTempFile("RND", path));
  EXPECT_TRUE(fileExists(path));
  EXPECT_NE(std::string(path).find("RND"), std::string::npos);
  EXPECT_EQ(fileSizeOf(path), 0u);
  ::DeleteFileA(path);
}

TEST(FileHelpers, AtomicReplaceLeavesOldOrNewWhole) {
  testing::TempFolder folder;
  const std::string path = folder.file("collection.mcc");
  ASSERT_TRUE(testing::writeFileBytes(path, "old", 3));
  std::string fresh(200000, 'n');
  ASSERT_TRUE(replaceFileAtomically(path.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(testing::readFileBytes(path).size(), fresh.size());

  // A reader holding the file without delete sharing makes the replace fail: the old file stays whole.
  HANDLE holder = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(replaceFileAtomically(path.c_str(), "xyz", 3));
  ::CloseHandle(holder);
  EXPECT_EQ(testing::readFileBytes(path).size(), fresh.size());

  WIN32_FIND_DATAA found;
  HANDLE find = ::FindFirstFileA(folder.file("*").c_str(), &found);
  int files = 0;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
  } while (::FindNextFileA(find, &found));
  ::FindClose(find);
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

}  // namespace
}  // namespace orvane
