#include "editor/adding/ways_of_adding.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/file_dialogs.h"
#include "editor/adding/portable/file_drop_list.h"
#include "editor/adding/progress_dialog.h"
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
using testing::writeTaggedWav;

// Presses Cancel on the next progress dialog once its detail line starts with a text.
class CancelWhenDetail {
 public:
  explicit CancelWhenDetail(std::string trigger) {
    trigger_() = std::move(trigger);
    ProgressDialog::setPumpInterval(0);
    ProgressDialog::setCreatedHook([](HWND dialog) {
      HWND detail = GetDlgItem(dialog, kProgressDetailId);
      oldProc_() = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(detail, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CancelWhenDetail::detailProc)));
    });
  }
  ~CancelWhenDetail() {
    ProgressDialog::setCreatedHook(nullptr);
    ProgressDialog::setPumpInterval(10);
  }

 private:
  static LRESULT CALLBACK detailProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT && lParam != 0 && std::strncmp(reinterpret_cast<const char*>(lParam),
                                                             trigger_().c_str(), trigger_().size()) == 0) {
      PostMessageA(GetParent(window), WM_COMMAND, kProgressCancelId, 0);
    }
    return CallWindowProcA(oldProc_(), window, message, wParam, lParam);
  }
  static std::string& trigger_() {
    static std::string t;
    return t;
  }
  static WNDPROC& oldProc_() {
    static WNDPROC p = nullptr;
    return p;
  }
};

class WaysOfAddingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    collectionFile = temp.file("test.mcc");
    paths::setActiveCollection(collectionFile.c_str());
    CommonSet& link = commonSet();
    link.evtOvPlay.set();  // the player "plays", so nothing starts it
    link.evtOvMyMusicRandom.reset();
    link.evtOvFileToAdd.reset();
    CreateDirectoryA(temp.file("in").c_str(), nullptr);
  }
  void TearDown() override {
    useSystemFileDialogs();
    commonSet().evtOvPlay.reset();
    commonSet().evtOvMyMusicRandom.reset();
  }
  std::string wav(const std::string& name, const std::string& artist, const std::string& title,
                  const std::string& genre = {}) {
    std::string path = temp.file("in\\" + name);
    EXPECT_TRUE(writeTaggedWav(path, artist, title, genre));
    return path;
  }
  void chooseFolder(const std::string& folder) {
    fileDialogs().browseFolder = [folder](HWND, const std::string& title) {
      EXPECT_EQ(title, "Select a Folder Containing Your Music..");
      return folder;
    };
  }
  std::size_t recordsOnDisk() const {
    return orvane::testing::readFileBytes(collectionFile).size() / sizeof(TrackRecord);
  }

  orvane::testing::CleanSettings settings{orvane::testing::installDir()};
  orvane::testing::TempFolder temp;
  std::string collectionFile;
  TrackCollection collection;
  TestHost host;
};

TEST_F(WaysOfAddingTest, FolderSearchSkipsRecyclerAndOtherFiles) {
  wav("a.wav", "Abel", "One");
  CreateDirectoryA(temp.file("in\\sub").c_str(), nullptr);
  CreateDirectoryA(temp.file("in\\sub\\RECYCLER").c_str(), nullptr);
  CreateDirectoryA(temp.file("in\\Recycler").c_str(), nullptr);
  wav("sub\\b.wav", "Bell", "Two");
  wav("sub\\RECYCLER\\c.wav", "Carr", "Three");
  wav("Recycler\\d.wav", "Dunn", "Four");
  orvane::testing::writeFileBytes(temp.file("in\\notes.txt"), "x", 1);
  chooseFolder(temp.file("in"));
  MessageRecorder messages;

  addFolderOfMusicFiles(host, collection);

  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{temp.file("in\\a.wav"), temp.file("in\\sub\\b.wav")}));
  EXPECT_EQ(host.selection, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(recordsOnDisk(), 2u) << "saved after adding";
  EXPECT_TRUE(commonSet().evtOvMyMusicRandom.test()) << "a first collection starts playing";
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_STREQ(collection.record(0).artist, "Abel");
  EXPECT_EQ(collection.record(0).flags & TRACK_NEW, static_cast<std::uint32_t>(TRACK_NEW));
  EXPECT_NE(collection.record(0).dateAdded, 0u);
}

TEST_F(WaysOfAddingTest, SubFolderSettingKeepsTheSearchInTheChosenFolder) {
  wav("a.wav", "Abel", "One");
  CreateDirectoryA(temp.file("in\\sub").c_str(), nullptr);
  wav("sub\\b.wav", "Bell", "Two");
  settings::writeNumber(1, "DefaultSearchSubFolders");
  chooseFolder(temp.file("in\\"));
  addFolderOfMusicFiles(host, collection);
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{temp.file("in\\a.wav")});
}

TEST_F(WaysOfAddingTest, FolderSearchSurvivesLinksThatLoopAndNamesAtTheLimit) {
  std::string folder = temp.file("in\\");
  std::string longName(kPathChars - 1 - folder.size() - 4, 'n');
  std::string longPath = folder + longName + ".wav";
  ASSERT_EQ(longPath.size(), kPathChars - 1);
  ASSERT_TRUE(writeTaggedWav(longPath, "Abel", "Long"));
  wav("a.wav", "Bell", "One");
  bool linked = CreateSymbolicLinkA(temp.file("in\\loop").c_str(), folder.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
  RecordProperty("linked", linked ? "yes" : "no");
  chooseFolder(folder);
  addFolderOfMusicFiles(host, collection);
  std::vector<std::string> found = pathsOf(collection);
  std::sort(found.begin(), found.end());
  std::vector<std::string> expected{temp.file("in\\a.wav"), longPath};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected) << (linked ? "with a link back up the tree" : "links not supported here");
}

TEST_F(WaysOfAddingTest, NoSecondWayOfAddingWhileOneAdds) {
  wav("a.wav", "Abel", "One");
  chooseFolder(temp.file("in"));
  static int asked;
  asked = 0;
  fileDialogs().openFiles = [](const FileDialogRequest&) {
    ++asked;
    return std::vector<std::string>{};
  };
  static EditorHost* nestedHost;
  static TrackCollection* nestedCollection;
  nestedHost = &host;
  nestedCollection = &collection;
  ProgressDialog::setCreatedHook([](HWND) {
    EXPECT_TRUE(addingInProgress());
    addIndividualMusicFiles(*nestedHost, *nestedCollection);
  });
  addFolderOfMusicFiles(host, collection);
  ProgressDialog::setCreatedHook(nullptr);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(addingInProgress());
  EXPECT_EQ(collection.size(), 1u);
}

TEST_F(WaysOfAddingTest, CancelledFolderDialogDoesNothing) {
  chooseFolder("");
  addFolderOfMusicFiles(host, collection);
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(GetFileAttributesA(collectionFile.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(WaysOfAddingTest, CancelDuringSearchAddsNothing) {
  for (int i = 0; i < 8; ++i) wav("t" + std::to_string(i) + ".wav", "Abel", "T" + std::to_string(i));
  chooseFolder(temp.file("in"));
  CancelWhenDetail cancel("Found 3 Tracks");
  addFolderOfMusicFiles(host, collection);
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(GetFileAttributesA(collectionFile.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing saved";
}

TEST_F(WaysOfAddingTest, CancelDuringAddingKeepsWhatWasAddedAndFinishes) {
  PathList paths;
  for (int i = 0; i < 6; ++i) paths.push_back(wav("t" + std::to_string(i) + ".wav", "Abel", "T" + std::to_string(i)));
  CancelWhenDetail cancel("Track 2 of 6");
  ProgressDialog dialog(nullptr);
  AddingOutcome outcome = addTracks(host, collection, paths, dialog);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(collection.size(), 2u);
  EXPECT_EQ(recordsOnDisk(), 2u) << "the steps after the loop still run";
  EXPECT_EQ(host.selection.size(), 2u);
}

// What the progress dialog's bar and detail line are told while a batch is added, each one once.
class ProgressRecorder {
 public:
  explicit ProgressRecorder(HWND dialog) {
    instance_() = this;
    bar_ = GetDlgItem(dialog, kProgressBarId);
    detail_ = GetDlgItem(dialog, kProgressDetailId);
    barProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&barProc)));
    detailProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(detail_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&detailProc)));
  }
  ~ProgressRecorder() {
    SetWindowLongPtrA(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(barProc_));
    SetWindowLongPtrA(detail_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailProc_));
    instance_() = nullptr;
  }
  std::vector<int> positions;
  std::vector<std::string> details;

 private:
  static LRESULT CALLBACK barProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == PBM_SETPOS) instance_()->positions.push_back(static_cast<int>(wParam));
    return CallWindowProcA(instance_()->barProc_, window, message, wParam, lParam);
  }
  static LRESULT CALLBACK detailProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT && lParam != 0) instance_()->details.emplace_back(reinterpret_cast<const char*>(lParam));
    return CallWindowProcA(instance_()->detailProc_, window, message, wParam, lParam);
  }
  static ProgressRecorder*& instance_() {
    static ProgressRecorder* p = nullptr;
    return p;
  }
  HWND bar_ = nullptr, detail_ = nullptr;
  WNDPROC barProc_ = nullptr, detailProc_ = nullptr;
};

TEST_F(WaysOfAddingTest, TheBarAndTheDetailLineFollowEachTrackAtTheNextPump) {
  PathList paths;
  for (int i = 0; i < 4; ++i) paths.push_back(wav("t" + std::to_string(i) + ".wav", "Abel", "T" + std::to_string(i)));
  ProgressDialog::setPumpInterval(0);
  ProgressDialog dialog(nullptr);
  std::vector<int> positions;
  std::vector<std::string> details;
  {
    ProgressRecorder recorder(dialog.window());
    dialog.setProgress(60);
    EXPECT_TRUE(recorder.positions.empty()) << "the bar moves when the loop pumps, not before";
    addTracks(host, collection, paths, dialog);
    positions = recorder.positions;
    details = recorder.details;
  }
  ProgressDialog::setPumpInterval(10);
  EXPECT_EQ(collection.size(), 4u);
  EXPECT_EQ(positions, (std::vector<int>{25, 50, 75})) << "a new bar stands at 0 already";
  EXPECT_EQ(details, (std::vector<std::string>{"Track 1 of 4", "Track 2 of 4", "Track 3 of 4", "Track 4 of 4"}));
  EXPECT_EQ(SendDlgItemMessageA(dialog.window(), kProgressBarId, PBM_GETPOS, 0, 0), 75);
}

TEST_F(WaysOfAddingTest, DuplicateMovesItsRowToTheEndWithoutMessage) {
  std::string again = wav("again.wav", "Moss", "Again");
  collection.addRecord(trackAt(again, "Moss"));
  collection.addRecord(trackAt(temp.file("x.wav"), "Abel"));
  collection.addRecord(trackAt(temp.file("y.wav"), "Zed"));
  MessageRecorder messages;
  ProgressDialog dialog(nullptr);
  addTracks(host, collection, {again}, dialog);
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{temp.file("x.wav"), temp.file("y.wav"), again}));
  EXPECT_EQ(host.selection, std::vector<std::size_t>{2});
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_FALSE(commonSet().evtOvMyMusicRandom.test()) << "the collection was not empty";
}

TEST_F(WaysOfAddingTest, DefaultPreferenceAndGenres) {
  const struct {
    std::uint32_t stored;
    std::uint8_t preference;
  } cases[] = {{0, 4}, {10, 9}};
  // Saving orders a track's genres by name, so the tag's genre is one that sorts first.
  std::uint16_t rock = collection.genres().findGenre("Rock", true);
  settings::writeNumber(rock, "DefaultGenre00");
  int n = 0;
  for (const auto& c : cases) {
    settings::writeNumber(c.stored, "DefaultPreference");
    std::string path = wav("p" + std::to_string(n++) + ".wav", "Abel", "Pref", "Ambient");
    ProgressDialog dialog(nullptr);
    addTracks(host, collection, {path}, dialog);
    const TrackRecord& record = collection.record(collection.size() - 1);
    EXPECT_EQ(record.preference, c.preference) << c.stored;
    EXPECT_EQ(record.genreIds[0], collection.genres().findGenre("Ambient", false)) << "the tag's genre first";
    EXPECT_EQ(record.genreIds[1], rock) << "the default after it";
  }
}

TEST_F(WaysOfAddingTest, UnreadableFileIsAddedWithTheNameRule) {
  std::string odd = temp.file("in\\Tallow Bay - Lanterns.xyz");
  orvane::testing::writeFileBytes(odd, "junk", 4);
  ProgressDialog dialog(nullptr);
  addTracks(host, collection, {odd}, dialog);
  ASSERT_EQ(collection.size(), 1u);
  EXPECT_STREQ(collection.record(0).artist, "Tallow Bay");
  EXPECT_STREQ(collection.record(0).title, "Lanterns");
  EXPECT_EQ(collection.record(0).volumeBoost, 500);
}

TEST_F(WaysOfAddingTest, MoveOnAddWithTheDefaultPattern) {
  std::string root = temp.file("Music");
  settings::writeNumber(1, "MMCMoveMusicTo");
  settings::writeText(root.c_str(), "FWMoveMusicToFolder");
  settings::writeText("%a\\%a - %t", "FWArrangement");
  std::string source = wav("x.wav", "Tallow Bay", "Lanterns");
  std::string target = root + "\\Tallow Bay\\Tallow Bay - Lanterns.wav";
  MessageRecorder messages;
  {
    ProgressDialog dialog(nullptr);
    addTracks(host, collection, {source}, dialog);
  }
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{target});
  EXPECT_NE(GetFileAttributesA(target.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(source.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(messages.texts.empty());

  // Another file with the same tags: the target is taken, so it stays and both messages show.
  std::string second = wav("y.wav", "Tallow Bay", "Lanterns");
  collection.clear();
  {
    ProgressDialog dialog(nullptr);
    addTracks(host, collection, {second}, dialog);
  }
  EXPECT_TRUE(collection.empty());
  EXPECT_NE(GetFileAttributesA(second.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(messages.texts, (std::vector<std::string>{kAddedBeforeMessage, kNotAddedMessage}));
  EXPECT_EQ(messages.captions.front(), "Orvane");
  EXPECT_EQ(messages.types.front() & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
}

TEST_F(WaysOfAddingTest, MoveWaitsOnceForAFileAnotherProgramHolds) {
  std::string root = temp.file("Music");
  settings::writeNumber(1, "MMCMoveMusicTo");
  settings::writeText(root.c_str(), "FWMoveMusicToFolder");
  settings::writeText("%a - %t", "FWArrangement");
  // While held the plug-in cannot read the tags either, so the target comes from the name.
  std::string source = wav("Tallow Bay - Held.wav", "Tallow Bay", "Held");
  static HANDLE held;
  held = CreateFileA(source.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SetTimer(nullptr, 0, 600, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    CloseHandle(held);
  });
  MessageRecorder messages;
  ULONGLONG start = GetTickCount64();
  {
    ProgressDialog dialog(nullptr);
    addTracks(host, collection, {source}, dialog);
  }
  ULONGLONG waited = GetTickCount64() - start;
  EXPECT_GE(waited, 550u) << "the first move failed and waited for the file";
  EXPECT_LT(waited, 10000u) << "the wait ends when the file is let go";
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{root + "\\Tallow Bay - Held.wav"});
  EXPECT_EQ(GetFileAttributesA(source.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_STREQ(collection.record(0).title, "Held");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(WaysOfAddingTest, FileSelectionExpandsPlaylists) {
  std::string a = wav("a.wav", "Abel", "One");
  std::string b = wav("b.wav", "Bell", "Two");
  std::string list = temp.file("in\\list.m3u");
  std::string text = "#EXTM3U\r\nb.wav\r\nnotes.txt\r\n";
  orvane::testing::writeFileBytes(list, text.data(), text.size());
  FileDialogRequest seen;
  fileDialogs().openFiles = [&](const FileDialogRequest& request) {
    seen = request;
    return std::vector<std::string>{list, a};
  };
  settings::writeText("C:\\Before\\", "LastAccessedFolder");
  addIndividualMusicFiles(host, collection);
  EXPECT_EQ(seen.title, "Select Music File(s)");
  EXPECT_EQ(seen.initialFolder, "C:\\Before\\");
  EXPECT_EQ(seen.filter.rfind("Music Files and Playlists", 0), 0u);
  EXPECT_NE(seen.filter.find("*.wav"), std::string::npos);
  EXPECT_NE(seen.filter.find(";*.m3u;*.pls"), std::string::npos);
  EXPECT_TRUE(seen.multiSelect);
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{a, b}));  // sorted by artist
  EXPECT_EQ(settings::readText("LastAccessedFolder"), temp.file("in\\"));

  collection.clear();
  addPlaylistsAsItems(host, collection);
  EXPECT_EQ(seen.title, "Select Playlist(s)");
  EXPECT_EQ(collection.size(), 2u);
  EXPECT_NE(collection.findPath(list), -1) << "the playlist itself is a row";
}

TEST_F(WaysOfAddingTest, PlaylistEntriesAreAddedInFullFormAndADotPathIsADuplicate) {
  ASSERT_TRUE(CreateDirectoryA(temp.file("Lists").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(temp.file("Lists\\A").c_str(), nullptr));
  const std::string inA = temp.file("Lists\\A\\song.wav");
  const std::string inLists = temp.file("Lists\\song.wav");
  ASSERT_TRUE(writeTaggedWav(inA, "Abel", "In A"));
  ASSERT_TRUE(writeTaggedWav(inLists, "Bell", "In Lists"));
  const std::string list = temp.file("Lists\\entries.m3u");
  const std::string text = "#EXTM3U\r\nA\\song.wav\r\n.\\song.wav\r\n";
  orvane::testing::writeFileBytes(list, text.data(), text.size());
  fileDialogs().openFiles = [&](const FileDialogRequest&) { return std::vector<std::string>{list}; };
  MessageRecorder messages;

  addPlaylistEntries(host, collection);
  const std::string dotted = temp.file("Lists\\.\\song.wav");
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{inA, dotted})) << "joined to the playlist's folder as written";
  EXPECT_STREQ(collection.record(1).title, "In Lists") << "the file was found through its dotted path";

  // With the file already in the collection under its plain path, the dotted entry is that row.
  collection.clear();
  collection.addRecord(trackAt(inLists, "Bell"));
  collection.record(0).timesPlayed = 3;
  addPlaylistEntries(host, collection);
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{inA, inLists}));
  EXPECT_EQ(collection.record(1).timesPlayed, 3u) << "the existing row, moved to the end";
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(WaysOfAddingTest, HandOverWaitsForTheQuietPeriodAfterTheLastSignal) {
  std::string a = wav("a.wav", "Abel", "One");
  std::string b = wav("b.wav", "Bell", "Two");
  paths::PathBuffer handOver;
  paths::addToEditorFile(handOver);
  std::string bytes(kPathChars * 2 + 17, '\0');  // two records and a cut-off one
  std::memcpy(bytes.data(), a.data(), a.size());
  std::memcpy(bytes.data() + kPathChars, b.data(), b.size());
  ASSERT_TRUE(orvane::testing::writeFileBytes(handOver, bytes.data(), bytes.size()));

  static ULONGLONG readAt = 0;
  readAt = 0;
  ProgressDialog::setCreatedHook([](HWND) { readAt = GetTickCount64(); });
  HandOverWatcher watcher(host, collection);
  watcher.onTimer();
  EXPECT_EQ(readAt, 0u) << "no signal, nothing read";

  ULONGLONG start = GetTickCount64();
  commonSet().evtOvFileToAdd.set();
  UINT_PTR timer = SetTimer(nullptr, 0, 1500, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    commonSet().evtOvFileToAdd.set();
  });
  watcher.onTimer();
  KillTimer(nullptr, timer);
  ProgressDialog::setCreatedHook(nullptr);

  ASSERT_NE(readAt, 0u);
  EXPECT_GE(readAt - start, 3400u) << "2000 ms after the second signal, not the first";
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{a, b}));
  EXPECT_EQ(orvane::testing::readFileBytes(handOver).size(), 0u) << "emptied after the run";
  EXPECT_FALSE(commonSet().evtOvFileToAdd.test());
}

TEST_F(WaysOfAddingTest, HandOverWithoutAFileEnds) {
  paths::PathBuffer handOver;
  paths::addToEditorFile(handOver);
  DeleteFileA(handOver);
  commonSet().evtOvFileToAdd.set();
  HandOverWatcher watcher(host, collection);
  watcher.onTimer();
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(GetFileAttributesA(handOver), INVALID_FILE_ATTRIBUTES);
}

// A drop handle as the shell makes it for paths.
HGLOBAL dropOf(const PathList& paths) {
  std::vector<std::uint8_t> bytes = fileDropList(paths);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  return memory;
}

TEST_F(WaysOfAddingTest, DroppedFoldersAreSearchedLikeAddFolder) {
  wav("a.wav", "Abel", "One");  // beside the dropped folder, not in it
  CreateDirectoryA(temp.file("in\\sub").c_str(), nullptr);
  CreateDirectoryA(temp.file("in\\sub\\deeper").c_str(), nullptr);
  std::string b = wav("sub\\b.wav", "Bell", "Two");
  std::string c = wav("sub\\deeper\\c.wav", "Carr", "Three");
  orvane::testing::writeFileBytes(temp.file("in\\sub\\notes.txt"), "x", 1);
  const std::string notes = temp.file("in\\notes.txt");
  orvane::testing::writeFileBytes(notes, "x", 1);

  struct Case {
    const char* what;
    std::uint32_t noSubFolders;
    std::vector<std::string> added;
  };
  for (const Case& row : {Case{"sub-folders searched", 0, {notes, b, c}},
                          Case{"only the folder's own files", 1, {notes, b}}}) {
    TrackCollection fresh;
    settings::writeNumber(row.noSubFolders, "DefaultSearchSubFolders");
    MessageRecorder messages;
    // A dropped file is taken as it is, even one no codec reads; a folder gives its music files.
    addDroppedFiles(host, fresh, static_cast<HDROP>(dropOf({notes, temp.file("in\\sub")})));
    std::vector<std::string> added = pathsOf(fresh);
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, row.added) << row.what;
    EXPECT_TRUE(messages.texts.empty()) << row.what;
  }
}

TEST_F(WaysOfAddingTest, DroppedPathsTooLongForARecordAreCountedInTheEndMessage) {
  std::string a = wav("a.wav", "Abel", "One");
  const std::string tooLong = "C:\\" + std::string(kPathChars - 3, 'x') + ".wav";
  const std::string atTheLimit = "C:\\" + std::string(kPathChars - 4, 'y');  // 259 characters
  ASSERT_EQ(atTheLimit.size(), kPathChars - 1);
  MessageRecorder messages;
  addDroppedFiles(host, collection, static_cast<HDROP>(dropOf({tooLong, a, atTheLimit, tooLong + "z"})));
  std::vector<std::string> added = pathsOf(collection);
  std::sort(added.begin(), added.end());
  std::vector<std::string> expected{a, atTheLimit};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(added, expected);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("2 file(s) were not added"), std::string::npos) << messages.texts[0];
  EXPECT_EQ(messages.captions[0], "Orvane");

  // Nothing addable at all: still told, nothing saved over.
  TrackCollection fresh;
  MessageRecorder only;
  addDroppedFiles(host, fresh, static_cast<HDROP>(dropOf({tooLong})));
  EXPECT_TRUE(fresh.empty());
  ASSERT_EQ(only.texts.size(), 1u);
  EXPECT_NE(only.texts[0].find("1 file(s) were not added"), std::string::npos) << only.texts[0];
}

}  // namespace
}  // namespace orvane
