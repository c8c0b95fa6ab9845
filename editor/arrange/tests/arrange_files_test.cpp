#include "editor/arrange/arrange_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "foundation/file_dialogs.h"
#include "editor/adding/tests/win32_test_host.h"
#include "editor/arrange/arrange_worker.h"
#include "editor/arrange/file_naming_dialog.h"
#include "editor/arrange/safe_move.h"
#include "editor/collection/collection_files.h"
#include "editor/tool_dialogs/tests/dialog_script.h"
#include "editor/tool_dialogs/tool_dialog_ids.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"

namespace orvane::arrange {
namespace {

using orvane::testing::clickLater;
using orvane::testing::DialogScript;
using orvane::testing::dialogItemText;
using orvane::testing::findOwnWindow;
using orvane::testing::MessageRecorder;
using orvane::testing::TestHost;

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TrackRecord track(const std::string& path, const char* artist, const char* title, const char* album = "") {
  TrackRecord record{};
  copyBounded(record.path, path);
  copyBounded(record.artist, artist);
  copyBounded(record.title, title);
  copyBounded(record.album, album);
  return record;
}

class ArrangeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mcc = temp.file("collection.mcc");
    paths::setActiveCollection(mcc.c_str());
    root = temp.file("OvMusic");
    CreateDirectoryA(temp.file("in").c_str(), nullptr);
    TrackRecord none{};
    commonSet().OvTrackPlaying.set(&none);
  }
  void TearDown() override { useSystemFileDialogs(); }

  std::string musicFile(const std::string& name, const std::string& body = "music") {
    std::string path = temp.file("in\\" + name);
    orvane::testing::writeFileBytes(path, body.data(), body.size());
    return path;
  }
  std::vector<TrackRecord> saved() const {
    auto bytes = orvane::testing::readFileBytes(mcc);
    std::vector<TrackRecord> records(bytes.size() / sizeof(TrackRecord));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(TrackRecord));
    return records;
  }
  std::string path(std::size_t row) const { return std::string(fieldText(collection.record(row).path)); }

  // The Arrange Files dialog with root typed in and "Begin >>" pressed, then the arranging
  // dialog closed once it says "Completed".
  std::vector<DialogScript::Step> beginAndClose(const std::string& rootText) {
    return {
        [=, this] {
          HWND dialog = findOwnWindow("Arrange Files");
          if (!dialog) return false;
          shownPattern = dialogItemText(dialog, IDC_ARRANGE_PATTERN);
          SetDlgItemTextA(dialog, IDC_ARRANGE_ROOT, rootText.c_str());
          clickLater(dialog, IDOK);
          return true;
        },
        [this] {
          HWND dialog = findOwnWindow("Arranging Music Collection");
          if (!dialog || dialogItemText(dialog, IDC_ARRANGING_STATUS) != kArrangingCompleted) return false;
          clickLater(dialog, IDCANCEL);
          return true;
        },
    };
  }

  orvane::testing::CleanSettings settings;
  orvane::testing::TempFolder temp;
  std::string mcc, root, shownPattern;
  TrackCollection collection;
  TestHost host;
};

TEST_F(ArrangeFilesTest, TheDefaultPatternMovesTheExampleAndSavesTheCollection) {
  collection.addRecord(track(musicFile("lanterns.mp3"), "Tallow Bay", "Lanterns"));
  std::string placed = root + "\\Tallow Bay\\Tallow Bay - Harbour.ogg";
  ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((root + "\\Tallow Bay").c_str(), nullptr));
  orvane::testing::writeFileBytes(placed, "ogg", 3);
  collection.addRecord(track(placed, "tallow bay", "harbour"));  // at its target but for case
  collection.addRecord(track(temp.file("in\\gone.mp3"), "Gone", "Away"));

  DialogScript script(beginAndClose(root));
  ASSERT_TRUE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(shownPattern, "[artist]\\[artist] - [track]") << "shown in display form";

  const std::string target = root + "\\Tallow Bay\\Tallow Bay - Lanterns.mp3";
  EXPECT_TRUE(exists(target));
  EXPECT_FALSE(exists(temp.file("in\\lanterns.mp3")));
  EXPECT_EQ(path(0), target);
  EXPECT_EQ(path(1), placed) << "a track at its target (without regard to case) is not touched";
  EXPECT_EQ(path(2), temp.file("in\\gone.mp3")) << "a file that cannot be moved keeps its path";
  EXPECT_EQ(settings::readText("ArrangeRoot"), root);
  EXPECT_EQ(settings::readText("Arrangement"), "%a\\%a - %t");

  std::vector<TrackRecord> file = saved();
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(fieldText(file[0].path), target);
  EXPECT_EQ(fieldText(file[2].path), temp.file("in\\gone.mp3")) << "saved in collection order, unsorted";
}

TEST_F(ArrangeFilesTest, SetEditsThePatternInTheNamingDialogAndTheExtensionIsNeverDoubled) {
  collection.addRecord(track(musicFile("a.MP3"), "Tallow Bay", "Lanterns", "Vol. 2"));
  collection.record(0).trackNumber = 4;
  collection.addRecord(track(musicFile("b.ogg"), "Tallow Bay", "Mr. Blue", "Vol. 2"));
  collection.record(1).trackNumber = 5;
  ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
  std::string namingClass, namingTitle;
  std::vector<DialogScript::Step> steps = {
      [&] {
        HWND dialog = findOwnWindow("Arrange Files");
        if (!dialog) return false;
        SetDlgItemTextA(dialog, IDC_ARRANGE_ROOT, root.c_str());
        clickLater(dialog, IDC_ARRANGE_SET);
        return true;
      },
      [&] {
        HWND naming = findOwnWindow(kSetArrangementTitle);
        if (!naming) return false;
        char name[64] = {};
        GetClassNameA(naming, name, sizeof name);
        namingClass = name;
        SetDlgItemTextA(naming, IDC_FC_PATTERN, "[artist]\\[album]\\[track number xx] - [track].mp3");
        clickLater(naming, IDOK);
        return true;
      },
      [&] {
        HWND dialog = findOwnWindow("Arrange Files");
        if (!dialog || findOwnWindow(kSetArrangementTitle)) return false;
        shownPattern = dialogItemText(dialog, IDC_ARRANGE_PATTERN);
        clickLater(dialog, IDOK);
        return true;
      },
  };
  auto closing = beginAndClose(root);
  steps.push_back(closing.back());
  DialogScript script(steps);
  ASSERT_TRUE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(namingClass, kFileNamingClass);
  EXPECT_EQ(shownPattern, "[artist]\\[album]\\[track number xx] - [track].mp3");
  EXPECT_EQ(settings::readText("Arrangement"), "%a\\%l\\%rr - %t.mp3");
  EXPECT_EQ(path(0), root + "\\Tallow Bay\\Vol. 2\\04 - Lanterns.MP3") << "no .mp3.mp3, any case";
  EXPECT_EQ(path(1), root + "\\Tallow Bay\\Vol. 2\\05 - Mr. Blue.mp3.ogg") << "the file's own extension is kept";
  EXPECT_TRUE(exists(path(0)));
  EXPECT_TRUE(exists(path(1)));
}

TEST_F(ArrangeFilesTest, AnUnfitRootIsRefusedBeforeAnythingMoves) {
  std::string source = musicFile("lanterns.mp3");
  collection.addRecord(track(source, "Tallow Bay", "Lanterns"));
  std::string aFile = temp.file("plain.txt");
  orvane::testing::writeFileBytes(aFile, "x", 1);
  MessageRecorder messages(IDNO);
  DialogScript script({
      [&] {
        HWND dialog = findOwnWindow("Arrange Files");
        if (!dialog) return false;
        SetDlgItemTextA(dialog, IDC_ARRANGE_ROOT, aFile.c_str());
        clickLater(dialog, IDOK);
        return true;
      },
      [&] {
        if (messages.texts.size() < 1) return false;
        HWND dialog = findOwnWindow("Arrange Files");
        SetDlgItemTextA(dialog, IDC_ARRANGE_ROOT, root.c_str());  // not there; the answer is No
        clickLater(dialog, IDOK);
        return true;
      },
      [&] {
        if (messages.texts.size() < 3) return false;
        clickLater(findOwnWindow("Arrange Files"), IDCANCEL);
        return true;
      },
  });
  EXPECT_FALSE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  ASSERT_EQ(messages.texts.size(), 3u);
  EXPECT_NE(messages.texts[0].find("is a file, not a folder"), std::string::npos) << messages.texts[0];
  EXPECT_NE(messages.texts[1].find("does not exist.\r\nCreate it?"), std::string::npos) << messages.texts[1];
  EXPECT_NE(messages.texts[2].find("Nothing was moved"), std::string::npos) << messages.texts[2];
  EXPECT_TRUE(exists(source));
  EXPECT_FALSE(exists(root));
  EXPECT_EQ(settings::readText("ArrangeRoot"), "") << "nothing stored";
}

TEST_F(ArrangeFilesTest, AMissingRootIsMadeWhenTheUserSaysYes) {
  collection.addRecord(track(musicFile("lanterns.mp3"), "Tallow Bay", "Lanterns"));
  MessageRecorder yes(IDYES);
  std::string deep = root + "\\Deeper";
  DialogScript script(beginAndClose(deep));
  ASSERT_TRUE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  EXPECT_EQ(path(0), deep + "\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  EXPECT_TRUE(exists(path(0)));
}

// The player holds the file it plays until it has skipped past it.
class HeldByPlayer {
 public:
  // onSkip runs on the player's thread when it sees the skip, before it lets go.
  explicit HeldByPlayer(const std::string& path, bool letGoOnSkip, std::function<void()> onSkip = {}) {
    TrackRecord playing{};
    copyBounded(playing.path, path);
    commonSet().OvTrackPlaying.set(&playing);
    commonSet().evtOvSkip.reset();
    file_.reset(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (letGoOnSkip) {
      player_ = std::thread([this, onSkip = std::move(onSkip)] {
        for (int i = 0; i < 400 && !commonSet().evtOvSkip.test(); ++i) Sleep(10);
        skipped_ = commonSet().evtOvSkip.test();
        if (skipped_ && onSkip) onSkip();
        release();
      });
    }
  }
  ~HeldByPlayer() {
    if (player_.joinable()) player_.join();
    release();
    TrackRecord none{};
    commonSet().OvTrackPlaying.set(&none);
    commonSet().evtOvSkip.reset();
  }
  bool held() const { return static_cast<bool>(file_); }
  bool skipped() {
    if (player_.joinable()) player_.join();
    return skipped_;
  }

 private:
  void release() { file_.reset(); }
  UniqueFile file_;
  std::thread player_;
  bool skipped_ = false;
};

std::vector<ArrangedMove> runWorker(const std::vector<TrackRecord>& records, const std::string& root,
                                    const std::string& pattern = "%a\\%a - %t") {
  std::vector<ArrangeItem> items;
  for (std::size_t i = 0; i < records.size(); ++i) items.push_back({i, records[i], ""});
  ArrangeWorker worker(std::move(items), {root, pattern, {}}, nullptr, 0);
  worker.start();
  worker.join();
  EXPECT_TRUE(worker.finished());
  return worker.takeMoves();
}

TEST_F(ArrangeFilesTest, ThePlayingTrackIsSkippedOverAndThenMoved) {
  std::string source = musicFile("lanterns.mp3");
  HeldByPlayer player(source, true);
  ASSERT_TRUE(player.held());
  std::vector<ArrangedMove> moves = runWorker({track(source, "Tallow Bay", "Lanterns")}, root);
  EXPECT_TRUE(player.skipped()) << "evtOvSkip told the player to let go";
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].to, root + "\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  EXPECT_TRUE(exists(moves[0].to));
  EXPECT_FALSE(exists(source));
}

// Told to let go of its track, the player at once draws the next one from the collection file: the
// moves made before are in the file by then, so random play finds the tracks where they now are.
TEST_F(ArrangeFilesTest, TheDrawAfterTheSkipFindsTheTracksMovedBefore) {
  const std::string playing = musicFile("harbour.mp3");
  collection.addRecord(track(musicFile("lanterns.mp3"), "Tallow Bay", "Lanterns"));
  collection.addRecord(track(playing, "Tallow Bay", "Harbour"));
  ASSERT_TRUE(saveCollection(collection, false)) << "the file as it stood before the arrangement";
  // The playing track was played last, so the draw takes the other one.
  paths::PathBuffer history;
  paths::previouslyPlayedFile(history, true);
  ASSERT_TRUE(orvane::testing::writeFileBytes(history, &collection.record(1), sizeof(TrackRecord)));
  std::string drawn;
  HeldByPlayer player(playing, true, [&] {
    TrackRecord next{};
    if (pickFromActiveCollection(next)) drawn = recordPath(next);
  });
  ASSERT_TRUE(player.held());
  ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));

  DialogScript script(beginAndClose(root));
  ASSERT_TRUE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  EXPECT_TRUE(player.skipped());
  EXPECT_EQ(drawn, root + "\\Tallow Bay\\Tallow Bay - Lanterns.mp3") << "the draw names the file where it now is";
  EXPECT_TRUE(exists(drawn));
  EXPECT_EQ(path(1), root + "\\Tallow Bay\\Tallow Bay - Harbour.mp3") << "and the played track moved after it";
}

TEST_F(ArrangeFilesTest, CollidingTargetsNeverOverwriteAndFailedMovesKeepThePath) {
  std::string first = musicFile("one.mp3", "first");
  std::string second = musicFile("two.mp3", "second");
  std::vector<ArrangedMove> moves =
      runWorker({track(first, "Tallow Bay", "Lanterns"), track(second, "Tallow Bay", "Lanterns")}, root);
  ASSERT_EQ(moves.size(), 1u) << "the second target exists";
  EXPECT_EQ(moves[0].row, 0u);
  auto bytes = orvane::testing::readFileBytes(moves[0].to);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first");
  EXPECT_TRUE(exists(second));
}

TEST_F(ArrangeFilesTest, HostileTagsStayUnderTheRootWithCleanNames) {
  struct Case {
    const char* artist;
    const char* title;
    const char* why;
  };
  const Case cases[] = {
      {"..", "..", "dot names never climb out"},
      {"CON", "nul", "device names are not opened as devices"},
      {"Trailing. ", "Dots...", "Windows would drop trailing dots and blanks"},
      {"a<b>c:d\"e", "f/g\\h|i?j*", "reserved characters"},
  };
  std::vector<TrackRecord> records;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    records.push_back(track(musicFile("hostile" + std::to_string(i) + ".mp3"), cases[i].artist, cases[i].title));
  std::string longTitle(99, 'T');
  records.push_back(track(musicFile("long.mp3"), std::string(99, 'A').c_str(), longTitle.c_str()));
  std::vector<ArrangedMove> moves = runWorker(records, root);
  ASSERT_EQ(moves.size(), records.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const std::string& to = moves[i].to;
    SCOPED_TRACE(i < std::size(cases) ? cases[i].why : "long names");
    EXPECT_EQ(to.rfind(root + "\\", 0), 0u) << to;
    EXPECT_EQ(to.find("\\..\\"), std::string::npos) << to;
    EXPECT_LT(to.size(), kPathChars);
    EXPECT_TRUE(exists(to)) << to;
    EXPECT_EQ(to.substr(to.size() - 4), ".mp3") << to;
  }
}

TEST_F(ArrangeFilesTest, CloseMidwayLeavesEveryFileAtOneOfItsPlacesWithTheRecordMatching) {
  std::vector<std::string> sources;
  for (int i = 0; i < 6; ++i) {
    sources.push_back(musicFile("t" + std::to_string(i) + ".mp3"));
    collection.addRecord(track(sources.back(), "Tallow Bay", ("Track " + std::to_string(i)).c_str()));
  }
  // The third file is playing and its player never lets go: the worker waits there, and Close
  // comes during the wait.
  HeldByPlayer player(sources[2], false);
  ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
  auto steps = beginAndClose(root);
  steps.back() = [] {
    HWND dialog = findOwnWindow("Arranging Music Collection");
    if (!dialog || dialogItemText(dialog, IDC_ARRANGING_FILE).find("t2.mp3") == std::string::npos) return false;
    clickLater(dialog, IDCANCEL);
    return true;
  };
  DialogScript script(steps);
  ASSERT_TRUE(arrangeFiles(host, collection));
  ASSERT_TRUE(script.finished());
  std::vector<TrackRecord> file = saved();
  ASSERT_EQ(file.size(), sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    std::string now = path(i);
    std::string target = root + "\\Tallow Bay\\Tallow Bay - Track " + std::to_string(i) + ".mp3";
    EXPECT_TRUE(exists(now)) << now;
    EXPECT_EQ(fieldText(file[i].path), now) << "saved as it is";
    EXPECT_NE(exists(sources[i]), exists(target)) << "in exactly one place: " << i;
    EXPECT_EQ(now, i < 2 ? target : sources[i]) << "moved before the stop, untouched after it";
  }
}

TEST(SafeMove, NeverReplacesAndKeepsTheSourceOnFailure) {
  orvane::testing::TempFolder temp;
  std::string from = temp.file("a.mp3"), to = temp.file("b.mp3");
  orvane::testing::writeFileBytes(from, "aaaa", 4);
  orvane::testing::writeFileBytes(to, "bb", 2);
  EXPECT_FALSE(moveFileSafely(from, to));
  EXPECT_EQ(orvane::testing::readFileBytes(to).size(), 2u);
  EXPECT_EQ(orvane::testing::readFileBytes(from).size(), 4u);
  EXPECT_FALSE(moveFileSafely(temp.file("none.mp3"), temp.file("c.mp3")));
  EXPECT_FALSE(exists(temp.file("c.mp3")));
  DeleteFileA(to.c_str());
  EXPECT_TRUE(moveFileSafely(from, to));
  EXPECT_FALSE(exists(from));
  EXPECT_EQ(orvane::testing::readFileBytes(to).size(), 4u);
}

}  // namespace
}  // namespace orvane::arrange
