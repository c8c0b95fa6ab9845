#include "player/portable/play_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvane {
namespace {

TrackRecord named(const char* path) {
  TrackRecord r{};
  std::strcpy(r.path, path);
  return r;
}

std::string pathAt(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  TrackRecord r;
  std::memcpy(&r, bytes.data() + index * kTrackRecordSize, kTrackRecordSize);
  return r.path;
}

TEST(PlayHistory, PutsTheNewestFirstAndKeepsDuplicates) {
  auto bytes = historyWithNewest(nullptr, 0, named("a"));
  bytes = historyWithNewest(bytes.data(), bytes.size(), named("b"));
  bytes = historyWithNewest(bytes.data(), bytes.size(), named("a"));
  ASSERT_EQ(bytes.size(), 3 * kTrackRecordSize);
  EXPECT_EQ(pathAt(bytes, 0), "a");
  EXPECT_EQ(pathAt(bytes, 1), "b");
  EXPECT_EQ(pathAt(bytes, 2), "a");
}

TEST(PlayHistory, DropsATornRecordAndStopsAtTheCap) {
  auto bytes = historyWithNewest(nullptr, 0, named("old"));
  bytes.resize(bytes.size() + 100, 0xEE);  // torn tail
  bytes = historyWithNewest(bytes.data(), bytes.size(), named("new"));
  EXPECT_EQ(bytes.size(), 2 * kTrackRecordSize);

  for (int i = 0; i < 5; ++i) bytes = historyWithNewest(bytes.data(), bytes.size(), named("x"), 3);
  EXPECT_EQ(bytes.size(), 3 * kTrackRecordSize);
}

TEST(PlayHistory, StoresNoInMemoryPointerWord) {
  TrackRecord r = named("p");
  r.typeTextSlot = 0xDEADBEEF;
  auto bytes = historyWithNewest(nullptr, 0, r);
  TrackRecord back;
  std::memcpy(&back, bytes.data(), kTrackRecordSize);
  EXPECT_EQ(back.typeTextSlot, 0u);
}

}  // namespace
}  // namespace orvane
