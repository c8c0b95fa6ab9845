#include "editor/collection/portable/entry_pool.h"

#include <algorithm>
#include <new>
#include <type_traits>

#if ORVANE_ENTRY_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace orvane {
namespace {

static_assert(std::is_trivially_destructible_v<TrackEntry>, "a given-back slot is reused without a destructor");

// Blocks grow with the pool, so that a collection built by adds costs few allocations, and
// stay small enough that a few adds to a large collection claim little more than they use.
constexpr std::size_t kSmallestBlock = 256;
constexpr std::size_t kLargestGrowth = 65536;

void poison([[maybe_unused]] const void* first, [[maybe_unused]] std::size_t bytes) {
#if ORVANE_ENTRY_POOL_POISONS
  ASAN_POISON_MEMORY_REGION(first, bytes);
#endif
}

void unpoison([[maybe_unused]] const void* first, [[maybe_unused]] std::size_t bytes) {
#if ORVANE_ENTRY_POOL_POISONS
  ASAN_UNPOISON_MEMORY_REGION(first, bytes);
#endif
}

}  // namespace

EntryPool::~EntryPool() { clear(); }

void EntryPool::addBlock(std::size_t count) {
  Block block{std::unique_ptr<Slot[]>(new Slot[count]), count};
  next_ = block.slots.get();
  end_ = next_ + count;
  poison(next_, count * sizeof(Slot));
  blocks_.push_back(std::move(block));
  capacity_ += count;
}

TrackEntry* EntryPool::take() {
  Slot* slot;
  if (!givenBack_.empty()) {
    slot = givenBack_.back();
    givenBack_.pop_back();
  } else {
    if (next_ == end_) addBlock(std::clamp(capacity_ / 2, kSmallestBlock, kLargestGrowth));
    slot = next_++;
  }
  unpoison(slot, sizeof(Slot));
  // Default-initialised: the record's bytes stay as they were.
  return ::new (static_cast<void*>(slot)) TrackEntry;
}

void EntryPool::giveBack(TrackEntry* entry) {
  // TrackEntry is trivially destructible: its slot is simply free again.
  Slot* slot = reinterpret_cast<Slot*>(entry);
  poison(slot, sizeof(Slot));
  givenBack_.push_back(slot);
}

void* EntryPool::takeRun(std::size_t count) {
  if (static_cast<std::size_t>(end_ - next_) < count) {
    while (end_ != next_) givenBack_.push_back(--end_);
    addBlock(count);
  }
  Slot* first = next_;
  next_ += count;
  unpoison(first, count * sizeof(Slot));
  return first;
}

void EntryPool::reserve(std::size_t count) {
  const std::size_t spare = givenBack_.size() + static_cast<std::size_t>(end_ - next_);
  if (count <= spare) return;
  // The newest block's unused tail joins the given-back slots, last first, so that it is still
  // taken in order.
  while (end_ != next_) givenBack_.push_back(--end_);
  addBlock(count - spare);
}

void EntryPool::clear() {
  for (const Block& block : blocks_) unpoison(block.slots.get(), block.count * sizeof(Slot));
  blocks_.clear();
  givenBack_.clear();
  next_ = end_ = nullptr;
  capacity_ = 0;
}

}  // namespace orvane
