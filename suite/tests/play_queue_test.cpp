#include "suite/play_queue.h"
#include "suite/program_starters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/message_box.h"
#include "suite/player_link.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::CleanSettings;
using testing::TempFolder;

TrackRecord track(const std::string& path, const char* artist = "", const char* title = "") {
  TrackRecord record = recordFromPath(path);
  copyBounded(record.artist, artist);
  copyBounded(record.title, title);
  return record;
}

std::string userPath(void (*builder)(paths::PathBuffer&, bool)) {
  paths::PathBuffer path;
  builder(path, true);
  return path;
}

template <typename T>
void writeAll(const std::string& path, const std::vector<T>& items) {
  ASSERT_TRUE(testing::writeFileBytes(path, items.data(), items.size() * sizeof(T)));
}

std::vector<std::string> pathsOf(const std::vector<QueueBlock>& blocks) {
  std::vector<std::string> paths;
  for (const QueueBlock& block : blocks) paths.emplace_back(recordPath(block.record));
  return paths;
}

std::string shouldPlayPath() {
  TrackRecord record{};
  commonSet().OvTrackShouldPlay.get(&record);
  return std::string(recordPath(record));
}

class PlayQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonSet& link = commonSet();
    for (NamedEvent* event : {&link.evtOvPlay, &link.evtOvPause, &link.evtOvSkip, &link.evtOvMyMusicRandom,
                              &link.evtOvFileToAdd, &link.evtOvEditorRunning})
      event->reset();
    // The player "runs", so that play never tries to start one.
    link.evtOvAMPRunning.set();
    const TrackRecord none{};
    link.OvTrackShouldPlay.set(&none);
    link.OvTrackPlaying.set(&none);
    const TrackTime time{};
    link.OvTrackTime.set(&time);
    link.OvSkipToPos.setNumber(0);
    link.OvSelectorSwitch.setNumber(kSelectorRadio);
    resetPlayNowClock();
    resetPreviousCounter();
    queue = userPath(paths::queueFile);
    priority = userPath(paths::priorityQueueFile);
    played = userPath(paths::previouslyPlayedFile);
  }
  void TearDown() override { commonSet().evtOvAMPRunning.reset(); }

  std::int32_t changes() { return commonSet().OvPlayListChanged.number(); }

  TempFolder folder;
  CleanSettings clean{folder.path()};
  std::string queue, priority, played;
};

TEST_F(PlayQueueTest, PlayNowTwiceWithinTwoSecondsQueuesTheSecondFirstInLine) {
  const std::int32_t before = changes();
  ASSERT_TRUE(playNow(track("C:\\first.mp3")));
  EXPECT_EQ(shouldPlayPath(), "C:\\first.mp3");
  EXPECT_TRUE(readQueueFile(priority.c_str()).empty());
  EXPECT_TRUE(commonSet().evtOvPlay.test());
  EXPECT_EQ(commonSet().OvSelectorSwitch.number(), kSelectorMultiplayer);
  EXPECT_GT(changes(), before);

  ASSERT_TRUE(playNow(track("C:\\second.mp3", "Art", "Song")));
  EXPECT_EQ(shouldPlayPath(), "C:\\first.mp3");
  auto blocks = readQueueFile(priority.c_str());
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(recordPath(blocks[0].record), "C:\\second.mp3");
  EXPECT_STREQ(blocks[0].record.artist, "Art");

  resetPlayNowClock();
  playNow("C:\\third.mp3");
  EXPECT_EQ(shouldPlayPath(), "C:\\third.mp3");
}

TEST_F(PlayQueueTest, PreviousWalksBackThroughPlayedTracksOrRestarts) {
  std::vector<TrackRecord> history;
  for (int i = 0; i < 5; ++i) history.push_back(track("C:\\played" + std::to_string(i) + ".mp3"));
  writeAll(played, history);
  TrackTime time{};
  time.elapsedMs = 5000;
  commonSet().OvTrackTime.set(&time);

  previous();
  EXPECT_EQ(shouldPlayPath(), "C:\\played1.mp3");
  previous();
  EXPECT_EQ(shouldPlayPath(), "C:\\played3.mp3");
  previous();  // index 5 is past the end: nothing plays, the counter starts over
  EXPECT_EQ(shouldPlayPath(), "C:\\played3.mp3");
  previous();
  EXPECT_EQ(shouldPlayPath(), "C:\\played1.mp3");

  time.elapsedMs = 5001;
  commonSet().OvTrackTime.set(&time);
  previous();
  EXPECT_EQ(commonSet().OvSkipToPos.number(), 1);
  EXPECT_EQ(shouldPlayPath(), "C:\\played1.mp3");
}

TEST_F(PlayQueueTest, PreviousStepsAPlaylistBlockBackByTwo) {
  QueueBlock list = blockFromPath(folder.file("a.m3u"));
  list.playlistPosition = 4;
  writeAll(priority, std::vector<QueueBlock>{list});
  list.playlistPosition = 5;
  writeAll(queue, std::vector<QueueBlock>{list, blockFromPath("C:\\x.mp3")});
  writeAll(played, std::vector<TrackRecord>{track("C:\\p0.mp3"), track("C:\\p1.mp3")});

  const std::int32_t before = changes();
  previous();
  EXPECT_EQ(readQueueFile(priority.c_str())[0].playlistPosition, 2u);
  EXPECT_EQ(readQueueFile(queue.c_str())[0].playlistPosition, 5u) << "only the first file that steps";
  EXPECT_TRUE(commonSet().evtOvSkip.test());
  EXPECT_GT(changes(), before);

  commonSet().evtOvSkip.reset();
  previous();  // priority 2 -> 0
  previous();  // priority below 2: becomes 0 and fails; the queue file's block steps 5 -> 3
  EXPECT_EQ(readQueueFile(priority.c_str())[0].playlistPosition, 0u);
  EXPECT_EQ(readQueueFile(queue.c_str())[0].playlistPosition, 3u);
  EXPECT_TRUE(shouldPlayPath().empty());

  writeAll(queue, std::vector<QueueBlock>{blockFromPath("C:\\x.mp3")});
  commonSet().evtOvSkip.reset();
  previous();  // nothing steps: a played track instead
  EXPECT_FALSE(commonSet().evtOvSkip.test());
  EXPECT_EQ(shouldPlayPath(), "C:\\p1.mp3");
}

TEST_F(PlayQueueTest, ShuffleExpandsPlaylistBlocksIntoTheirRemainingEntries) {
  const std::string list = folder.file("list.m3u");
  ASSERT_TRUE(testing::writeFileBytes(list, "#EXTM3U\r\ne1.mp3\r\ne2.mp3\r\nSub\\e3.mp3\r\n\\e4.mp3\r\n", 48));
  QueueBlock playlist = blockFromPath(list);
  playlist.playlistPosition = 1;
  writeAll(priority, std::vector<QueueBlock>{blockFromRecord(track("C:\\p.mp3", "Keep", "Me"))});
  writeAll(queue, std::vector<QueueBlock>{blockFromPath("C:\\a.mp3"), playlist, blockFromPath("C:\\b.mp3")});

  // Always drawing the last free place keeps the staged order.
  ASSERT_TRUE(shuffleQueue([](std::uint32_t bound) { return bound - 1; }));
  const std::string drive = folder.path().substr(0, 2);
  auto blocks = readQueueFile(queue.c_str());
  EXPECT_EQ(pathsOf(blocks), (std::vector<std::string>{"C:\\p.mp3", "C:\\a.mp3", folder.file("e2.mp3"),
                                                       folder.file("Sub\\e3.mp3"), drive + "\\e4.mp3", "C:\\b.mp3"}));
  EXPECT_STREQ(blocks[0].record.artist, "Keep");
  for (const QueueBlock& block : blocks) EXPECT_FALSE(isPlaylistBlock(block));
  EXPECT_TRUE(readQueueFile(priority.c_str()).empty());

  ASSERT_TRUE(shuffleQueue(defaultRandomBelow()));
  const auto before = pathsOf(blocks);
  const auto again = pathsOf(readQueueFile(queue.c_str()));
  EXPECT_EQ(std::multiset<std::string>(again.begin(), again.end()),
            std::multiset<std::string>(before.begin(), before.end()));
}

TEST_F(PlayQueueTest, TakeNextTrackStepsPlaylistsAndRemovesWhatIsUsed) {
  const std::string list = folder.file("two.pls");
  ASSERT_TRUE(testing::writeFileBytes(list, "[playlist]\r\nFile1=1.mp3\r\nFile2=2.mp3\r\n", 38));
  writeAll(priority, std::vector<QueueBlock>{blockFromPath("C:\\urgent.mp3")});
  writeAll(queue, std::vector<QueueBlock>{blockFromPath(folder.file("empty.m3u")), blockFromPath(list),
                                          blockFromPath("C:\\last.mp3")});
  std::vector<std::string> taken;
  TrackRecord out;
  while (takeNextTrack(out)) {
    taken.emplace_back(recordPath(out));
    if (taken.size() == 2) {
      EXPECT_EQ(readQueueFile(queue.c_str())[0].playlistPosition, 1u);
    }
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"C:\\urgent.mp3", folder.file("1.mp3"), folder.file("2.mp3"),
                                             "C:\\last.mp3"}));
  EXPECT_TRUE(readQueueFile(queue.c_str()).empty());
  EXPECT_FALSE(anythingPending());
}

TEST_F(PlayQueueTest, PlaylistEntriesArePlayedAndListedInFullForm) {
  ASSERT_TRUE(::CreateDirectoryA(folder.file("Lists").c_str(), nullptr));
  const std::string list = folder.file("Lists\\short.m3u");
  const std::string text = "A\\song.mp3\r\n.\\song.mp3\r\n\\Music\\c.mp3\r\n";
  ASSERT_TRUE(testing::writeFileBytes(list, text.data(), text.size()));
  const std::string drive = folder.path().substr(0, 2);
  const std::vector<std::string> full = {folder.file("Lists\\A\\song.mp3"), folder.file("Lists\\.\\song.mp3"),
                                         drive + "\\Music\\c.mp3"};
  writeAll(queue, std::vector<QueueBlock>{blockFromPath(list)});

  std::vector<std::string> texts;
  for (const QueueRow& row : queueList()) texts.push_back(row.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Not Playing", "Queued Playlist '" + list + "'", " 1.  '" + full[0] + "'",
                                             " 2.  '" + full[1] + "'", " 3.  '" + full[2] + "'"}));
  std::vector<std::string> taken;
  TrackRecord out;
  while (takeNextTrack(out) && taken.size() < 5) taken.emplace_back(recordPath(out));
  EXPECT_EQ(taken, full);
}

// A block as a take cut short between its two writes leaves it, and one it finished.
QueueBlock halfTaken(const std::string& path) {
  QueueBlock block = blockFromPath(path);
  block.playlistPosition = kTakenPosition;
  return block;
}
QueueBlock taken(const std::string& path) {
  QueueBlock block = halfTaken(path);
  block.record.path[0] = '\0';
  return block;
}

TEST_F(PlayQueueTest, TakenBlocksAtTheHeadArePassedOverByEveryReader) {
  const std::string list = folder.file("two.m3u");
  ASSERT_TRUE(testing::writeFileBytes(list, "1.mp3\r\n2.mp3\r\n", 14));
  struct Case {
    std::vector<QueueBlock> file;
    std::vector<std::string> listed;  // what readQueueFile shows
    std::vector<std::string> takes;   // what takeNextTrack gives until it fails
    const char* shows;
  } cases[] = {
      {{taken("C:\\a.mp3"), taken("C:\\b.mp3"), blockFromPath("C:\\c.mp3"), blockFromPath("C:\\d.mp3")},
       {"C:\\c.mp3", "C:\\d.mp3"},
       {"C:\\c.mp3", "C:\\d.mp3"},
       "taken blocks before the live ones"},
      {{halfTaken("C:\\a.mp3"), blockFromPath("C:\\b.mp3")},
       {"C:\\a.mp3", "C:\\b.mp3"},
       {"C:\\a.mp3", "C:\\b.mp3"},
       "a take cut short before the path was emptied: the block is still there"},
      {{taken("C:\\a.mp3"), halfTaken(list), blockFromPath("C:\\b.mp3")},
       {list, "C:\\b.mp3"},
       {"C:\\b.mp3"},
       "a playlist whose take was cut short counts as used up"},
      {{taken("C:\\a.mp3"), taken("C:\\b.mp3")}, {}, {}, "a take cut short before the file was emptied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    writeAll(queue, c.file);
    EXPECT_EQ(pathsOf(readQueueFile(queue.c_str())), c.listed);
    std::vector<std::string> takes;
    TrackRecord out;
    while (takeNextTrack(out) && takes.size() < 10) takes.emplace_back(recordPath(out));
    EXPECT_EQ(takes, c.takes);
    EXPECT_TRUE(testing::readFileBytes(queue).empty()) << "the drained file is emptied, taken blocks too";
  }

  // Previous steps the first live playlist block, not a taken one before it.
  QueueBlock stepped = blockFromPath(list);
  stepped.playlistPosition = 2;
  writeAll(queue, std::vector<QueueBlock>{taken("C:\\a.mp3"), stepped});
  previous();
  ASSERT_EQ(readQueueFile(queue.c_str()).size(), 1u);
  EXPECT_EQ(readQueueFile(queue.c_str())[0].playlistPosition, 0u);
}

TEST_F(PlayQueueTest, ATakeWritesInPlaceAndLeavesTheBlocksBehindItAlone) {
  std::vector<QueueBlock> blocks;
  for (int i = 0; i < 2000; ++i) blocks.push_back(blockFromPath("C:\\q\\" + std::to_string(i) + ".mp3"));
  writeAll(queue, blocks);
  TrackRecord out;
  ASSERT_TRUE(takeNextTrack(out));
  EXPECT_EQ(recordPath(out), "C:\\q\\0.mp3");
  const std::vector<std::uint8_t> after = testing::readFileBytes(queue);
  ASSERT_EQ(after.size(), blocks.size() * kQueueBlockSize) << "nothing moved";
  EXPECT_EQ(std::memcmp(after.data() + kQueueBlockSize, &blocks[1], (blocks.size() - 1) * kQueueBlockSize), 0);
}

// Under Wine a process started just after another was killed now and then fails to start with
// ERROR_INTERNAL_ERROR; such a start is tried again.
HANDLE startAfterAKill(const std::string& program) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    HANDLE process = testing::startProcess(program);
    if (process != nullptr || ::GetLastError() != ERROR_INTERNAL_ERROR) return process;
    ::Sleep(200);
  }
  return nullptr;
}

// A player killed at any moment of a take: what is left is the queue without its first few blocks,
// every block once, whole and in order.
TEST_F(PlayQueueTest, ATakeKilledAtAnyMomentLeavesEveryBlockOnceInOrder) {
  constexpr std::size_t kBlocks = 5000;
  std::vector<QueueBlock> blocks;
  for (std::size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(blockFromPath("C:\\queued\\" + std::to_string(i) + ".mp3"));
    copyBounded(blocks.back().record.title, std::to_string(i));  // a torn block shows in its title
  }
  std::mt19937 random(19);
  int killedPartWay = 0;
  for (int round = 0; round < 30; ++round) {
    ASSERT_NO_FATAL_FAILURE(writeAll(queue, blocks)) << "round " << round;
    ASSERT_EQ(readQueueFile(queue.c_str()).size(), kBlocks) << "round " << round;
    HANDLE taker = startAfterAKill(testing::besideThisProgram("queue_taker.exe"));
    ASSERT_NE(taker, nullptr) << "round " << round << ": " << ::GetLastError();
    // Wait for the first take, then kill it at a random moment.
    ASSERT_TRUE(testing::pumpUntil([&] { return readQueueFile(queue.c_str()).size() < kBlocks; },
                                   std::chrono::seconds(20)))
        << "round " << round << ": the taker took nothing";
    ::Sleep(random() % 60);
    ::TerminateProcess(taker, 9);
    ::WaitForSingleObject(taker, 10000);
    ::CloseHandle(taker);

    const std::vector<QueueBlock> left = readQueueFile(queue.c_str());
    ASSERT_LE(left.size(), kBlocks) << round;
    const std::size_t first = kBlocks - left.size();
    for (std::size_t i = 0; i < left.size(); ++i) {
      ASSERT_EQ(std::memcmp(&left[i].record, &blocks[first + i].record, kTrackRecordSize), 0)
          << "round " << round << " block " << i;
      // A take killed between its two writes leaves its block live with the taken position, which
      // a track block does not use.
      if (i > 0 || left[i].playlistPosition != kTakenPosition) {
        ASSERT_EQ(left[i].playlistPosition, 0u) << round;
      }
    }
    if (!left.empty() && first > 0) ++killedPartWay;
  }
  EXPECT_GT(killedPartWay, 10) << "most kills must land while the queue is being taken";
}

TEST_F(PlayQueueTest, SeveralProgramsAppendingAtOnceLoseNoBlock) {
  constexpr int kPrograms = 4;
  constexpr int kEach = 25;
  std::vector<HANDLE> running;
  for (int id = 0; id < kPrograms; ++id) {
    HANDLE process = testing::startProcess(testing::besideThisProgram("queue_appender.exe"),
                                           "\"" + queue + "\" p" + std::to_string(id) + " " + std::to_string(kEach));
    ASSERT_NE(process, nullptr);
    running.push_back(process);
  }
  EXPECT_EQ(::WaitForMultipleObjects(kPrograms, running.data(), TRUE, 60000), WAIT_OBJECT_0);
  for (HANDLE process : running) {
    DWORD code = 1;
    ::GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 0u);
    ::CloseHandle(process);
  }
  auto paths = pathsOf(readQueueFile(queue.c_str()));
  std::set<std::string> distinct(paths.begin(), paths.end());
  EXPECT_EQ(paths.size(), std::size_t{kPrograms * kEach});
  EXPECT_EQ(distinct.size(), std::size_t{kPrograms * kEach});
}

TEST_F(PlayQueueTest, ShufflingWhileOthersAppendLosesNoBlock) {
  std::vector<QueueBlock> start;
  for (int i = 0; i < 10; ++i) start.push_back(blockFromPath("C:\\start\\" + std::to_string(i) + ".mp3"));
  writeAll(queue, start);
  std::vector<HANDLE> running;
  for (int id = 0; id < 3; ++id) {
    HANDLE process = testing::startProcess(testing::besideThisProgram("queue_appender.exe"),
                                           "\"" + queue + "\" s" + std::to_string(id) + " 20");
    ASSERT_NE(process, nullptr);
    running.push_back(process);
  }
  while (::WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), TRUE, 0) == WAIT_TIMEOUT)
    ASSERT_TRUE(shuffleQueue());
  for (HANDLE process : running) ::CloseHandle(process);
  ASSERT_TRUE(shuffleQueue());
  auto paths = pathsOf(readQueueFile(queue.c_str()));
  EXPECT_EQ(paths.size(), 70u);
  EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 70u);
}

TEST_F(PlayQueueTest, AppendingAfterACutOffBlockKeepsTheFileInStep) {
  std::vector<QueueBlock> blocks = {blockFromPath("C:\\a.mp3")};
  std::string bytes(reinterpret_cast<const char*>(blocks.data()), kQueueBlockSize);
  bytes.append(100, 'x');  // a crash in the middle of someone's write
  ASSERT_TRUE(testing::writeFileBytes(queue, bytes.data(), bytes.size()));
  ASSERT_TRUE(enqueue("C:\\b.mp3"));
  EXPECT_EQ(pathsOf(readQueueFile(queue.c_str())), (std::vector<std::string>{"C:\\a.mp3", "C:\\b.mp3"}));
  EXPECT_FALSE(appendQueueBlock(folder.file("no such folder\\q").c_str(), blocks[0])) << "must not wait forever";
}

TEST_F(PlayQueueTest, QueueListRowsShowWhatPlaysAndWhatIsQueued) {
  const std::string list = folder.file("l.m3u");
  ASSERT_TRUE(testing::writeFileBytes(list, "a.mp3\r\nb.mp3\r\nc.mp3\r\n", 21));
  const TrackRecord playing = track("C:\\now.mp3", "Art", "Now");
  commonSet().OvTrackPlaying.set(&playing);
  QueueBlock playlist = blockFromPath(list);
  playlist.playlistPosition = 1;
  writeAll(priority, std::vector<QueueBlock>{blockFromRecord(track("C:\\t.mp3", "", "Title Only"))});
  writeAll(queue, std::vector<QueueBlock>{playlist, blockFromPath("C:\\bare.mp3")});
  commonSet().evtOvMyMusicRandom.set();
  paths::setActiveCollection("C:\\Music\\Mine.mcc");
  settings::writeText("Rock", "EditorSelectivePlay");
  ASSERT_TRUE(testing::writeFileBytes(userPath(paths::selectivePlayFile), "abcd", 4));

  std::vector<std::string> texts;
  for (const QueueRow& row : queueList()) texts.push_back(row.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Playing 'Art - Now'", "Queued 'Title Only'",
                                             "Queued Playlist '" + list + "'", " 1.  '" + folder.file("b.mp3") + "'",
                                             " 2.  '" + folder.file("c.mp3") + "'", "Queued 'C:\\bare.mp3'",
                                             "Randomly Play Music Collection 'Mine' [Selective PlayRock"}));

  ASSERT_TRUE(testing::writeFileBytes(userPath(paths::selectivePlayFile), "abc", 3));
  const TrackRecord none{};
  commonSet().OvTrackPlaying.set(&none);
  clearQueue();
  texts.clear();
  for (const QueueRow& row : queueList()) texts.push_back(row.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Not Playing", "Randomly Play Music Collection 'Mine'"}));
}

TEST_F(PlayQueueTest, RecordPlayChangesOnlyTheFirstMatchingRecord) {
  const std::string collection = folder.file("mine.mcc");
  paths::setActiveCollection(collection.c_str());
  std::vector<TrackRecord> records = {track("C:\\a.mp3"), track("C:\\B.mp3"), track("c:\\b.MP3")};
  for (TrackRecord& r : records) {
    r.timesPlayed = 7;
    r.volumeBoost = 500;
  }
  writeAll(collection, records);

  EXPECT_TRUE(recordPlay("C:\\b.mp3", true, 600));
  auto bytes = testing::readFileBytes(collection);
  ASSERT_EQ(bytes.size(), 3 * kTrackRecordSize);
  auto after = recordsFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(after[1].timesPlayed, 8u);
  EXPECT_EQ(after[1].volumeBoost, 600);
  EXPECT_EQ(std::memcmp(&after[0], &records[0], kTrackRecordSize), 0);
  EXPECT_EQ(std::memcmp(&after[2], &records[2], kTrackRecordSize), 0);
  AmpLiveUpdate update{};
  commonSet().OvAMPLiveUpdate.get(&update);
  EXPECT_STREQ(update.path, "C:\\b.mp3");
  EXPECT_EQ(update.playCountRaised, 1);
  EXPECT_EQ(update.volumeBoost, 600);

  EXPECT_TRUE(recordPlay("C:\\B.MP3", false, kVolumeBoostAuto));
  bytes = testing::readFileBytes(collection);
  after = recordsFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(after[1].timesPlayed, 8u);
  EXPECT_EQ(after[1].volumeBoost, 600);
  commonSet().OvAMPLiveUpdate.get(&update);
  EXPECT_EQ(update.playCountRaised, 0);
  EXPECT_EQ(update.volumeBoost, kVolumeBoostAuto);

  std::string shown;
  setMessageBoxHook([&shown](HWND, const char* text, const char*, UINT) {
    shown = text;
    return IDOK;
  });
  paths::setActiveCollection(folder.file("missing.mcc").c_str());
  EXPECT_FALSE(recordPlay("C:\\a.mp3", true, 4000));
  setMessageBoxHook(nullptr);
  EXPECT_EQ(shown, "Unable to open '" + folder.file("missing.mcc") + "'");
  commonSet().OvAMPLiveUpdate.get(&update);
  EXPECT_STREQ(update.path, "C:\\a.mp3");
}

TEST_F(PlayQueueTest, PlayPauseKey) {
  CommonSet& link = commonSet();
  link.evtOvPlay.set();
  link.evtOvPause.set();
  playPauseKey();
  EXPECT_FALSE(link.evtOvPause.test()) << "resumes";
  EXPECT_FALSE(link.evtOvSkip.test());
  playPauseKey();
  EXPECT_TRUE(link.evtOvSkip.test()) << "playing: on to the next";

  // Stopped, nothing pending and nothing played: only the player is started.
  link.evtOvPlay.reset();
  playPauseKey();
  EXPECT_TRUE(link.evtOvPlay.test());
  EXPECT_TRUE(shouldPlayPath().empty());

  link.evtOvPlay.reset();
  writeAll(played, std::vector<TrackRecord>{track("C:\\newest.mp3"), track("C:\\older.mp3")});
  playPauseKey();
  EXPECT_EQ(shouldPlayPath(), "C:\\newest.mp3");

  // Something pending: the played list is left alone.
  link.evtOvPlay.reset();
  resetPlayNowClock();
  enqueue("C:\\queued.mp3");
  const TrackRecord none{};
  link.OvTrackShouldPlay.set(&none);
  playPauseKey();
  EXPECT_TRUE(shouldPlayPath().empty());
}

TEST_F(PlayQueueTest, AnythingPending) {
  EXPECT_FALSE(anythingPending());
  ASSERT_TRUE(testing::writeFileBytes(queue, "cut off", 7));
  EXPECT_FALSE(anythingPending()) << "a cut-off block is nothing to play";
  commonSet().evtOvMyMusicRandom.set();
  EXPECT_TRUE(anythingPending());
  commonSet().evtOvMyMusicRandom.reset();
  const TrackRecord should = track("C:\\s.mp3");
  commonSet().OvTrackShouldPlay.set(&should);
  EXPECT_TRUE(anythingPending());
  const TrackRecord none{};
  commonSet().OvTrackShouldPlay.set(&none);
  writeAll(priority, std::vector<QueueBlock>{blockFromPath("C:\\p.mp3")});
  EXPECT_TRUE(anythingPending());
  clearQueue();
  EXPECT_FALSE(testing::readFileBytes(priority).size() || testing::readFileBytes(queue).size());
  EXPECT_FALSE(anythingPending());
}

TEST_F(PlayQueueTest, NextTrackTakesWhatIsPendingThenPicksFromTheActiveTracks) {
  const TrackRecord should = track("C:\\should.mp3");
  commonSet().OvTrackShouldPlay.set(&should);
  enqueue("C:\\queued.mp3");
  const std::string collection = userPath(paths::collectionFile);
  std::vector<TrackRecord> records = {track("C:\\0.mp3"), track("C:\\1.mp3"), track("C:\\2.mp3")};
  for (TrackRecord& r : records) r.preference = 9;
  writeAll(collection, records);
  writeAll(userPath(paths::selectivePlayCache), std::vector<std::uint32_t>{0, 2});
  writeAll(played, std::vector<TrackRecord>{track("C:\\0.MP3")});

  auto random = defaultRandomBelow();
  TrackRecord out;
  ASSERT_TRUE(nextTrack(out, random));
  EXPECT_EQ(recordPath(out), "C:\\should.mp3");
  EXPECT_TRUE(shouldPlayPath().empty());
  ASSERT_TRUE(nextTrack(out, random));
  EXPECT_EQ(recordPath(out), "C:\\queued.mp3");
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(nextTrack(out, random));
    EXPECT_EQ(recordPath(out), "C:\\2.mp3") << "track 1 is inactive, track 0 was played";
  }
  // Every active track played (the newest first): random play goes on with the one played longest ago.
  writeAll(played, std::vector<TrackRecord>{track("C:\\0.MP3"), track("C:\\2.mp3")});
  ASSERT_TRUE(nextTrack(out, random));
  EXPECT_EQ(recordPath(out), "C:\\2.mp3");
  writeAll(played, std::vector<TrackRecord>{track("C:\\2.mp3"), track("C:\\0.MP3")});
  ASSERT_TRUE(nextTrack(out, random));
  EXPECT_EQ(recordPath(out), "C:\\0.mp3");
}

// The chooser of many draws makes the same choice; what is queued after its first random pick
// stays for the player.
TEST_F(PlayQueueTest, NextTrackChooserTakesWhatIsPendingThenPicksAtRandom) {
  const TrackRecord should = track("C:\\should.mp3");
  commonSet().OvTrackShouldPlay.set(&should);
  enqueue("C:\\queued.mp3");
  std::vector<TrackRecord> records = {track("C:\\0.mp3"), track("C:\\1.mp3"), track("C:\\2.mp3")};
  for (TrackRecord& r : records) r.preference = 9;
  writeAll(userPath(paths::collectionFile), records);
  writeAll(userPath(paths::selectivePlayCache), std::vector<std::uint32_t>{0, 2});
  writeAll(played, std::vector<TrackRecord>{track("C:\\0.MP3")});

  auto random = defaultRandomBelow();
  NextTrackChooser chooser;
  TrackRecord out;
  ASSERT_TRUE(chooser.next(out, random));
  EXPECT_EQ(recordPath(out), "C:\\should.mp3");
  ASSERT_TRUE(chooser.next(out, random));
  EXPECT_EQ(recordPath(out), "C:\\queued.mp3");
  EXPECT_TRUE(testing::readFileBytes(queue).empty());
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(chooser.next(out, random));
    EXPECT_EQ(recordPath(out), "C:\\2.mp3") << "track 1 is inactive, track 0 was played";
  }
  enqueue("C:\\later.mp3");
  ASSERT_TRUE(chooser.next(out, random));
  EXPECT_EQ(recordPath(out), "C:\\2.mp3");
  EXPECT_EQ(testing::readFileBytes(queue).size(), kQueueBlockSize) << "left for the player";

  // A new chooser takes what waits first; then an empty collection gives nothing, out left empty.
  writeAll(userPath(paths::collectionFile), std::vector<TrackRecord>{});
  NextTrackChooser empty;
  ASSERT_TRUE(empty.next(out, random));
  EXPECT_EQ(recordPath(out), "C:\\later.mp3");
  EXPECT_FALSE(empty.next(out, random));
  EXPECT_TRUE(recordPath(out).empty());
}

TEST_F(PlayQueueTest, AddToEditorAppendsPathRecordsAndWakesARunningEditor) {
  commonSet().evtOvEditorRunning.set();
  ASSERT_TRUE(addToEditor("C:\\one.mp3", false));
  ASSERT_TRUE(addToEditor(std::string(300, 'x').c_str(), true));
  EXPECT_TRUE(commonSet().evtOvFileToAdd.test());
  auto bytes = testing::readFileBytes(userPath(paths::addToEditorFile));
  ASSERT_EQ(bytes.size(), 2 * kPathChars);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data()), "C:\\one.mp3");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + kPathChars), std::string(kPathChars - 1, 'x'));

  // No Editor to start: the request fails instead of waiting for ever.
  commonSet().evtOvEditorRunning.reset();
  EXPECT_FALSE(addToEditor(nullptr, true));
  EXPECT_FALSE(startEditor());
  EXPECT_FALSE(startHistview());
}

}  // namespace
}  // namespace orvane
