#include "foundation/portable/parts_at_once.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {
namespace {

// Each worker runs its part of the current call's generation, then looks for the next one: for a
// while by trying again, giving up its core between tries, then asleep. Calls often come in
// quick runs (a load and the joining of its names, keystrokes), and waking a sleeping thread
// costs more than a part.
class PartWorkers {
 public:
  bool tryRun(std::size_t count, const std::function<void(std::size_t)>& part) {
    std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock() || !startWorkers(count - 1)) return false;
    part_ = &part;
    count_ = count;
    // Every worker checks in for every call, those without a part too, so that none still reads
    // this call's part when the next call replaces it.
    running_.store(workers_.size(), std::memory_order_relaxed);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      generation_.fetch_add(1, std::memory_order_release);
    }
    if (sleeping_.load(std::memory_order_acquire) != 0) wake_.notify_all();
    part(0);
    while (running_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
    part_ = nullptr;
    return true;
  }

 private:
  // How long a worker keeps looking before it sleeps.
  static constexpr auto kLooking = std::chrono::milliseconds(2);

  // Worker n runs part n + 1; false when fewer than wanted could be started.
  bool startWorkers(std::size_t wanted) {
    while (workers_.size() < wanted) {
      try {
        workers_.emplace_back([this, n = workers_.size(), now = generation_.load()] { work(n + 1, now); });
      } catch (...) {
        return false;
      }
      // Kept until the process ends: nothing waits for them at exit.
      workers_.back().detach();
    }
    return true;
  }

  std::uint64_t nextGeneration(std::uint64_t seen) {
    const auto until = std::chrono::steady_clock::now() + kLooking;
    for (;;) {
      const std::uint64_t now = generation_.load(std::memory_order_acquire);
      if (now != seen) return now;
      if (std::chrono::steady_clock::now() >= until) break;
      std::this_thread::yield();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    sleeping_.fetch_add(1, std::memory_order_acq_rel);
    wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != seen; });
    sleeping_.fetch_sub(1, std::memory_order_acq_rel);
    return generation_.load(std::memory_order_acquire);
  }

  // A worker started during a call takes part in that call, not in the one before.
  void work(std::size_t index, std::uint64_t seen) {
    for (;;) {
      seen = nextGeneration(seen);
      if (index < count_) (*part_)(index);
      running_.fetch_sub(1, std::memory_order_acq_rel);
    }
  }

  std::mutex busy_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> workers_;
  // Written by the caller before the generation moves on, read by the workers after they see it
  // and before they check in.
  const std::function<void(std::size_t)>* part_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> running_{0};
  std::atomic<std::size_t> sleeping_{0};
  std::atomic<std::uint64_t> generation_{0};
};

}  // namespace

std::size_t partsAtOnce(std::size_t most) {
  const std::size_t cores = std::thread::hardware_concurrency();
  const std::size_t parts = cores < 2 ? 2 : cores;
  return parts > most ? (most < 2 ? 2 : most) : parts;
}

void runPartsAtOnce(std::size_t count, const std::function<void(std::size_t)>& part) {
  // Never freed: detached workers may still wait on it while the process ends.
  static PartWorkers* workers = new PartWorkers;
  if (count > 1 && workers->tryRun(count, part)) return;
  for (std::size_t n = 0; n < count; ++n) part(n);
}

}  // namespace orvane
