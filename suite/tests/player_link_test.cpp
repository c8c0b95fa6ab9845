#include "suite/player_link.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/process.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

const std::string kPeer = testing::besideThisProgram("foundation_peer.exe");
const std::string kStartPeer = testing::besideThisProgram("player_start_peer.exe");
const std::string kTinyPlayer = testing::besideThisProgram("tiny_player.exe");

class PlayerStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(openCommonSet());
    commonSet().evtOvClose.reset();
    commonSet().evtOvAMPRunning.reset();
    NamedEvent("OvAMPBeingStarted").reset();
    starts.setNumber(0);
  }
  void TearDown() override {
    commonSet().evtOvClose.set();
    testing::pumpUntil([] { return !commonSet().evtOvAMPRunning.test(); }, std::chrono::seconds(5));
    ::Sleep(200);  // let the player process end before the next test
    commonSet().evtOvClose.reset();
  }
  void installPlayer(bool silent = false) {
    ASSERT_TRUE(::CopyFileA(kTinyPlayer.c_str(), install.file("amp.exe").c_str(), FALSE));
    if (silent) testing::writeFileBytes(install.file("silent"), "", 0);
  }

  testing::TempFolder install;
  testing::CleanSettings settings{install.path()};
  SharedValue starts{"TestTinyPlayerStarts", 4};
};

TEST_F(PlayerStart, TwoProgramsAskingAtOnceStartOnePlayer) {
  installPlayer();
  HANDLE a = testing::startProcess(kStartPeer);
  HANDLE b = testing::startProcess(kStartPeer);
  ASSERT_TRUE(a && b);
  HANDLE both[2] = {a, b};
  ASSERT_EQ(::WaitForMultipleObjects(2, both, TRUE, 20000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD codeA = 0, codeB = 0;
  ::GetExitCodeProcess(a, &codeA);
  ::GetExitCodeProcess(b, &codeB);
  ::CloseHandle(a);
  ::CloseHandle(b);
  EXPECT_EQ(codeA, 1u);
  EXPECT_EQ(codeB, 1u);
  EXPECT_TRUE(testing::pumpUntil([] { return commonSet().evtOvAMPRunning.test(); }));
  EXPECT_EQ(starts.number(), 1);
  EXPECT_TRUE(ensurePlayerRunning()) << "a running player is not started again";
  EXPECT_EQ(starts.number(), 1);
  EXPECT_FALSE(NamedEvent("OvAMPBeingStarted").test());
}

TEST_F(PlayerStart, NoPlayerProgramFailsAtOnce) {
  const DWORD before = ::GetTickCount();
  EXPECT_FALSE(ensurePlayerRunning());
  EXPECT_LT(::GetTickCount() - before, 2000u);
  EXPECT_FALSE(NamedEvent("OvAMPBeingStarted").test());
}

TEST_F(PlayerStart, PlayerThatNeverComesUpIsGivenUpOn) {
  installPlayer(/*silent=*/true);
  EXPECT_FALSE(ensurePlayerRunning(1500));
  EXPECT_EQ(starts.number(), 1);
  EXPECT_FALSE(NamedEvent("OvAMPBeingStarted").test()) << "others may try again";
}

TEST(Selector, OnlyMovesBetweenMultiplayerAndAlbumplayerSkip) {
  ASSERT_TRUE(openCommonSet());
  CommonSet& link = commonSet();
  struct Case {
    int from, to;
    bool skips;
  } cases[] = {{2, 0, false}, {1, 0, true}, {0, 1, true}, {0, 3, false}, {3, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    link.OvSelectorSwitch.setNumber(c.from);
    link.evtOvSkip.reset();
    setSelector(c.to);
    EXPECT_EQ(link.OvSelectorSwitch.number(), c.to);
    EXPECT_EQ(link.evtOvSkip.test(), c.skips) << c.from << " -> " << c.to;
  }
  link.evtOvSkip.reset();
}

TEST(ChangeCounter, BumpAddsOneSeenByOtherProcesses) {
  ASSERT_TRUE(openCommonSet());
  commonSet().OvPlayListChanged.setNumber(10);
  bumpChangeCounter();
  EXPECT_EQ(testing::runToEnd(kPeer, "value-read OvPlayListChanged"), 11);
}

TEST(CommonSet, HasEveryValueAtItsSize) {
  ASSERT_TRUE(openCommonSet());
  CommonSet& s = commonSet();
  EXPECT_EQ(s.OvTrackShouldPlay.size(), 648u);
  EXPECT_EQ(s.OvTrackPlaying.size(), 648u);
  EXPECT_EQ(s.OvTrackTime.size(), 12u);
  EXPECT_EQ(s.OvEqPositions.size(), 88u);
  EXPECT_EQ(s.OvAMPLiveUpdate.size(), 264u);
  EXPECT_EQ(s.OvVolume.size(), 4u);
  EXPECT_TRUE(s.evtOvClose.isValid() && s.evtOvTriggerFolderWatch.isValid());
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

TEST(StartProgram, PathWithSpacesStartsThatProgramWithItsArguments) {
  testing::TempFolder folder;
  ASSERT_TRUE(::CreateDirectoryA(folder.file("Program Files").c_str(), nullptr));
  const std::string program = folder.file("Program Files\\peer.exe");
  ASSERT_TRUE(::CopyFileA(kPeer.c_str(), program.c_str(), FALSE));
  // Were the command line split at its first space, this decoy would be the program started.
  ASSERT_TRUE(::CopyFileA(kPeer.c_str(), folder.file("Program.exe").c_str(), FALSE));

  NamedEvent done("TestStartedWithSpaces");
  done.reset();
  ASSERT_TRUE(startProgram(program.c_str(), "event-set TestStartedWithSpaces", /*wait=*/true));
  EXPECT_TRUE(done.test());
  EXPECT_FALSE(startProgram(folder.file("missing.exe").c_str()));
}

}  // namespace
}  // namespace orvane
