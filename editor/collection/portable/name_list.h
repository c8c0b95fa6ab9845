#pragma once
// A set of distinct names (exact bytes, case kept) that takes a name in one look-up of a flat
// hash table, so that loading a large collection costs no tree walk or allocation per record, and
// lists the names sorted when asked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class NameList {
 public:
  void add(std::string_view name);
  void clear();
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  bool contains(std::string_view name) const;

  // Every name once, in byte order; sorted on the first call after a new name.
  const std::vector<std::string>& sorted() const;
  std::vector<std::string>::const_iterator begin() const { return sorted().begin(); }
  std::vector<std::string>::const_iterator end() const { return sorted().end(); }

 private:
  // A name's bytes lie in text_ at [offset, offset + length): one block for every name, so that a
  // look-up touches one slot and, on a hash match, one short run of text_.
  struct Slot {
    std::size_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  std::string_view nameAt(const Slot& slot) const { return std::string_view(text_).substr(slot.offset, slot.length); }
  // The index of the slot holding name, or of the empty slot where it belongs.
  std::size_t slotFor(std::string_view name, std::size_t hash) const;
  void grow();

  std::string text_;
  // The name last given: a collection saved in Artist order gives each artist many times in a
  // row, and a repeat costs no hash.
  Slot last_;
  std::size_t count_ = 0;
  std::vector<Slot> slots_;  // open addressing, a power of two, at most half full
  mutable std::vector<std::string> sorted_;
  mutable bool sortedCurrent_ = true;
};

}  // namespace orvane
