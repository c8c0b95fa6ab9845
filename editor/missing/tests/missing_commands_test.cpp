#include "editor/missing/missing_commands.h"

#include <gtest/gtest.h>

#include "foundation/file_dialogs.h"
#include "editor/adding/tests/win32_test_host.h"
#include "foundation/standard_paths.h"

namespace orvane::missing {
namespace {

using orvane::testing::MessageRecorder;
using orvane::testing::TestHost;
using orvane::testing::trackAt;

class MissingCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mcc = temp.file("collection.mcc");
    paths::setActiveCollection(mcc.c_str());
    for (const char* folder : {"Music", "Music\\A", "Music\\A\\Deep", "Music\\B", "Old"})
      CreateDirectoryA(temp.file(folder).c_str(), nullptr);
  }
  void TearDown() override { useSystemFileDialogs(); }
  void file(const std::string& name) { orvane::testing::writeFileBytes(temp.file(name), "x", 1); }
  void browseTo(const std::string& folder) {
    fileDialogs().browseFolder = [this, folder](HWND, const std::string& title) {
      browseTitle = title;
      return folder;
    };
  }
  std::string path(std::size_t row) const { return std::string(fieldText(collection.record(row).path)); }
  bool marked(std::size_t row) const { return (collection.record(row).flags & TRACK_MISSING) != 0; }

  orvane::testing::CleanSettings settings;
  orvane::testing::TempFolder temp;
  std::string mcc, browseTitle;
  TrackCollection collection;
  TestHost host;
};

TEST_F(MissingCommandsTest, HighlightReportsAllPresentAndClearsStaleMarks) {
  file("Music\\one.mp3");
  collection.addRecord(trackAt(temp.file("Music\\one.mp3"))).flags |= TRACK_MISSING;
  MessageRecorder messages;
  EXPECT_EQ(highlightMissingFiles(host, collection), 0u);
  EXPECT_EQ(messages.texts, std::vector<std::string>{kAllPresentMessage});
  EXPECT_EQ(messages.captions.front(), "Orvane");
  EXPECT_FALSE(marked(0));
}

TEST_F(MissingCommandsTest, HighlightCountsAndMarksTheMissing) {
  file("Music\\one.mp3");
  collection.addRecord(trackAt(temp.file("Music\\one.mp3")));
  collection.addRecord(trackAt(temp.file("Old\\two.mp3")));
  collection.addRecord(trackAt(temp.file("Music")));  // a folder is no file
  MessageRecorder messages;
  EXPECT_EQ(highlightMissingFiles(host, collection), 2u);
  EXPECT_EQ(messages.texts.front(), "2 tracks are missing.\r\nMissing tracks will be shown with a red circle.");
  EXPECT_EQ(messages.types.front(), static_cast<UINT>(MB_OK | MB_ICONSTOP));
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(1));
  EXPECT_TRUE(marked(2));
}

// One check per command remembers the folders that are gone; asked in any order, it answers as
// a fresh look at the disk would.
TEST_F(MissingCommandsTest, PresenceCheckAnswersAsTheDiskDoesWhateverItRemembers) {
  file("Music\\one.mp3");
  const struct {
    const char* path;
    bool present;
    const char* shows;
  } cases[] = {
      {"Gone\\a.mp3", false, "a folder that is not there"},
      {"Gone\\b.mp3", false, "the same folder again"},
      {"gone\\C.MP3", false, "in another case"},
      {"Gone\\Deeper\\d.mp3", false, "below it"},
      {"Music\\two.mp3", false, "a file missing from a folder that is there"},
      {"Music\\one.mp3", true, "which still finds the folder's other files"},
      {"MUSIC\\ONE.MP3", true, "in any case"},
      {"Music", false, "a folder is no file"},
      {"Music\\one.mp3\\x.mp3", false, "a file taken for a folder"},
      {"Music\\one.mp3", true, "and the file is still found after that"},
  };
  PresenceCheck present;
  for (const auto& c : cases) EXPECT_EQ(present(temp.file(c.path)), c.present) << c.shows;
  // A folder that comes back is seen by the next command's check.
  CreateDirectoryA(temp.file("Gone").c_str(), nullptr);
  file("Gone\\a.mp3");
  EXPECT_TRUE(PresenceCheck()(temp.file("Gone\\a.mp3")));
}

TEST_F(MissingCommandsTest, LocateRepairsToTheDeepestFirstFoundCopyAndSaves) {
  file("Music\\lanterns.mp3");
  file("Music\\A\\Deep\\lanterns.mp3");
  file("Music\\B\\harbour.ogg");
  file("Music\\present.mp3");
  collection.addRecord(trackAt(temp.file("Old\\lanterns.mp3")));
  collection.addRecord(trackAt(temp.file("Old\\harbour.ogg")));
  collection.addRecord(trackAt(temp.file("Elsewhere\\LANTERNS.mp3")));  // same name, other case
  collection.addRecord(trackAt(temp.file("Old\\never.mp3")));
  collection.addRecord(trackAt(temp.file("Music\\present.mp3")));
  browseTo(temp.file("Music"));  // without the trailing "\"
  MessageRecorder messages;
  ASSERT_TRUE(locateMissingFiles(host, collection));
  EXPECT_EQ(browseTitle, kLocateTitle);
  EXPECT_EQ(path(0), temp.file("Music\\A\\Deep\\lanterns.mp3")) << "the sub-folder's copy wins";
  EXPECT_EQ(path(1), temp.file("Music\\B\\harbour.ogg"));
  EXPECT_EQ(path(2), temp.file("Music\\A\\Deep\\LANTERNS.mp3")) << "both records of one name repaired";
  EXPECT_EQ(path(3), temp.file("Old\\never.mp3"));
  EXPECT_TRUE(marked(3));
  EXPECT_FALSE(marked(0));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"3 of 4 missing tracks located."});
  EXPECT_EQ(messages.types.front(), static_cast<UINT>(MB_OK | MB_ICONSTOP));
  auto bytes = orvane::testing::readFileBytes(mcc);
  ASSERT_EQ(bytes.size(), 5 * sizeof(TrackRecord));
  TrackRecord first{};
  std::memcpy(&first, bytes.data(), sizeof first);
  EXPECT_EQ(fieldText(first.path), temp.file("Music\\A\\Deep\\lanterns.mp3")) << "saved in collection order";
}

TEST_F(MissingCommandsTest, LocateWithNothingMissingDoesNotSearchAndCancelDoesNothing) {
  file("Music\\one.mp3");
  collection.addRecord(trackAt(temp.file("Music\\one.mp3")));
  browseTo("");
  MessageRecorder messages;
  EXPECT_FALSE(locateMissingFiles(host, collection));
  EXPECT_TRUE(messages.texts.empty());
  browseTo(temp.file("Nowhere"));  // a search would find nothing to list either way
  EXPECT_TRUE(locateMissingFiles(host, collection));
  EXPECT_EQ(messages.texts, std::vector<std::string>{kNoneMissingMessage});
  EXPECT_EQ(messages.types.front(), static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(GetFileAttributesA(mcc.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing to save";
}

}  // namespace
}  // namespace orvane::missing
