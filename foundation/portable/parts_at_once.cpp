#include "foundation/portable/parts_at_once.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {
namespace {

// One call's parts, taken one at a time by whichever thread comes first: the caller starts at
// once and does the parts of workers still waking. A worker that wakes late holds the call only
// to find no part left, so the caller never waits for it.
struct Call {
  const std::function<void(std::size_t)>* part = nullptr;
  std::size_t count = 0;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};

  void takeParts() {
    for (std::size_t n; (n = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
      (*part)(n);
      done.fetch_add(1, std::memory_order_release);
    }
  }
};

// Workers look for the next call for a while after each, giving up their cores between looks,
// then sleep: calls often come in quick runs (a load and the joining of its names), and waking a
// sleeping thread costs more than a part.
class PartWorkers {
 public:
  bool tryRun(std::size_t count, const std::function<void(std::size_t)>& part) {
    std::unique_lock<std::mutex> busy(busy_, std::try_to_lock);
    if (!busy.owns_lock() || !startWorkers(count - 1)) return false;
    auto call = std::make_shared<Call>();
    call->part = &part;
    call->count = count;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      call_ = call;
      generation_.fetch_add(1, std::memory_order_release);
    }
    if (sleeping_.load(std::memory_order_acquire) != 0) wake_.notify_all();
    call->takeParts();
    while (call->done.load(std::memory_order_acquire) != count) std::this_thread::yield();
    return true;
  }

 private:
  // How long a worker keeps looking before it sleeps.
  static constexpr auto kLooking = std::chrono::milliseconds(2);

  // False when fewer than wanted could be started.
  bool startWorkers(std::size_t wanted) {
    while (workers_ < wanted) {
      try {
        std::thread([this, now = generation_.load()] { work(now); }).detach();
      } catch (...) {
        return false;
      }
      // Kept until the process ends: nothing waits for them at exit.
      ++workers_;
    }
    return true;
  }

  // The call after generation seen, once there is one.
  std::shared_ptr<Call> nextCall(std::uint64_t& seen) {
    const auto until = std::chrono::steady_clock::now() + kLooking;
    while (generation_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
      std::this_thread::yield();
    std::unique_lock<std::mutex> lock(mutex_);
    if (generation_.load(std::memory_order_relaxed) == seen) {
      sleeping_.fetch_add(1, std::memory_order_acq_rel);
      wake_.wait(lock, [&] { return generation_.load(std::memory_order_relaxed) != seen; });
      sleeping_.fetch_sub(1, std::memory_order_acq_rel);
    }
    seen = generation_.load(std::memory_order_relaxed);
    return call_;
  }

  void work(std::uint64_t seen) {
    for (;;) nextCall(seen)->takeParts();
  }

  std::mutex busy_;
  std::size_t workers_ = 0;
  std::mutex mutex_;  // guards call_ and the generation's moves
  std::condition_variable wake_;
  std::shared_ptr<Call> call_;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::size_t> sleeping_{0};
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
