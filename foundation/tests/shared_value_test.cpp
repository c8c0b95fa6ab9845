#include "foundation/shared_value.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/named_event.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

const std::string kPeer = testing::besideThisProgram("foundation_peer.exe");

TEST(SharedValue, TwoProcessesSeeEachOthersWrites) {
  // The peer is the first creator: it finds zeros, writes 41, and we read 41.
  EXPECT_EQ(testing::runToEnd(kPeer, "value-write TestValueA 41"), 0);
  SharedValue value("TestValueA", 4);
  ASSERT_TRUE(value.isValid());
  // The peer has ended; while we hold the value it lives on, so a new peer finds our 41 too.
  value.setNumber(1234);
  EXPECT_EQ(testing::runToEnd(kPeer, "value-read TestValueA"), 1234);
  EXPECT_EQ(testing::runToEnd(kPeer, "value-write TestValueA 77"), 1234);
  EXPECT_EQ(value.number(), 77);
}

TEST(SharedValue, StartsAsZerosAndCopiesWholeBlocks) {
  bool created = false;
  SharedValue record;
  ASSERT_TRUE(record.create("TestRecordValue", 648, &created));
  ASSERT_TRUE(created);
  unsigned char block[648];
  std::memset(block, 0xAA, sizeof(block));
  ASSERT_TRUE(record.get(block));
  for (unsigned char b : block) ASSERT_EQ(b, 0);
  for (std::size_t i = 0; i < sizeof(block); ++i) block[i] = static_cast<unsigned char>(i);
  ASSERT_TRUE(record.set(block));
  SharedValue other("TestRecordValue", 648);
  unsigned char back[648] = {};
  ASSERT_TRUE(other.get(back));
  EXPECT_EQ(0, std::memcmp(block, back, sizeof(block)));
}

TEST(SharedValue, HeldValueDoesNotWaitOnItsOwnMutex) {
  SharedValue counter("TestCounter", 4);
  counter.lock();
  EXPECT_TRUE(counter.held());
  // A peer process blocks on the mutex while we hold it; we can still read and write.
  HANDLE peer = testing::startProcess(kPeer, "value-write TestCounter 5");
  ASSERT_NE(peer, nullptr);
  counter.setNumber(counter.number() + 1);
  EXPECT_EQ(::WaitForSingleObject(peer, 300), static_cast<DWORD>(WAIT_TIMEOUT)) << "the peer must wait for us";
  counter.unlock();
  EXPECT_EQ(::WaitForSingleObject(peer, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD found = 0;
  ::GetExitCodeProcess(peer, &found);
  ::CloseHandle(peer);
  EXPECT_EQ(found, 1u) << "the peer saw our increment";
  EXPECT_EQ(counter.number(), 5);
}

TEST(SharedValue, ValueThatCouldNotBeMadeLeavesTheDestinationAlone) {
  SharedValue broken;
  EXPECT_FALSE(broken.create("Test\\Bad\\Name", 4));  // a backslash is not allowed in an object name
  EXPECT_FALSE(broken.isValid());
  std::int32_t destination = 99;
  EXPECT_FALSE(broken.getNumber(destination));
  EXPECT_EQ(destination, 99);
  EXPECT_FALSE(broken.setNumber(1));
}

TEST(NamedEvent, SharedAcrossProcessesAndToggles) {
  bool existed = true;
  NamedEvent event;
  ASSERT_TRUE(event.create("TestEventA", &existed));
  EXPECT_FALSE(existed);
  EXPECT_EQ(testing::runToEnd(kPeer, "event-test TestEventA"), 0);
  EXPECT_EQ(testing::runToEnd(kPeer, "event-set TestEventA"), 0);
  EXPECT_TRUE(event.test()) << "manual reset: stays set after the peer ends";
  EXPECT_EQ(testing::runToEnd(kPeer, "event-test TestEventA"), 1);
  EXPECT_FALSE(event.toggle());
  EXPECT_FALSE(event.test());
  EXPECT_TRUE(event.toggle());
  NamedEvent same;
  ASSERT_TRUE(same.create("TestEventA", &existed));
  EXPECT_TRUE(existed);
  EXPECT_TRUE(same.test());

  NamedEvent none;
  none.set();
  EXPECT_FALSE(none.test()) << "an event that could not be made answers false";
}

}  // namespace
}  // namespace orvane
