#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "editor/adding/portable/track_adder.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

struct Tags {
  std::string artist, title, genre;
};

// Files in memory; moves fail as the test says.
class FakeServices : public AddingServices {
 public:
  std::set<std::string> files;
  std::map<std::string, Tags> tags;
  std::function<bool(const std::string&, const std::string&)> moveRule;  // null: moves succeed
  std::vector<std::string> queued;
  int waits = 0;
  int moves = 0;
  int reads = 0;

  void readTrackInfo(TrackRecord& record, std::string* genreName) override {
    ++reads;
    std::string path(fieldText(record.path));
    auto it = tags.find(path);
    if (it == tags.end()) return;
    copyBounded(record.artist, it->second.artist);
    copyBounded(record.title, it->second.title);
    if (genreName != nullptr) *genreName = it->second.genre;
  }
  bool createFoldersFor(const std::string&) override { return true; }
  bool moveFile(const std::string& from, const std::string& to) override {
    ++moves;
    if (moveRule && !moveRule(from, to)) return false;
    doMove(from, to);
    return true;
  }
  void doMove(const std::string& from, const std::string& to) {
    files.erase(from);
    files.insert(to);
    if (tags.count(from)) tags[to] = tags[from];
  }
  bool fileExists(const std::string& path) override { return files.count(path) != 0; }
  void waitUntilWritable(const std::string&) override { ++waits; }
  void enqueue(const TrackRecord& record) override { queued.emplace_back(fieldText(record.path)); }
  std::uint32_t nextUnique() override { return ++unique; }
  std::uint32_t unique = 0;
};

class RecordingProgress : public ProgressView {
 public:
  std::vector<std::string> details;
  std::size_t cancelAfterPumps = SIZE_MAX;
  std::size_t pumps = 0;
  void setPhase(const std::string&) override {}
  void setDetail(const std::string& text) override { details.push_back(text); }
  void setProgress(int) override {}
  void showBar() override {}
  bool cancelled() const override { return pumps >= cancelAfterPumps; }
  void clearCancelled() override { cancelAfterPumps = SIZE_MAX; }
  void pump() override { ++pumps; }
};

TrackRecord recordAt(const std::string& path) {
  TrackRecord r{};
  copyBounded(r.path, path);
  return r;
}

std::vector<std::string> pathsOf(const TrackCollection& c) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < c.size(); ++i) out.emplace_back(fieldText(c.record(i).path));
  return out;
}

class TrackAdderTest : public ::testing::Test {
 protected:
  AddingOutcome run(const PathList& paths) {
    return addPathsToCollection(collection, paths, options, services, progress);
  }
  TrackCollection collection;
  AddingOptions options;
  FakeServices services;
  RecordingProgress progress;
};

TEST_F(TrackAdderTest, DuplicateMovesTheExistingRowToTheEnd) {
  collection.addRecord(recordAt("C:\\m\\one.mp3"));
  collection.addRecord(recordAt("C:\\m\\two.mp3"));
  collection.addRecord(recordAt("C:\\m\\three.mp3"));
  collection.record(0).timesPlayed = 12;
  options.enqueueNew = true;
  AddingOutcome outcome = run({"c:\\M\\ONE.mp3", "C:\\m\\four.mp3"});
  EXPECT_EQ(pathsOf(collection),
            (std::vector<std::string>{"C:\\m\\two.mp3", "C:\\m\\three.mp3", "C:\\m\\one.mp3", "C:\\m\\four.mp3"}));
  EXPECT_EQ(collection.record(2).timesPlayed, 12u) << "the row keeps its record";
  EXPECT_EQ(outcome.firstNew, 2u);
  EXPECT_EQ(outcome.added, 1u);
  EXPECT_EQ(outcome.readded, 1u);
  EXPECT_TRUE(outcome.existedNoted);
  EXPECT_FALSE(outcome.failedNoted);
  EXPECT_EQ(services.queued, (std::vector<std::string>{"C:\\m\\one.mp3", "C:\\m\\four.mp3"}));
  EXPECT_EQ(progress.details.back(), "Track 2 of 2");
}

TEST_F(TrackAdderTest, ADuplicateIsTheSameFileHoweverItsPathIsSpelled) {
  struct Case {
    const char* stored;  // the row in the collection
    const char* added;
    bool duplicate;
    const char* shows;
  } cases[] = {
      {"C:\\Lists\\song.mp3", "C:\\Lists\\.\\song.mp3", true, "a \".\" part from a playlist"},
      {"C:\\x\\a.mp3", "C:\\x\\..\\x\\a.mp3", true, "a part and its \"..\""},
      {"C:\\x\\a.mp3", "\\\\?\\C:\\x\\a.mp3", true, "the long-path prefix"},
      {"C:\\x\\..\\x\\a.mp3", "c:\\X\\A.MP3", true, "the stored row is the odd spelling"},
      {"\\\\srv\\m\\a.mp3", "\\\\?\\UNC\\srv\\m\\a.mp3", true, "a network path"},
      {"C:\\x\\a.mp3", "C:\\x\\y\\..\\..\\a.mp3", false, "another folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    collection.clear();
    collection.addRecord(recordAt(c.stored));
    collection.addRecord(recordAt("C:\\other.mp3"));
    collection.record(0).timesPlayed = 7;
    AddingOutcome outcome = run({c.added});
    if (c.duplicate) {
      EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{"C:\\other.mp3", c.stored}))
          << "the row moves to the end with the text it had";
      EXPECT_EQ(collection.record(1).timesPlayed, 7u);
      EXPECT_EQ(outcome.readded, 1u);
      EXPECT_EQ(outcome.added, 0u);
    } else {
      EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{c.stored, "C:\\other.mp3", c.added}))
          << "a new row keeps the text as given";
      EXPECT_EQ(outcome.added, 1u);
    }
  }

  // A path given twice in two spellings makes one row, the first spelling's.
  collection.clear();
  run({"C:\\Lists\\.\\b.mp3", "C:\\Lists\\b.mp3", "\\\\?\\C:\\Lists\\b.mp3"});
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{"C:\\Lists\\.\\b.mp3"});
}

TEST_F(TrackAdderTest, PathTwiceInOneBatchKeepsOldRowsOld) {
  collection.addRecord(recordAt("C:\\old.mp3"));
  AddingOutcome outcome = run({"C:\\new.mp3", "C:\\new.mp3"});
  EXPECT_EQ(pathsOf(collection), (std::vector<std::string>{"C:\\old.mp3", "C:\\new.mp3"}));
  EXPECT_EQ(outcome.firstNew, 1u);
}

TEST_F(TrackAdderTest, NewRecordTakesPluginGenreFirstThenDefaults) {
  collection.genres().findGenre("Ambient", true);  // a table exists
  std::uint16_t rock = collection.genres().findGenre("Rock", true);
  services.tags["C:\\a.wav"] = {"Tallow Bay", "Lanterns", "Zydeco"};
  options.defaults.genreIds[0] = rock;
  run({"C:\\a.wav", "C:\\untagged.xyz"});
  ASSERT_EQ(collection.size(), 2u);
  const TrackRecord& tagged = collection.record(0);
  EXPECT_STREQ(tagged.artist, "Tallow Bay");
  EXPECT_EQ(tagged.genreIds[0], collection.genres().findGenre("Zydeco", false));
  EXPECT_EQ(tagged.genreIds[1], rock);
  EXPECT_EQ(tagged.flags, static_cast<std::uint32_t>(TRACK_NEW));
  EXPECT_EQ(tagged.volumeBoost, 500);
  EXPECT_EQ(tagged.preference, 4);
  EXPECT_EQ(collection.record(1).genreIds[0], rock);
}

TEST_F(TrackAdderTest, TooLongAndEmptyPathsAreSkippedAndCounted) {
  AddingOutcome outcome = run({std::string(kPathChars, 'x'), "", "C:\\fits.mp3"});
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{"C:\\fits.mp3"});
  EXPECT_EQ(outcome.skipped, 2u);
  EXPECT_TRUE(outcome.failedNoted);
}

TEST_F(TrackAdderTest, CancelKeepsWhatWasAdded) {
  progress.cancelAfterPumps = 2;
  AddingOutcome outcome = run({"C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3", "C:\\4.mp3"});
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(collection.size(), 2u);
}

class MoveOnAddTest : public TrackAdderTest {
 protected:
  void SetUp() override {
    options.moveOnAdd = true;
    options.moveRoot = "D:\\Music";
    options.arrangement = "%a\\%a - %t";
    for (const char* name : {"C:\\in\\a.mp3", "C:\\in\\b.mp3"}) {
      services.files.insert(name);
    }
    services.tags["C:\\in\\a.mp3"] = {"Tallow Bay", "Lanterns", ""};
    services.tags["C:\\in\\b.mp3"] = {"Tallow Bay", "Harbour", ""};
  }
};

TEST_F(MoveOnAddTest, MovesToTheArrangedTarget) {
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{"D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"});
  EXPECT_TRUE(services.fileExists("D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"));
  EXPECT_FALSE(services.fileExists("C:\\in\\a.mp3"));
  EXPECT_FALSE(outcome.failedNoted);
}

TEST_F(MoveOnAddTest, EachFileIsReadOnceAndItsRecordHoldsWhatWasRead) {
  collection.genres().findGenre("Jazz", true);
  services.tags["C:\\in\\a.mp3"].genre = "Rock";
  services.files.insert("C:\\in\\c.mp3");  // no tags: it moves under the pattern's stand-in name
  options.arrangement = "%a\\%t";
  run({"C:\\in\\a.mp3", "C:\\in\\b.mp3", "C:\\in\\c.mp3"});
  EXPECT_EQ(services.reads, 3);
  ASSERT_EQ(collection.size(), 3u);
  const TrackRecord& a = collection.record(0);
  EXPECT_EQ(std::string(fieldText(a.path)), "D:\\Music\\Tallow Bay\\Lanterns.mp3");
  EXPECT_EQ(std::string(fieldText(a.artist)), "Tallow Bay");
  EXPECT_EQ(std::string(fieldText(a.title)), "Lanterns");
  EXPECT_EQ(a.genreIds[0], collection.genres().findGenre("Rock", false));
  EXPECT_NE(a.genreIds[0], 0);
  EXPECT_EQ(a.flags & TRACK_NEW, std::uint32_t{TRACK_NEW});
  EXPECT_EQ(std::string(fieldText(collection.record(1).title)), "Harbour");
  EXPECT_EQ(std::string(fieldText(collection.record(2).path)), "D:\\Music\\_.mp3");
  EXPECT_EQ(std::string(fieldText(collection.record(2).artist)), "");
}

TEST_F(MoveOnAddTest, OneRetryPerBatchThenSkips) {
  services.moveRule = [](const std::string&, const std::string&) { return false; };
  AddingOutcome outcome = run({"C:\\in\\a.mp3", "C:\\in\\b.mp3"});
  EXPECT_EQ(services.waits, 1);
  EXPECT_EQ(services.moves, 3) << "two tries for the first file, one for the second";
  EXPECT_TRUE(collection.empty());
  EXPECT_EQ(outcome.skipped, 2u);
  EXPECT_TRUE(services.fileExists("C:\\in\\a.mp3")) << "a failed move leaves the file at its source";
}

TEST_F(MoveOnAddTest, RetrySucceedsAfterTheWait) {
  int calls = 0;
  services.moveRule = [&calls](const std::string&, const std::string&) { return ++calls > 1; };
  run({"C:\\in\\a.mp3"});
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{"D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"});
}

TEST_F(MoveOnAddTest, RecordFollowsAFileThatMovedDespiteAFailure) {
  // The move reports failure, yet the file went through (say, the source's delete was slow).
  services.moveRule = [this](const std::string& from, const std::string& to) {
    services.doMove(from, to);
    return false;
  };
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_EQ(pathsOf(collection), std::vector<std::string>{"D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"});
  EXPECT_EQ(outcome.added, 1u);
}

TEST_F(MoveOnAddTest, MissingSourceIsNotTakenForAnotherFileAtTheTarget) {
  services.files.erase("C:\\in\\a.mp3");
  services.files.insert("D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  services.moveRule = [](const std::string&, const std::string&) { return false; };
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_TRUE(collection.empty());
  EXPECT_TRUE(outcome.failedNoted);
}

TEST_F(MoveOnAddTest, ExistingTargetIsNotedAndTheSourceStays) {
  services.files.insert("D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  services.moveRule = [this](const std::string&, const std::string& to) { return !services.fileExists(to); };
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_TRUE(outcome.existedNoted);
  EXPECT_TRUE(outcome.failedNoted);
  EXPECT_TRUE(collection.empty());
  EXPECT_TRUE(services.fileExists("C:\\in\\a.mp3"));
}

TEST_F(MoveOnAddTest, TargetAlreadyInTheCollectionIsADuplicate) {
  collection.addRecord(recordAt("D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"));
  collection.addRecord(recordAt("C:\\other.mp3"));
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_EQ(services.moves, 0);
  EXPECT_EQ(pathsOf(collection).back(), "D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  EXPECT_TRUE(outcome.existedNoted);
}

TEST_F(MoveOnAddTest, ReaddingACollectionTrackTakesItsRowAlong) {
  TrackRecord old = recordAt("C:\\in\\a.mp3");
  old.timesPlayed = 7;
  collection.addRecord(old);
  collection.addRecord(recordAt("C:\\other.mp3"));
  AddingOutcome outcome = run({"C:\\in\\a.mp3"});
  EXPECT_EQ(pathsOf(collection),
            (std::vector<std::string>{"C:\\other.mp3", "D:\\Music\\Tallow Bay\\Tallow Bay - Lanterns.mp3"}));
  EXPECT_EQ(collection.record(1).timesPlayed, 7u);
  EXPECT_EQ(outcome.firstNew, 1u);
  EXPECT_EQ(outcome.added, 0u);

  // When the move fails the row stays with the file at its source.
  services.moveRule = [](const std::string&, const std::string&) { return false; };
  collection.addRecord(recordAt("C:\\in\\b.mp3"));
  outcome = run({"C:\\in\\b.mp3"});
  EXPECT_EQ(pathsOf(collection).back(), "C:\\in\\b.mp3");
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_FALSE(outcome.failedNoted) << "the track is in the collection";
}

TEST_F(MoveOnAddTest, HostileTagsStayUnderTheRoot) {
  services.tags["C:\\in\\a.mp3"] = {"..", "..\\..\\Windows\\evil", ""};
  run({"C:\\in\\a.mp3"});
  ASSERT_EQ(collection.size(), 1u);
  std::string path(fieldText(collection.record(0).path));
  EXPECT_EQ(path.rfind("D:\\Music\\", 0), 0u) << path;
  EXPECT_EQ(path.find("\\..\\"), std::string::npos) << path;
}

TEST(SortNewRows, OnlyTheNewRowsMove) {
  TrackCollection collection;
  for (const char* artist : {"Zed", "Abel", "Moss", "Carr"}) {
    TrackRecord r{};
    copyBounded(r.artist, artist);
    copyBounded(r.path, std::string("C:\\") + artist);
    collection.addRecord(r);
  }
  collection.sortState().sortColumn = kColumnYear;
  sortNewRows(collection, 1);
  std::vector<std::string> artists;
  for (std::size_t i = 0; i < collection.size(); ++i) artists.emplace_back(collection.record(i).artist);
  EXPECT_EQ(artists, (std::vector<std::string>{"Zed", "Abel", "Carr", "Moss"}));
  EXPECT_EQ(collection.sortState().sortColumn, kColumnYear);
  collection.sortState().sortDescending = true;
  sortNewRows(collection, 1);
  EXPECT_STREQ(collection.record(1).artist, "Moss");
}

}  // namespace
}  // namespace orvane
