#pragma once
// A set of distinct names (exact bytes, case kept) that takes a name in one look-up of a flat
// hash table, so that loading a large collection costs no tree walk or allocation per record, and
// lists the names sorted when asked. The names are kept in shards by their hash, so that lists
// gathered by several threads are joined by as many threads, one shard each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class NameList {
 public:
  void add(std::string_view name);
  // Every name of the others joins this list, one shard a part, the parts at once.
  void addAll(std::span<const NameList* const> others);
  void clear();
  bool empty() const { return size() == 0; }
  std::size_t size() const;
  bool contains(std::string_view name) const;

  // Every name once, in byte order; sorted on the first call after a new name.
  const std::vector<std::string>& sorted() const;
  std::vector<std::string>::const_iterator begin() const { return sorted().begin(); }
  std::vector<std::string>::const_iterator end() const { return sorted().end(); }

 private:
  // One shard: open addressing, a power of two, at most half full. A name's bytes lie in text_
  // at [offset, offset + length), one block for every name, so that a look-up touches one slot
  // and, on a hash match, one short run of text_.
  class Shard {
   public:
    struct Slot {
      std::size_t hash = 0;
      std::uint32_t offset = 0;
      std::uint32_t length = kEmpty;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    // The slot now holding name; true in added when it is new.
    const Slot& add(std::string_view name, std::size_t hash, bool& added);
    void addAll(const Shard& other);
    bool contains(std::string_view name, std::size_t hash) const;
    void appendNames(std::vector<std::string>& names) const;
    std::string_view nameAt(const Slot& slot) const { return std::string_view(text_).substr(slot.offset, slot.length); }
    std::size_t size() const { return count_; }
    void clear();

   private:
    // The index of the slot holding name, or of the empty slot where it belongs.
    std::size_t slotFor(std::string_view name, std::size_t hash) const;
    void grow();

    std::string text_;
    std::size_t count_ = 0;
    std::vector<Slot> slots_;
  };
  static constexpr std::size_t kShards = 16;
  // The shard takes the hash's top bits, a slot its low bits.
  static std::size_t shardOf(std::size_t hash) { return hash >> (sizeof(std::size_t) * 8 - 4); }
  static_assert(kShards == 16);

  std::array<Shard, kShards> shards_;
  // The name last given: a collection saved in Artist order gives each artist many times in a
  // row, and a repeat costs no hash.
  Shard::Slot last_;
  std::size_t lastShard_ = 0;
  mutable std::vector<std::string> sorted_;
  mutable bool sortedCurrent_ = true;
};

}  // namespace orvane
