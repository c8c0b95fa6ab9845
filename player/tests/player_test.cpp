// The real player from the install folder, driven from outside as the suite's programs drive it:
// through the common set, the queue files and the play-queue commands. The player runs with a
// fast clock (/clockspeed:) so that whole tracks pass in a fraction of a second.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/file_helpers.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"
#include "foundation/standard_paths.h"
#include "player/amp_window.h"
#include "player/folder_lookout.h"
#include "player/open_music_dialog.h"
#include "player/portable/player_options.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using testing::CleanSettings;
using testing::TempFolder;
using testing::installDir;
using testing::pumpUntil;
using testing::readFileBytes;
using testing::writeFileBytes;
using namespace std::chrono_literals;

constexpr unsigned kSampleRate = 2000;  // 8-bit mono: 2 KB per second keeps long tracks small
constexpr unsigned kSpeed = 20;
// For tests that act within the first 5 s of a track: a second of real time to spare.
constexpr unsigned kSlowSpeed = 4;

// The most the player's clock, running speed times real time, can have moved since a moment, with
// a second of real time to spare for the player's look and the clock's steps.
std::uint32_t clockMsSince(std::chrono::steady_clock::time_point since, unsigned speed) {
  const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since);
  return static_cast<std::uint32_t>((real.count() + 1000) * speed);
}

std::string userFile(void (*builder)(paths::PathBuffer&, bool)) {
  paths::PathBuffer path;
  builder(path, true);
  return path;
}

void writeWav(const std::string& path, unsigned seconds) {
  const std::uint32_t data = kSampleRate * seconds;
  std::vector<std::uint8_t> bytes(44 + data, 128);
  auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
  auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
  std::memcpy(&bytes[0], "RIFF", 4);
  put32(4, 36 + data);
  std::memcpy(&bytes[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, kSampleRate);
  put32(28, kSampleRate);
  put16(32, 1);
  put16(34, 8);
  std::memcpy(&bytes[36], "data", 4);
  put32(40, data);
  ASSERT_TRUE(writeFileBytes(path, bytes.data(), bytes.size()));
}

TrackRecord recordFor(const std::string& path, std::uint8_t preference = 9) {
  TrackRecord r{};
  copyBounded(r.path, path);
  copyBounded(r.title, path.substr(path.rfind('\\') + 1));
  r.preference = preference;
  r.volumeBoost = kVolumeBoostAuto;
  return r;
}

std::string lookoutSeenFile() { return userFile(paths::userBase) + kLookoutSeenSuffix; }

// The paths in the ".AddToEditor" file, sorted.
std::vector<std::string> handedOver() {
  const std::vector<std::uint8_t> bytes = readFileBytes(userFile(paths::addToEditorFile));
  std::vector<std::string> paths;
  for (std::size_t at = 0; at + kPathChars <= bytes.size(); at += kPathChars)
    paths.emplace_back(fieldText(reinterpret_cast<const char*>(bytes.data() + at), kPathChars));
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string> pathsOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> paths;
  for (std::size_t at = 0; at + kTrackRecordSize <= bytes.size(); at += kTrackRecordSize) {
    TrackRecord r;
    std::memcpy(&r, bytes.data() + at, kTrackRecordSize);
    paths.emplace_back(fieldText(r.path));
  }
  return paths;
}

// The amp.exe processes alive now, also one on its way out.
int runningPlayers() {
  int count = 0;
  const UniqueKernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return -1;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Process32First(snapshot.get(), &entry); more; more = ::Process32Next(snapshot.get(), &entry)) {
    if (_stricmp(entry.szExeFile, "amp.exe") == 0) ++count;
  }
  return count;
}

// One whole look of the player's has passed: it takes "evtReloadKeyMappings" at the start of
// every look, so the second of two requests taken in turn is taken after the first look ended.
bool waitForAWholeLook() {
  for (int i = 0; i < 2; ++i) {
    commonSet().evtReloadKeyMappings.set();
    if (!pumpUntil([] { return !commonSet().evtReloadKeyMappings.test(); }, 30s)) return false;
  }
  return true;
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_ = std::make_unique<CleanSettings>(installDir());
    endStrayPlayer();
    resetLink();
    removeUserFiles();
    collection_ = temp_.file("music.mcc");
    settings::writeText(collection_.c_str(), "ActiveMusicCollection");
    resetPreviousCounter();
    resetPlayNowClock();
  }

  void TearDown() override {
    stopPlayer();
    endStrayPlayer();
    removeUserFiles();
    resetLink();
  }

  static void resetLink() {
    CommonSet& link = commonSet();
    for (NamedEvent* e : {&link.evtOvClose, &link.evtOvPlay, &link.evtOvPause, &link.evtOvSkip,
                          &link.evtOvMyMusicRandom, &link.evtOvMute, &link.evtOvEqOn, &link.evtOvEqPosChanged}) {
      e->reset();
    }
    const TrackRecord none{};
    link.OvTrackShouldPlay.set(&none);
    link.OvTrackPlaying.set(&none);
    const AmpLiveUpdate noUpdate{};
    link.OvAMPLiveUpdate.set(&noUpdate);
    link.OvSkipToPos.setNumber(0);
    link.OvSelectorSwitch.setNumber(0);
    link.OvMPLastSetTSP.setNumber(0);
  }

  static void removeUserFiles() {
    for (auto builder : {paths::queueFile, paths::priorityQueueFile, paths::previouslyPlayedFile,
                         paths::selectivePlayCache, paths::addToEditorFile}) {
      ::DeleteFileA(userFile(builder).c_str());
    }
    ::DeleteFileA(lookoutSeenFile().c_str());
  }

  // A player this test did not start (one started by a peer, or one whose start the system
  // reported as failed although it came up) is ended the way the suite ends it.
  static void endStrayPlayer() {
    if (!commonSet().evtOvAMPRunning.test()) return;
    commonSet().evtOvClose.set();
    EXPECT_TRUE(pumpUntil([] { return !commonSet().evtOvAMPRunning.test(); }, 10s));
    // Its instance mutex goes with its process; a player started before that would give way.
    EXPECT_TRUE(pumpUntil([] { return runningPlayers() == 0; }, 30s)) << runningPlayers();
    commonSet().evtOvClose.reset();
  }

  void startPlayer(unsigned speed = kSpeed) {
    ASSERT_FALSE(commonSet().evtOvAMPRunning.test()) << "a player of an earlier test still runs";
    process_ = testing::startProcess(installDir() + "amp.exe", "/clockspeed:" + std::to_string(speed));
    ASSERT_NE(process_, nullptr);
    ASSERT_TRUE(pumpUntil([] { return commonSet().evtOvAMPRunning.test(); }, 15s));
  }

  void stopPlayer() {
    if (process_ == nullptr) return;
    commonSet().evtOvClose.set();
    const DWORD waited = ::WaitForSingleObject(process_, 10000);
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "evtOvClose ends the player";
    if (waited != WAIT_OBJECT_0) testing::endProcess(process_, 0ms);
    ::CloseHandle(process_);
    process_ = nullptr;
    EXPECT_FALSE(commonSet().evtOvAMPRunning.test()) << "evtOvAMPRunning is reset on the way out";
    commonSet().evtOvClose.reset();
  }

  std::string music(const char* name, unsigned seconds) {
    const std::string path = temp_.file(name);
    writeWav(path, seconds);
    return path;
  }

  static std::string playing() {
    TrackRecord r{};
    commonSet().OvTrackPlaying.get(&r);
    return std::string(fieldText(r.path));
  }

  static TrackTime trackTime() {
    TrackTime t{};
    commonSet().OvTrackTime.get(&t);
    return t;
  }

  static bool waitPlaying(const std::string& path, std::chrono::milliseconds limit = 10s) {
    return pumpUntil([&] { return playing() == path; }, limit);
  }

  static bool waitStopped(std::chrono::milliseconds limit = 10s) {
    return pumpUntil([] { return playing().empty() && !commonSet().evtOvPlay.test(); }, limit);
  }

  static std::vector<std::string> history() { return pathsOf(readFileBytes(userFile(paths::previouslyPlayedFile))); }

  void writeCollection(const std::vector<TrackRecord>& records) {
    ASSERT_TRUE(writeFileBytes(collection_, records.data(), records.size() * kTrackRecordSize));
  }

  std::unique_ptr<CleanSettings> settings_;
  TempFolder temp_;
  std::string collection_;
  HANDLE process_ = nullptr;
};

TEST_F(PlayerTest, StartsSetsRunningAndEndsOnClose) {
  startPlayer();
  EXPECT_EQ(trackTime().state, kPlayerStopped);
  EXPECT_TRUE(playing().empty());
  stopPlayer();
}

TEST_F(PlayerTest, KeepsTheLevelsBetweenRunsAndAppliesEqualizerChanges) {
  startPlayer();
  EXPECT_EQ(commonSet().OvVolume.number(), 100) << "a first run publishes full volume, not silence";
  EXPECT_EQ(commonSet().OvBalance.number(), 50);
  commonSet().OvVolume.setNumber(35);
  commonSet().OvBalance.setNumber(70);
  std::int32_t eq[22] = {1, -20, 200, -200};
  commonSet().OvEqPositions.set(eq);
  commonSet().evtOvEqOn.set();
  commonSet().evtOvEqPosChanged.set();
  EXPECT_TRUE(pumpUntil([] { return !commonSet().evtOvEqPosChanged.test(); })) << "the player takes the change";
  stopPlayer();

  commonSet().OvVolume.setNumber(0);
  const std::int32_t cleared[22] = {};
  commonSet().OvEqPositions.set(cleared);
  commonSet().evtOvEqOn.reset();
  startPlayer();
  EXPECT_EQ(commonSet().OvVolume.number(), 35);
  EXPECT_EQ(commonSet().OvBalance.number(), 70);
  std::int32_t back[22] = {};
  commonSet().OvEqPositions.get(back);
  EXPECT_EQ(std::memcmp(back, eq, sizeof(eq)), 0);
  EXPECT_TRUE(commonSet().evtOvEqOn.test());
}

// ctest gives this binary a null sound device, so this runs the wave-out path; without one the
// player falls back to its clock and the track ends all the same.
TEST_F(PlayerTest, AtRealSpeedATrackPlaysToItsEndWithOrWithoutASoundDevice) {
  const std::string a = music("real.wav", 1);
  writeCollection({recordFor(a)});
  std::int32_t eq[22] = {1, -10, 120, 0, -80, 200};
  commonSet().OvEqPositions.set(eq);
  commonSet().evtOvEqOn.set();
  commonSet().evtOvMute.set();
  startPlayer(1);
  commonSet().evtOvMute.reset();
  commonSet().OvBalance.setNumber(10);
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  EXPECT_TRUE(waitStopped(15s));
  const auto bytes = readFileBytes(collection_);
  ASSERT_EQ(bytes.size(), kTrackRecordSize);
  TrackRecord back;
  std::memcpy(&back, bytes.data(), kTrackRecordSize);
  EXPECT_EQ(back.timesPlayed, 1u);
}

TEST_F(PlayerTest, TwoStartsAtOnceGiveOnePlayer) {
  HANDLE first = testing::startProcess(installDir() + "amp.exe", "/clockspeed:20");
  HANDLE second = testing::startProcess(installDir() + "amp.exe", "/clockspeed:20");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(pumpUntil([] { return commonSet().evtOvAMPRunning.test(); }, 15s));
  HANDLE both[] = {first, second};
  const DWORD ended = ::WaitForMultipleObjects(2, both, FALSE, 30000);
  ASSERT_TRUE(ended == WAIT_OBJECT_0 || ended == WAIT_OBJECT_0 + 1) << "the second player gives way";
  DWORD code = 1;
  ::GetExitCodeProcess(both[ended - WAIT_OBJECT_0], &code);
  EXPECT_EQ(code, 0u);
  process_ = both[1 - (ended - WAIT_OBJECT_0)];
  ::CloseHandle(both[ended - WAIT_OBJECT_0]);
  EXPECT_EQ(::WaitForSingleObject(process_, 300), static_cast<DWORD>(WAIT_TIMEOUT)) << "the first one plays on";
  EXPECT_TRUE(commonSet().evtOvAMPRunning.test());
}

#ifdef PLAYER_PEER
TEST_F(PlayerTest, TwoProgramsAskingAtOnceStartOnePlayer) {
  // The peer was built for Unix paths; Wine sees them through Z:.
  std::string peer = std::string("Z:") + PLAYER_PEER_DIR + "/" + PLAYER_PEER;
  for (char& c : peer) c = c == '/' ? '\\' : c;
  HANDLE first = testing::startProcess(peer);
  HANDLE second = testing::startProcess(peer);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  HANDLE both[] = {first, second};
  ASSERT_EQ(::WaitForMultipleObjects(2, both, TRUE, 30000), WAIT_OBJECT_0);
  for (HANDLE h : both) {
    DWORD code = 0;
    ::GetExitCodeProcess(h, &code);
    EXPECT_EQ(code, 1u) << "each asker sees the player running";
    ::CloseHandle(h);
  }
  EXPECT_TRUE(commonSet().evtOvAMPRunning.test());
  // A player that gave way may still be on its way out; two that both run never get there.
  EXPECT_TRUE(pumpUntil([] { return runningPlayers() == 1; }, 30s)) << runningPlayers();
  // Not started by this test, so it is ended through the suite's switch-off alone.
  commonSet().evtOvClose.set();
  EXPECT_TRUE(pumpUntil([] { return runningPlayers() == 0; }));
  EXPECT_FALSE(commonSet().evtOvAMPRunning.test());
  commonSet().evtOvClose.reset();
}
#endif

TEST_F(PlayerTest, PlayNowStartsAtOnceAndInterruptsTheTrackPlaying) {
  const std::string first = music("first.wav", 600);
  const std::string second = music("second.wav", 600);
  startPlayer();
  const std::int32_t changes = commonSet().OvPlayListChanged.number();
  ASSERT_TRUE(playNow(recordFor(first)));
  ASSERT_TRUE(waitPlaying(first));
  TrackRecord should{};
  commonSet().OvTrackShouldPlay.get(&should);
  EXPECT_EQ(should.path[0], '\0') << "taking the record empties its path";
  EXPECT_GT(commonSet().OvPlayListChanged.number(), changes);
  EXPECT_TRUE(pumpUntil([] { return trackTime().elapsedMs > 0; }));
  EXPECT_EQ(trackTime().lengthMs, 600000u);
  EXPECT_EQ(trackTime().state, kPlayerPlaying);

  resetPlayNowClock();
  TrackRecord boosted = recordFor(second);
  boosted.volumeBoost = 600;
  ASSERT_TRUE(playNow(boosted));
  ASSERT_TRUE(waitPlaying(second));
  EXPECT_EQ(commonSet().OvMPVolBoost.number(), 600) << "the record's boost is in force";
  EXPECT_EQ(history(), (std::vector<std::string>{second, first})) << "each start goes first";
}

TEST_F(PlayerTest, TakesThePriorityQueueThenTheQueueAndStopsWhenEmpty) {
  const std::string a = music("a.wav", 2);
  const std::string b = music("b.wav", 2);
  const std::string c = music("c.wav", 2);
  ASSERT_TRUE(enqueue(b.c_str()));
  ASSERT_TRUE(enqueue(c.c_str()));
  ASSERT_TRUE(appendQueueBlock(userFile(paths::priorityQueueFile).c_str(), blockFromPath(a)));
  startPlayer();
  play();
  ASSERT_TRUE(pumpUntil([] { return history().size() == 3; }));
  EXPECT_TRUE(waitStopped()) << "with nothing left, playback is no longer requested";
  EXPECT_EQ(history(), (std::vector<std::string>{c, b, a}));
  EXPECT_EQ(fileSizeOf(userFile(paths::queueFile).c_str()), 0u) << "every track block was removed";
  EXPECT_EQ(fileSizeOf(userFile(paths::priorityQueueFile).c_str()), 0u);
  EXPECT_EQ(trackTime().state, kPlayerStopped);
}

TEST_F(PlayerTest, PlaylistBlockPlaysItsEntriesInTurn) {
  music("one.wav", 600);
  music("two.wav", 600);
  music("three.wav", 600);
  const std::string list = temp_.file("mix.m3u");
  const std::string text = "#EXTM3U\r\none.wav\r\ntwo.wav\r\nthree.wav\r\n";
  ASSERT_TRUE(writeFileBytes(list, text.data(), text.size()));
  ASSERT_TRUE(enqueue(list.c_str()));
  startPlayer();
  play();
  const std::string queue = userFile(paths::queueFile);
  for (const char* entry : {"one.wav", "two.wav"}) {
    ASSERT_TRUE(waitPlaying(temp_.file(entry))) << entry;
    TrackRecord shown{};
    commonSet().OvTrackPlaying.get(&shown);
    EXPECT_EQ(fieldText(shown.title), std::string(entry, 3)) << "a bare entry is named from its file";
    EXPECT_EQ(shown.lengthMs, 600000u);
    EXPECT_EQ(commonSet().OvMPVolBoost.number(), kVolumeBoostAuto) << "a bare entry has no boost yet";
    const auto blocks = readQueueFile(queue.c_str());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].playlistPosition, entry[1] == 'n' ? 1u : 2u) << "one step per entry taken";
    commonSet().evtOvSkip.set();
    EXPECT_TRUE(pumpUntil([] { return !commonSet().evtOvSkip.test(); })) << "the player resets evtOvSkip";
  }
  ASSERT_TRUE(waitPlaying(temp_.file("three.wav")));
  EXPECT_TRUE(readQueueFile(queue.c_str()).empty()) << "used up, the block is gone";
}

TEST_F(PlayerTest, PreviousStepsAPlaylistBackByTwo) {
  music("one.wav", 600);
  music("two.wav", 600);
  music("three.wav", 600);
  const std::string list = temp_.file("mix.pls");
  const std::string text = "[playlist]\r\nFile1=one.wav\r\nFile2=two.wav\r\nFile3=three.wav\r\nNumberOfEntries=3\r\n";
  ASSERT_TRUE(writeFileBytes(list, text.data(), text.size()));
  ASSERT_TRUE(enqueue(list.c_str()));
  startPlayer(kSlowSpeed);
  play();
  ASSERT_TRUE(waitPlaying(temp_.file("one.wav")));
  // Paused, the next track starts with its clock standing at 0, however slow the machine is.
  commonSet().evtOvPause.set();
  commonSet().evtOvSkip.set();
  ASSERT_TRUE(waitPlaying(temp_.file("two.wav")));
  ASSERT_TRUE(pumpUntil([] { return trackTime().state == kPlayerPaused; }));
  ASSERT_LE(trackTime().elapsedMs, 5000u);
  previous();
  ASSERT_TRUE(waitPlaying(temp_.file("one.wav")));
  const auto blocks = readQueueFile(userFile(paths::queueFile).c_str());
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].playlistPosition, 1u);
}

TEST_F(PlayerTest, PreviousPlaysTheOneBeforeAndRestartsLaterInATrack) {
  const std::string a = music("a.wav", 600);
  const std::string b = music("b.wav", 600);
  startPlayer(kSlowSpeed);
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  // b starts paused, its clock standing at 0 however slow the machine is.
  commonSet().evtOvPause.set();
  ASSERT_TRUE(enqueue(b.c_str()));
  commonSet().evtOvSkip.set();
  ASSERT_TRUE(waitPlaying(b));
  ASSERT_TRUE(pumpUntil([] { return trackTime().state == kPlayerPaused; }));
  ASSERT_LE(trackTime().elapsedMs, 5000u);

  previous();  // within 5 s of b: the record at index 1, a
  ASSERT_TRUE(waitPlaying(a));
  EXPECT_EQ(history(), (std::vector<std::string>{a, b, a}));
  EXPECT_FALSE(commonSet().evtOvPause.test()) << "a track asked for plays";

  ASSERT_TRUE(pumpUntil([] { return trackTime().elapsedMs > 8000; }));
  // Paused later in the track, the restart is seen at 0 before the clock moves on.
  commonSet().evtOvPause.set();
  ASSERT_TRUE(pumpUntil([] { return trackTime().state == kPlayerPaused; }));
  previous();  // later in the track: restart it
  EXPECT_TRUE(pumpUntil([] { return commonSet().OvSkipToPos.number() == 0; })) << "reset after acting";
  // The time is published at the end of the player's look that took the request.
  EXPECT_TRUE(pumpUntil([] { return trackTime().elapsedMs < 8000u; })) << trackTime().elapsedMs;
  EXPECT_EQ(playing(), a);
}

TEST_F(PlayerTest, AfterARestartPreviousPlaysTheRecordAtIndexOne) {
  const std::string a = music("a.wav", 2);
  const std::string b = music("b.wav", 2);
  ASSERT_TRUE(enqueue(a.c_str()));
  ASSERT_TRUE(enqueue(b.c_str()));
  startPlayer();
  play();
  ASSERT_TRUE(pumpUntil([] { return history().size() == 2; }));
  ASSERT_TRUE(waitStopped());
  stopPlayer();

  startPlayer();
  previous();
  ASSERT_TRUE(waitPlaying(a)) << "the history outlives the player";
}

TEST_F(PlayerTest, RandomPlaySkipsADamagedCollectionRecord) {
  const std::string good = music("good.wav", 2);
  TrackRecord damaged = recordFor(good);
  std::memset(damaged.path, 'x', kPathChars);
  std::vector<std::uint8_t> bytes(3 * kTrackRecordSize + 100, 0xCD);  // and a torn tail
  std::memcpy(bytes.data(), &damaged, kTrackRecordSize);
  const TrackRecord valid = recordFor(good);
  std::memcpy(bytes.data() + kTrackRecordSize, &valid, kTrackRecordSize);
  std::memcpy(bytes.data() + 2 * kTrackRecordSize, &damaged, kTrackRecordSize);
  ASSERT_TRUE(writeFileBytes(collection_, bytes.data(), bytes.size()));
  commonSet().evtOvMyMusicRandom.set();
  startPlayer();
  play();
  // The one playable track comes again and again; the damaged records never play.
  ASSERT_TRUE(pumpUntil([] { return history().size() >= 3; }));
  for (const std::string& played : history()) EXPECT_EQ(played, good);
  EXPECT_TRUE(commonSet().evtOvAMPRunning.test());
}

TEST_F(PlayerTest, PauseHoldsThePositionAndSeekMovesIt) {
  const std::string a = music("a.wav", 600);
  startPlayer();
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  commonSet().evtOvPause.set();
  ASSERT_TRUE(pumpUntil([] { return trackTime().state == kPlayerPaused; }));
  const std::uint32_t held = trackTime().elapsedMs;
  ::Sleep(300);
  EXPECT_EQ(trackTime().elapsedMs, held) << "paused, the clock stands";

  commonSet().OvSkipToPos.setNumber(51);  // 50 percent
  ASSERT_TRUE(pumpUntil([] { return commonSet().OvSkipToPos.number() == 0; }));
  EXPECT_TRUE(pumpUntil([] { return trackTime().elapsedMs == 300000; })) << "seeking while paused stays there";

  const auto resumed = std::chrono::steady_clock::now();
  commonSet().evtOvPause.reset();
  TrackTime after{};
  ASSERT_TRUE(pumpUntil([&] {
    after = trackTime();
    return after.state == kPlayerPlaying && after.elapsedMs > 300000;
  }));
  EXPECT_LE(after.elapsedMs, 300000 + clockMsSince(resumed, kSpeed)) << "it goes on from where it was moved to";
}

TEST_F(PlayerTest, ASeekAskedForWhileStoppedDoesNotMoveTheNextTrack) {
  const std::string a = music("a.wav", 600);
  startPlayer();
  commonSet().OvSkipToPos.setNumber(90);
  ASSERT_TRUE(pumpUntil([] { return commonSet().OvSkipToPos.number() == 0; }));
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  const std::uint32_t elapsed = trackTime().elapsedMs;
  EXPECT_LE(elapsed, clockMsSince(asked, kSpeed)) << "from its start, not from 90 percent";
  EXPECT_LT(elapsed, 540000u);
}

TEST_F(PlayerTest, SkipTakesTheNextTrackAndStopEndsPlayback) {
  const std::string a = music("a.wav", 600);
  const std::string b = music("b.wav", 600);
  startPlayer();
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  ASSERT_TRUE(enqueue(b.c_str()));
  commonSet().evtOvSkip.set();
  ASSERT_TRUE(waitPlaying(b));
  EXPECT_FALSE(commonSet().evtOvSkip.test());
  commonSet().evtOvPlay.reset();
  EXPECT_TRUE(pumpUntil([] { return playing().empty() && trackTime().state == kPlayerStopped; }));
}

// At a fast clock the player plays without sound, timed by the length the decoder reports.
TEST_F(PlayerTest, AtAFastClockFlacAndOggPlayForTheLengthTheyTell) {
#ifndef PLAYER_FIXTURES
  GTEST_SKIP() << "sox was not found at build time";
#else
  const std::string flac = temp_.file("minute.flac");
  const std::string ogg = temp_.file("minute.ogg");
  ASSERT_TRUE(::CopyFileA(PLAYER_FIXTURES "minute.flac", flac.c_str(), FALSE));
  ASSERT_TRUE(::CopyFileA(PLAYER_FIXTURES "minute.ogg", ogg.c_str(), FALSE));
  ASSERT_TRUE(enqueue(flac.c_str()));
  ASSERT_TRUE(enqueue(ogg.c_str()));
  startPlayer(200);
  play();
  ASSERT_TRUE(waitPlaying(flac));
  EXPECT_TRUE(pumpUntil([] { return trackTime().lengthMs == 60000; })) << "the length the plug-in reads";
  ASSERT_TRUE(waitPlaying(ogg));
  EXPECT_TRUE(pumpUntil([] { const TrackTime t = trackTime(); return t.lengthMs > 59000 && t.lengthMs < 61000; }));
  EXPECT_TRUE(waitStopped());
  EXPECT_EQ(history(), (std::vector<std::string>{ogg, flac}));
#endif
}

// Through the decoders and wave-out (ctest's null sound device), each track to its end in turn.
TEST_F(PlayerTest, AtRealSpeedMp3FlacAndOggPlayInTurnToTheirEnd) {
#ifndef PLAYER_DECODED_FIXTURES
  GTEST_SKIP() << "the encoders were not found at build time";
#else
  std::vector<std::string> tracks;
  for (const char* name : {"sweep.mp3", "sweep.flac", "sweep.ogg"}) {
    tracks.push_back(temp_.file(name));
    ASSERT_TRUE(::CopyFileA((std::string(PLAYER_DECODED_FIXTURES) + name).c_str(), tracks.back().c_str(), FALSE))
        << name;
    ASSERT_TRUE(enqueue(tracks.back().c_str()));
  }
  startPlayer(1);
  play();
  for (const std::string& track : tracks) {
    ASSERT_TRUE(waitPlaying(track, 10s)) << track;
    EXPECT_TRUE(pumpUntil([] { return trackTime().elapsedMs > 0; }));
    const TrackTime t = trackTime();
    EXPECT_NEAR(t.lengthMs, 3000.0, 60.0) << track;
    EXPECT_EQ(t.state, kPlayerPlaying);
  }
  EXPECT_TRUE(waitStopped(10s));
  EXPECT_EQ(history(), (std::vector<std::string>{tracks[2], tracks[1], tracks[0]}));
#endif
}

// "Play Playlist" of the Editor and "Play" of the Playlist program hand the playlist itself over.
TEST_F(PlayerTest, APlaylistToPlayNowPlaysItsEntriesInTurn) {
  const std::string one = music("one.wav", 2);
  const std::string two = music("two.wav", 2);
  const std::string three = music("three.wav", 2);
  const std::string queued = music("queued.wav", 2);
  const std::string list = temp_.file("list.M3U");
  const std::string text = "#EXTM3U\r\none.wav\r\n" + temp_.file("missing.wav") + "\r\n\r\ntwo.wav\r\n" + three + "\r\n";
  ASSERT_TRUE(writeFileBytes(list, text.data(), text.size()));
  ASSERT_TRUE(enqueue(queued.c_str()));
  startPlayer();
  ASSERT_TRUE(playNow(recordFromPath(list)));
  for (const std::string& track : {one, two, three, queued}) EXPECT_TRUE(waitPlaying(track)) << track;
  EXPECT_TRUE(waitStopped());
  EXPECT_EQ(history(), (std::vector<std::string>{queued, three, two, one})) << "the missing entry is passed over";

  // A track asked for while a playlist plays comes first; the playlist then goes on.
  const std::string other = music("other.wav", 2);
  ASSERT_TRUE(playNow(recordFromPath(list)));
  ASSERT_TRUE(waitPlaying(one));
  resetPlayNowClock();
  ASSERT_TRUE(playNow(recordFor(other)));
  for (const std::string& track : {other, two, three}) EXPECT_TRUE(waitPlaying(track)) << track;
  EXPECT_TRUE(waitStopped());
}

// The sweep's two sines of peak 0.5 are at -9 dBFS: 9 dB below the player's target of -18 dBFS.
TEST_F(PlayerTest, AnAutoBoostIsMeasuredWhileATrackPlaysAndStored) {
#ifndef PLAYER_DECODED_FIXTURES
  GTEST_SKIP() << "the encoders were not found at build time";
#else
  const std::string automatic = temp_.file("auto.flac");
  const std::string set = temp_.file("set.flac");
  for (const std::string& copy : {automatic, set}) {
    ASSERT_TRUE(::CopyFileA((std::string(PLAYER_DECODED_FIXTURES) + "sweep.flac").c_str(), copy.c_str(), FALSE));
  }
  std::vector<TrackRecord> records = {recordFor(automatic), recordFor(set)};
  records[1].volumeBoost = 600;  // +2 dB, the user's
  writeCollection(records);
  startPlayer(1);
  for (const TrackRecord& r : records) {
    ASSERT_TRUE(playNow(r));
    ASSERT_TRUE(waitPlaying(std::string(fieldText(r.path))));
    AmpLiveUpdate update{};
    ASSERT_TRUE(pumpUntil([&] {
      commonSet().OvAMPLiveUpdate.get(&update);
      return fieldText(update.path) == fieldText(r.path);
    }));
    if (r.volumeBoost == kVolumeBoostAuto) {
      EXPECT_NEAR(update.volumeBoost, 500 - 9 * 50, 25) << "measured: about -9 dB";
    } else {
      EXPECT_EQ(update.volumeBoost, kVolumeBoostAuto) << "a boost the user set is not measured over";
    }
    ASSERT_TRUE(waitStopped());
    resetPlayNowClock();
  }
  const auto bytes = readFileBytes(collection_);
  ASSERT_EQ(bytes.size(), 2 * kTrackRecordSize);
  TrackRecord back[2];
  std::memcpy(back, bytes.data(), sizeof(back));
  EXPECT_NEAR(back[0].volumeBoost, 500 - 9 * 50, 25);
  EXPECT_EQ(back[1].volumeBoost, 600);
  EXPECT_EQ(back[0].timesPlayed, 1u);
#endif
}

TEST_F(PlayerTest, OnlyTheMultiplayerSelectorPlaysFromTheQueue) {
  const std::string a = music("a.wav", 600);
  ASSERT_TRUE(enqueue(a.c_str()));
  commonSet().OvSelectorSwitch.setNumber(kSelectorRadio);
  commonSet().evtOvPlay.set();
  startPlayer();
  ASSERT_TRUE(waitForAWholeLook());
  EXPECT_TRUE(playing().empty());
  EXPECT_EQ(readQueueFile(userFile(paths::queueFile).c_str()).size(), 1u);
  play();  // switches to the Multiplayer
  EXPECT_TRUE(waitPlaying(a));
}

TEST_F(PlayerTest, PlayCountsArriveThroughLiveUpdate) {
  const std::string full = music("full.wav", 4);
  const std::string skipped = music("skipped.wav", 600);
  std::vector<TrackRecord> records = {recordFor(skipped), recordFor(full)};
  records[1].timesPlayed = 3;
  writeCollection(records);
  startPlayer();
  ASSERT_TRUE(playNow(recordFor(skipped)));
  ASSERT_TRUE(waitPlaying(skipped));
  commonSet().evtOvPlay.reset();  // stopped long before half of it
  ASSERT_TRUE(pumpUntil([] { return playing().empty(); }));

  ASSERT_TRUE(playNow(recordFor(full)));
  ASSERT_TRUE(pumpUntil([&] {
    AmpLiveUpdate u{};
    commonSet().OvAMPLiveUpdate.get(&u);
    return fieldText(u.path) == full;
  }));
  AmpLiveUpdate update{};
  commonSet().OvAMPLiveUpdate.get(&update);
  EXPECT_NE(update.playCountRaised, 0);
  EXPECT_EQ(update.volumeBoost, kVolumeBoostAuto);

  ASSERT_TRUE(waitStopped());
  const auto bytes = readFileBytes(collection_);
  ASSERT_EQ(bytes.size(), 2 * kTrackRecordSize);
  TrackRecord back[2];
  std::memcpy(back, bytes.data(), sizeof(back));
  EXPECT_EQ(back[0].timesPlayed, 0u) << "a track left before half its length is not counted";
  EXPECT_EQ(back[1].timesPlayed, 4u) << "counted once";
}

TEST_F(PlayerTest, RandomPlayDrawsActiveTracksNotPlayedBeforeThenTheOnePlayedLongestAgo) {
  std::vector<TrackRecord> records;
  for (const char* name : {"r0.wav", "r1.wav", "r2.wav", "r3.wav", "r4.wav"}) records.push_back(recordFor(music(name, 2)));
  writeCollection(records);
  const std::uint32_t active[] = {1, 3, 4};
  ASSERT_TRUE(writeFileBytes(userFile(paths::selectivePlayCache), active, sizeof(active)));
  commonSet().evtOvMyMusicRandom.set();
  startPlayer();
  play();
  ASSERT_TRUE(pumpUntil([] { return history().size() >= 5; }));
  std::vector<std::string> newestFirst = history();
  const std::vector<std::string> played(newestFirst.rbegin(), newestFirst.rend());
  std::vector<std::string> firstThree(played.begin(), played.begin() + 3);
  std::sort(firstThree.begin(), firstThree.end());
  EXPECT_EQ(firstThree, (std::vector<std::string>{temp_.file("r1.wav"), temp_.file("r3.wav"), temp_.file("r4.wav")}))
      << "each active track once before any comes again";
  EXPECT_EQ(played[3], played[0]) << "then the one played longest ago";
  EXPECT_EQ(played[4], played[1]);
}

TEST_F(PlayerTest, RandomPlayKeepsPlayingForAnHourOnceEveryTrackWasPlayed) {
  constexpr unsigned kTrackSeconds = 20;
  constexpr std::size_t kPlaysInAnHour = 3600 / kTrackSeconds;
  std::vector<TrackRecord> records;
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) records.push_back(recordFor(music(name, kTrackSeconds), 2));
  writeCollection(records);
  // Every track is in the history already, as after a long evening of random play.
  std::vector<TrackRecord> playedBefore = {records[2], records[0], records[1], records[0]};
  ASSERT_TRUE(writeFileBytes(userFile(paths::previouslyPlayedFile), playedBefore.data(),
                             playedBefore.size() * kTrackRecordSize));
  const std::size_t before = playedBefore.size();
  commonSet().evtOvMyMusicRandom.set();
  startPlayer(kMaxClockSpeed);
  play();
  ASSERT_TRUE(pumpUntil([&] { return history().size() >= before + kPlaysInAnHour / 2; }, 120s)) << history().size();
  // A double-click in the Editor plays a track at once; random play then goes on from it.
  ASSERT_TRUE(playNow(records[1]));
  // Two turns more than an hour's: the double-clicked track cut one short, and the one playing at
  // the stop may be stopped before it counts.
  ASSERT_TRUE(pumpUntil([&] { return history().size() >= before + kPlaysInAnHour + 2; }, 120s)) << history().size();
  EXPECT_TRUE(commonSet().evtOvPlay.test()) << "playback is still requested";
  // Stopped, so that the counts stand still beside the history they are compared with.
  commonSet().evtOvPlay.reset();
  ASSERT_TRUE(waitStopped());

  const std::vector<std::string> newestFirst = history();
  std::size_t repeats = 0;
  for (std::size_t i = 1; i < newestFirst.size(); ++i) repeats += newestFirst[i] == newestFirst[i - 1];
  EXPECT_LE(repeats, 1u) << "tracks take turns (only the double-clicked one may follow itself)";
  const auto bytes = readFileBytes(collection_);
  ASSERT_EQ(bytes.size(), records.size() * kTrackRecordSize);
  std::uint32_t plays = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    TrackRecord back;
    std::memcpy(&back, bytes.data() + i * kTrackRecordSize, kTrackRecordSize);
    EXPECT_GE(back.timesPlayed, kPlaysInAnHour / 4) << recordPath(back) << ": every track keeps its turn";
    plays += back.timesPlayed;
  }
  EXPECT_GE(plays + 2, newestFirst.size() - before) << "every track played to its end was counted";
  EXPECT_GE(plays * kTrackSeconds, 3600u) << "an hour of music was counted";
}

TEST_F(PlayerTest, BadQueueEntriesAreSkipped) {
  const std::string good = music("good.wav", 2);
  const std::string queue = userFile(paths::queueFile);
  ASSERT_TRUE(enqueue(temp_.file("missing.wav").c_str()));
  ASSERT_TRUE(enqueue(temp_.file("missing.m3u").c_str()));
  const std::string junk = temp_.file("junk.wav");
  ASSERT_TRUE(writeFileBytes(junk, "not a wave file", 15));
  ASSERT_TRUE(enqueue(junk.c_str()));
  QueueBlock damaged = blockFromPath("");
  std::memset(damaged.record.path, 'x', kPathChars);
  ASSERT_TRUE(appendQueueBlock(queue.c_str(), damaged));
  ASSERT_TRUE(enqueue(good.c_str()));
  startPlayer();
  play();
  ASSERT_TRUE(pumpUntil([] { return !history().empty(); }));
  EXPECT_TRUE(waitStopped());
  EXPECT_EQ(history(), (std::vector<std::string>{good}));
  EXPECT_EQ(fileSizeOf(queue.c_str()), 0u);
}

// The installed "Level Meter" visual output: its window is up while a track plays, shown or
// hidden on "evtOvVisHideShow" as its "Hide" value says, and gone when nothing plays.
TEST_F(PlayerTest, TheVisualOutputWindowIsUpWhilePlayingAndFollowsItsHideValue) {
  constexpr const char* kMeterClass = "OrvaneLevelMeter";
  ASSERT_NE(::GetFileAttributesA((installDir() + "Visual Outputs\\Level Meter.dll").c_str()), INVALID_FILE_ATTRIBUTES);
  const std::string key = settings::subKeyPath("Level Meter.dll");
  auto setHide = [&](std::uint32_t value) { settings::writeNumber(value, "Hide", HKEY_CURRENT_USER, key.c_str()); };
  auto meter = [&] { return ::FindWindowA(kMeterClass, nullptr); };
  auto shown = [&] { return meter() != nullptr && ::IsWindowVisible(meter()); };
  const std::string a = music("visual.wav", 40);
  startPlayer();
  EXPECT_EQ(meter(), nullptr) << "no window before a track plays";
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  ASSERT_TRUE(pumpUntil(shown)) << "nothing stored: shown";

  struct Step {
    std::uint32_t hide;
    bool shownAfter;
  } steps[] = {{0xFFFFFFFF, false}, {0, true}, {5, false}, {0, true}};
  for (const Step& step : steps) {
    setHide(step.hide);
    commonSet().evtOvVisHideShow.set();
    EXPECT_TRUE(pumpUntil([&] { return !commonSet().evtOvVisHideShow.test() && shown() == step.shownAfter; }))
        << "Hide " << step.hide;
    EXPECT_NE(meter(), nullptr) << "hiding keeps the window";
  }
  setHide(0xFFFFFFFF);  // no event: the window stays as it is
  ASSERT_TRUE(waitForAWholeLook());
  EXPECT_TRUE(shown());

  commonSet().evtOvPlay.reset();
  EXPECT_TRUE(waitStopped());
  EXPECT_TRUE(pumpUntil([&] { return meter() == nullptr; })) << "closed when nothing plays";

  // A hidden output's window is opened hidden with the next track.
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  ASSERT_TRUE(pumpUntil([&] { return meter() != nullptr; }));
  EXPECT_FALSE(shown());
}

TEST_F(PlayerTest, ShowAmpShowsTheTrackAndTheState) {
  const std::string a = music("shown.wav", 600);
  NamedEvent showAmp("evtOvShowAmp");
  startPlayer();
  ASSERT_TRUE(playNow(recordFor(a)));
  ASSERT_TRUE(waitPlaying(a));
  for (NamedEvent* e : {&commonSet().evtReloadKeyMappings, &commonSet().evtOvVisHideShow}) e->set();
  showAmp.set();
  HWND window = nullptr;
  ASSERT_TRUE(pumpUntil([&] {
    window = ::FindWindowA(kAmpWindowClass, kAmpWindowTitle);
    return window != nullptr && ::IsWindowVisible(window);
  }));
  EXPECT_FALSE(showAmp.test()) << "the request is taken";
  // Each request is taken in a look of its own time; the window may show in the look before.
  for (NamedEvent* e : {&commonSet().evtReloadKeyMappings, &commonSet().evtOvVisHideShow})
    EXPECT_TRUE(pumpUntil([&] { return !e->test(); }));
  auto text = [&](int id) {
    char buffer[300] = {};
    ::GetDlgItemTextA(window, id, buffer, sizeof(buffer));
    return std::string(buffer);
  };
  EXPECT_EQ(text(kAmpTrackText), "shown.wav");
  EXPECT_EQ(text(kAmpStateText).rfind("Playing", 0), 0u) << text(kAmpStateText);
  EXPECT_NE(text(kAmpAboutText).find("Key mappings"), std::string::npos);

  commonSet().evtOvPause.set();
  EXPECT_TRUE(pumpUntil([&] { return text(kAmpStateText).rfind("Paused", 0) == 0; }));
  ::SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindowVisible(window)) << "closing hides it";
  EXPECT_TRUE(commonSet().evtOvAMPRunning.test()) << "and the player runs on";
}

// The player's own open dialog (the system's, in the player's process), driven as a user would:
// the names typed into its file name box, then Open.
TEST_F(PlayerTest, OpenMusicShowsItsDialogAndPlaysTheChosenFilesInTurn) {
  const std::string a = music("a.wav", 600);
  const std::string b = music("b.wav", 600);
  settings::writeText((temp_.path() + "\\").c_str(), "LastAccessedFolder");
  startPlayer();
  auto openDialog = [] {
    commonSet().evtShowOpenMusic.set();
    HWND dialog = nullptr;
    pumpUntil(
        [&] {
          dialog = ::FindWindowA("#32770", kOpenMusicTitle);
          return dialog != nullptr && ::IsWindowVisible(dialog);
        },
        30s);
    return dialog;
  };
  HWND dialog = openDialog();
  ASSERT_NE(dialog, nullptr) << "evtShowOpenMusic opens the dialog";
  EXPECT_FALSE(commonSet().evtShowOpenMusic.test()) << "the request is taken";
  constexpr int kFileNameBox = 0x47C;  // cmb13 of the system's open dialog
  ASSERT_TRUE(::SetDlgItemTextA(dialog, kFileNameBox, "\"a.wav\" \"b.wav\""));
  ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(waitPlaying(a));
  EXPECT_EQ(readQueueFile(userFile(paths::priorityQueueFile).c_str()).size(), 1u) << "b waits its turn";
  commonSet().evtOvSkip.set();
  EXPECT_TRUE(waitPlaying(b));

  // Cancelled: nothing changes. Left open: closing the player closes it.
  dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(pumpUntil([] { return ::FindWindowA("#32770", kOpenMusicTitle) == nullptr; }));
  EXPECT_EQ(playing(), b);
  ASSERT_NE(openDialog(), nullptr);
  stopPlayer();
}

// "Schedule Now" as the Editor's lookout dialog signals it; true once the player has taken the
// signal and the look it asked for has ended.
bool lookNow() {
  HWND amp = ::FindWindowA(kAmpWindowClass, kAmpWindowTitle);
  if (amp == nullptr) return false;
  commonSet().evtOvTriggerFolderWatch.set();
  return pumpUntil(
      [&] {
        DWORD_PTR looking = 1;
        return !commonSet().evtOvTriggerFolderWatch.test() &&
               ::SendMessageTimeoutA(amp, kAmpLookoutLooking, 0, 0, SMTO_ABORTIFHUNG, 5000, &looking) != 0 &&
               looking == 0;
      },
      30s);
}

TEST_F(PlayerTest, LookoutHandsEachMusicFileOfTheWatchedFolderOverOnce) {
  const std::string watched = temp_.file("watch");
  ASSERT_TRUE(::CreateDirectoryA(watched.c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryA((watched + "\\sub").c_str(), nullptr));
  const std::string a = watched + "\\a.wav", b = watched + "\\sub\\b.wav";
  writeWav(a, 1);
  writeWav(b, 1);
  ASSERT_TRUE(writeFileBytes(watched + "\\notes.txt", "x", 1));
  const std::string known = watched + "\\KNOWN.wav";  // the collection holds it already
  writeWav(known, 1);
  writeCollection({recordFor(watched + "\\known.wav")});
  settings::writeText(watched.c_str(), "FWFolderToWatch");
  settings::writeNumber(1, "FWRecurse");
  settings::writeNumber(1, "FWSchedule");  // each time the suite starts
  commonSet().evtOvFileToAdd.reset();
  commonSet().evtOvTriggerFolderWatch.reset();

  startPlayer();
  ASSERT_TRUE(pumpUntil([] { return handedOver().size() == 2; }, 10s)) << "searched at start";
  EXPECT_EQ(handedOver(), (std::vector<std::string>{a, b})) << "new music files only, sub-folders too";
  EXPECT_TRUE(commonSet().evtOvFileToAdd.test());

  // Started again, and asked again: nothing is new.
  stopPlayer();
  startPlayer();
  ASSERT_TRUE(lookNow());
  EXPECT_EQ(handedOver(), (std::vector<std::string>{a, b}));

  // A new file; one that is still being written; one in a sub-folder while sub-folders are off.
  const std::string c = watched + "\\c.wav", d = watched + "\\d.wav", e = watched + "\\sub\\e.wav";
  writeWav(c, 1);
  writeWav(d, 1);
  writeWav(e, 1);
  settings::writeNumber(0, "FWRecurse");
  {
    UniqueFile writing(::CreateFileA(d.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writing);
    ASSERT_TRUE(lookNow());
    EXPECT_EQ(handedOver(), (std::vector<std::string>{a, c, b}));
  }
  settings::writeNumber(1, "FWRecurse");
  ASSERT_TRUE(lookNow());
  EXPECT_EQ(handedOver(), (std::vector<std::string>{a, c, d, b, e})) << "b was not handed again";

  // The folder vanishes: that look is skipped and what was handed is still remembered.
  const std::vector<std::uint8_t> seen = readFileBytes(lookoutSeenFile());
  const std::string away = temp_.file("away");
  ASSERT_TRUE(::MoveFileA(watched.c_str(), away.c_str()));
  ASSERT_TRUE(lookNow());
  EXPECT_EQ(readFileBytes(lookoutSeenFile()), seen);
  EXPECT_TRUE(commonSet().evtOvAMPRunning.test());
  ASSERT_TRUE(::MoveFileA(away.c_str(), watched.c_str()));
  ASSERT_TRUE(lookNow());
  EXPECT_EQ(handedOver().size(), 5u);

  // A file taken away and put back is new again.
  ::DeleteFileA(c.c_str());
  ASSERT_TRUE(lookNow());
  writeWav(c, 1);
  ASSERT_TRUE(lookNow());
  const std::vector<std::string> all = handedOver();
  EXPECT_EQ(std::count(all.begin(), all.end(), c), 2);
  commonSet().evtOvFileToAdd.reset();
}

TEST_F(PlayerTest, LookoutSearchesEveryNMinutesOfThePlayersClock) {
  const std::string watched = temp_.file("timed");
  ASSERT_TRUE(::CreateDirectoryA(watched.c_str(), nullptr));
  settings::writeText(watched.c_str(), "FWFolderToWatch");
  settings::writeNumber(2, "FWSchedule");
  settings::writeText("1", "FWScheduleEvery");
  commonSet().evtOvTriggerFolderWatch.reset();
  startPlayer(kSpeed);  // a minute of its clock passes in three seconds
  const std::string a = watched + "\\a.wav";
  writeWav(a, 1);
  EXPECT_TRUE(pumpUntil([] { return !handedOver().empty(); }, 10s)) << "found by the timed search alone";
  EXPECT_EQ(handedOver(), std::vector<std::string>{a});
  commonSet().evtOvFileToAdd.reset();
}

}  // namespace
}  // namespace orvane
