#pragma once
// Where a collection's entries live: blocks of entries, each block one allocation, so that
// loading a file costs a few allocations instead of one per record and the records lie in file
// order. An entry given back is taken again before the blocks grow; every block is released
// with the pool. Under AddressSanitizer an entry that is not handed out is poisoned, so a record
// read after its removal is reported as it would be after a free.

#include <cstddef>
#include <memory>
#include <vector>

#include "editor/collection/portable/track_sort.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_ENTRY_POOL_POISONS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ORVANE_ENTRY_POOL_POISONS 1
#endif

namespace orvane {

class EntryPool {
 public:
  EntryPool() = default;
  EntryPool(const EntryPool&) = delete;
  EntryPool& operator=(const EntryPool&) = delete;
  ~EntryPool();

  // An entry whose bytes are unspecified; the caller fills all of it.
  TrackEntry* take();
  // The entry is no longer the caller's; it may be handed out again.
  void giveBack(TrackEntry* entry);
  // Room for count entries side by side, in the order records are read, for code that fills
  // them from several threads at once. Each is made there with placement new; one not made is
  // given back.
  void* takeRun(std::size_t count);
  // The next count takes need no further allocation (one new block for what is missing).
  void reserve(std::size_t count);
  // Releases every block: every entry handed out is gone.
  void clear();

  std::size_t capacity() const { return capacity_; }

 private:
  // Room for one entry, left uninitialised by new[]: a loaded file's pages are first touched by
  // its records.
  struct alignas(TrackEntry) Slot {
    unsigned char bytes[sizeof(TrackEntry)];
  };
  static_assert(sizeof(Slot) == sizeof(TrackEntry), "a run of slots is an array of entries");
  struct Block {
    std::unique_ptr<Slot[]> slots;
    std::size_t count = 0;
  };
  void addBlock(std::size_t count);

  std::vector<Block> blocks_;
  Slot* next_ = nullptr;  // the unused tail of the newest block
  Slot* end_ = nullptr;
  std::vector<Slot*> givenBack_;
  std::size_t capacity_ = 0;
};

}  // namespace orvane
