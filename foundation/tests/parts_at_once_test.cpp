#include "foundation/portable/parts_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace orvane {
namespace {

TEST(PartsAtOnce, EveryPartRunsOnceInEveryCall) {
  // Calls back to back and after a pause, with more and fewer parts than the workers, so that a
  // worker still finishing one call, or one without a part, never runs a part of the next.
  std::vector<std::atomic<int>> runs(16);
  for (int call = 0; call < 3000; ++call) {
    const std::size_t count = 1 + static_cast<std::size_t>(call * 7) % runs.size();
    for (auto& r : runs) r.store(0);
    runPartsAtOnce(count, [&](std::size_t part) { runs[part].fetch_add(1); });
    for (std::size_t part = 0; part < runs.size(); ++part)
      ASSERT_EQ(runs[part].load(), part < count ? 1 : 0) << "call " << call << " part " << part;
    if (call % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(PartsAtOnce, ACallWhileAnotherHasTheWorkersRunsItsPartsInOrderOnItsThread) {
  std::atomic<bool> firstStarted{false}, release{false};
  std::thread first([&] {
    runPartsAtOnce(partsAtOnce(4), [&](std::size_t part) {
      if (part != 0) return;
      firstStarted.store(true);
      while (!release.load()) std::this_thread::yield();
    });
  });
  while (!firstStarted.load()) std::this_thread::yield();
  std::vector<std::size_t> order;
  std::vector<std::thread::id> threads;
  runPartsAtOnce(4, [&](std::size_t part) {
    order.push_back(part);
    threads.push_back(std::this_thread::get_id());
  });
  release.store(true);
  first.join();
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3}));
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(PartsAtOnce, AsManyPartsAsCoresWithinTheBounds) {
  const std::size_t cores = std::thread::hardware_concurrency();
  EXPECT_GE(partsAtOnce(12), 2u);
  EXPECT_LE(partsAtOnce(12), 12u);
  if (cores >= 2 && cores <= 12) {
    EXPECT_EQ(partsAtOnce(12), cores);
  }
  EXPECT_EQ(partsAtOnce(1), 2u);
}

}  // namespace
}  // namespace orvane
