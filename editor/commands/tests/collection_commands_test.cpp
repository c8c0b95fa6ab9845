#include "editor/commands/collection_commands.h"

#include <gtest/gtest.h>

#include "editor/adding/ways_of_adding.h"
#include "foundation/file_dialogs.h"
#include "editor/adding/tests/win32_test_host.h"
#include "editor/collection/collection_files.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"

namespace orvane {
namespace {

using testing::MessageRecorder;
using testing::pathsOf;
using testing::TestHost;
using testing::trackAt;

std::string activePath() {
  paths::PathBuffer out;
  paths::activeCollection(out);
  return out;
}

class CollectionCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    firstFile = temp.file("first.mcc");
    paths::setActiveCollection(firstFile.c_str());
    commonSet().evtOvPlay.set();  // nothing starts the player
    collection.view().titleChanged = [this](const std::string& t) { title = t; };
    for (const char* name : {"a", "b", "c"}) {
      std::string path = temp.file(std::string(name) + ".wav");
      orvane::testing::writeFileBytes(path, "RIFF", 4);
      collection.addRecord(trackAt(path, name));
    }
  }
  void TearDown() override {
    useSystemFileDialogs();
    commonSet().evtOvPlay.reset();
    TrackRecord none{};
    commonSet().OvTrackPlaying.set(&none);
  }
  void answerSave(const std::string& path) {
    fileDialogs().saveFile = [this, path](const FileDialogRequest& request) {
      seen = request;
      return path;
    };
  }
  static std::size_t recordsIn(const std::string& path) {
    return orvane::testing::readFileBytes(path).size() / sizeof(TrackRecord);
  }

  orvane::testing::CleanSettings settings{orvane::testing::installDir()};
  orvane::testing::TempFolder temp;
  std::string firstFile;
  TrackCollection collection;
  TestHost host;
  FileDialogRequest seen;
  std::string title;
};

TEST_F(CollectionCommandsTest, NewWithoutExtensionMakesAnEmptyMccAndSavesTheOld) {
  settings::writeText("C:\\Earlier\\", "LastAccessedFolderMMC");
  answerSave(temp.file("Party"));
  MessageRecorder messages;
  ASSERT_TRUE(newCollection(host, collection));
  EXPECT_EQ(seen.title, "Create New Music Collection");
  EXPECT_EQ(seen.initialFolder, "C:\\Earlier\\");
  EXPECT_EQ(seen.filter, std::string("Music Collection\0*.mcc\0\0", 24));
  EXPECT_EQ(activePath(), temp.file("Party.mcc"));
  EXPECT_EQ(settings::readText("LastAccessedFolderMMC"), temp.path());
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(title, "Orvane - Music Collection 'Party'");
  EXPECT_EQ(recordsIn(firstFile), 3u) << "the old collection went to its own file";
  EXPECT_TRUE(messages.texts.empty()) << "no file there, no question";
}

TEST_F(CollectionCommandsTest, NewOverAnExistingFile) {
  std::string party = temp.file("Party.mcc");
  TrackRecord two[2] = {trackAt("C:\\x.mp3"), trackAt("C:\\y.mp3")};
  orvane::testing::writeFileBytes(party, two, sizeof two);
  answerSave(party);
  {
    MessageRecorder no(IDNO);
    EXPECT_FALSE(newCollection(host, collection));
    EXPECT_EQ(no.texts, std::vector<std::string>{kOverwriteQuestion});
    EXPECT_EQ(no.types.front(), static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(recordsIn(party), 2u);
    EXPECT_EQ(activePath(), firstFile);
  }
  MessageRecorder yes(IDYES);
  ASSERT_TRUE(newCollection(host, collection));
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(recordsIn(party), 0u) << "answered Yes, the file is emptied";
  EXPECT_EQ(activePath(), party);
}

TEST_F(CollectionCommandsTest, CancelledDialogsChangeNothing) {
  answerSave("");
  fileDialogs().openFiles = [](const FileDialogRequest&) { return std::vector<std::string>{}; };
  EXPECT_FALSE(newCollection(host, collection));
  EXPECT_FALSE(saveCollectionAs(host, collection));
  EXPECT_FALSE(loadOtherCollection(host, collection));
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_EQ(activePath(), firstFile);
  EXPECT_EQ(GetFileAttributesA(firstFile.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing saved";
}

TEST_F(CollectionCommandsTest, AFailedSaveKeepsTheCollectionAndItsFile) {
  // A folder where the collection file should be: no save can replace it.
  std::string blocked = temp.file("blocked.mcc");
  ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
  paths::setActiveCollection(blocked.c_str());
  MessageRecorder cancel(IDCANCEL);
  answerSave(temp.file("Party.mcc"));
  fileDialogs().openFiles = [this](const FileDialogRequest&) { return std::vector<std::string>{firstFile}; };
  EXPECT_FALSE(newCollection(host, collection));
  EXPECT_FALSE(loadOtherCollection(host, collection));
  EXPECT_EQ(activePath(), blocked);
  EXPECT_EQ(collection.size(), 3u);

  paths::setActiveCollection(firstFile.c_str());
  cancel.texts.clear();
  answerSave(temp.file("missing\\copy.mcc"));  // a folder that is not there
  EXPECT_FALSE(saveCollectionAs(host, collection));
  EXPECT_EQ(cancel.texts.size(), 1u) << "the new file's save failed and was given up";
  EXPECT_EQ(recordsIn(firstFile), 3u);
  EXPECT_EQ(activePath(), firstFile) << "back to the collection that was saved";
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_FALSE(cancel.texts.empty());
}

TEST_F(CollectionCommandsTest, SaveAsWritesBothFilesAndSwitches) {
  answerSave(temp.file("copy.mcc"));
  ASSERT_TRUE(saveCollectionAs(host, collection));
  EXPECT_EQ(seen.title, "Save Music Collection");
  EXPECT_EQ(recordsIn(firstFile), 3u);
  EXPECT_EQ(recordsIn(temp.file("copy.mcc")), 3u);
  EXPECT_EQ(activePath(), temp.file("copy.mcc"));
  EXPECT_EQ(collection.size(), 3u);

  fileDialogs().openFiles = [this](const FileDialogRequest& request) {
    seen = request;
    return std::vector<std::string>{firstFile};
  };
  collection.removeRecord(0);
  ASSERT_TRUE(loadOtherCollection(host, collection));
  EXPECT_EQ(seen.title, "Load Music Collection");
  EXPECT_TRUE(seen.fileMustExist);
  EXPECT_EQ(recordsIn(temp.file("copy.mcc")), 2u) << "the current file is saved before the switch";
  EXPECT_EQ(activePath(), firstFile);
  EXPECT_EQ(collection.size(), 3u);
}

TEST_F(CollectionCommandsTest, RemoveThenUndoAnyEditing) {
  ASSERT_TRUE(saveCollection(collection, false));
  std::vector<std::string> before = pathsOf(collection);
  std::size_t counted = 99;
  collection.view().itemCountChanged = [&counted](std::size_t n) { counted = n; };
  host.selection = {0, 2};
  removeSelectedTracks(host, collection);
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{before[1]});
  EXPECT_EQ(counted, 1u);
  EXPECT_TRUE(host.selection.empty());
  EXPECT_EQ(recordsIn(firstFile), 3u) << "the file is not touched";
  undoAnyEditing(collection);
  EXPECT_EQ(pathsOf(collection), before);
}

TEST_F(CollectionCommandsTest, ClearAllTracksAsksAndLeavesTheFile) {
  ASSERT_TRUE(saveCollection(collection, false));
  {
    MessageRecorder no(IDNO);
    EXPECT_FALSE(clearAllTracks(host, collection));
    EXPECT_EQ(no.texts, std::vector<std::string>{kClearQuestion});
  }
  EXPECT_EQ(collection.size(), 3u);
  MessageRecorder yes(IDYES);
  EXPECT_TRUE(clearAllTracks(host, collection));
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(recordsIn(firstFile), 3u);
  undoAnyEditing(collection);
  EXPECT_EQ(collection.size(), 3u);
}

TEST_F(CollectionCommandsTest, DeletingThePlayingTrackSkipsThePlayerFirst) {
  std::string playing = pathsOf(collection)[1];
  TrackRecord record = trackAt(playing);
  commonSet().OvTrackPlaying.set(&record);
  commonSet().evtOvSkip.reset();
  host.selection = {0, 1};

  // Halfway through the wait the player has been told, and the file is still there.
  static std::string watched;
  static bool skippedWhileThere = false;
  watched = playing;
  skippedWhileThere = false;
  UINT_PTR timer = SetTimer(nullptr, 0, 1000, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    skippedWhileThere = commonSet().evtOvSkip.test() && GetFileAttributesA(watched.c_str()) != INVALID_FILE_ATTRIBUTES;
  });
  MessageRecorder yes(IDYES);
  ULONGLONG start = GetTickCount64();
  ASSERT_TRUE(deleteSelectedFiles(host, collection));
  KillTimer(nullptr, timer);
  EXPECT_EQ(yes.texts, std::vector<std::string>{kDeleteQuestion});
  EXPECT_GE(GetTickCount64() - start, 1900u);
  EXPECT_TRUE(skippedWhileThere);
  EXPECT_EQ(GetFileAttributesA(playing.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(temp.file("a.wav").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{temp.file("c.wav")});
  commonSet().evtOvSkip.reset();
}

TEST_F(CollectionCommandsTest, DeleteAnsweredNoKeepsEverything) {
  host.selection = {0};
  MessageRecorder no(IDNO);
  EXPECT_FALSE(deleteSelectedFiles(host, collection));
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_NE(GetFileAttributesA(temp.file("a.wav").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CollectionCommandsTest, CopyThenPasteShortcutRoundTrip) {
  host.selection = {0, 2};
  ASSERT_TRUE(copySelectedTracks(host, collection));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_HDROP));
  auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  char first[MAX_PATH] = {};
  DragQueryFileA(drop, 0, first, MAX_PATH);
  EXPECT_EQ(std::string(first), temp.file("a.wav"));
  CloseClipboard();

  TrackCollection other;
  pasteShortcut(host, other);
  EXPECT_EQ(pathsOf(other), (std::vector<std::string>{temp.file("a.wav"), temp.file("c.wav")}));
  pasteShortcut(host, other);
  EXPECT_EQ(other.size(), 2u) << "pasting again only moves the rows to the end";
}

}  // namespace
}  // namespace orvane
