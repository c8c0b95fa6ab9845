#include "editor/collection/portable/name_list.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "foundation/portable/parts_at_once.h"

namespace orvane {
namespace {

// Compared a word at a time here: every record's names are compared on a load, and the Windows
// C runtime's memcmp under Wine goes byte by byte.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t at = 0;
  for (; at + 8 <= a.size(); at += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + at, sizeof x);
    std::memcpy(&y, b.data() + at, sizeof y);
    if (x != y) return false;
  }
  for (; at < a.size(); ++at)
    if (a[at] != b[at]) return false;
  return true;
}

std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

std::size_t NameList::Shard::slotFor(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.length == kEmpty || (slot.hash == hash && sameName(nameAt(slot), name))) return at;
  }
}

void NameList::Shard::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == kEmpty) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].length != kEmpty) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

const NameList::Shard::Slot& NameList::Shard::add(std::string_view name, std::size_t hash, bool& added) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  Slot& slot = slots_[slotFor(name, hash)];
  added = slot.length == kEmpty;
  if (added) {
    // Names are field texts, far below 4 GB in all; the offsets fit.
    slot = {hash, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size())};
    text_.append(name);
    ++count_;
  }
  return slot;
}

void NameList::Shard::addAll(const Shard& other) {
  // Room for every name of both without growing on the way: other's may all be new.
  while ((count_ + other.count_) * 2 > slots_.size()) grow();
  bool added;
  for (const Slot& slot : other.slots_)
    if (slot.length != kEmpty) add(other.nameAt(slot), slot.hash, added);
}

bool NameList::Shard::contains(std::string_view name, std::size_t hash) const {
  return !slots_.empty() && slots_[slotFor(name, hash)].length != kEmpty;
}

void NameList::Shard::appendNames(std::vector<std::string>& names) const {
  for (const Slot& slot : slots_)
    if (slot.length != kEmpty) names.emplace_back(nameAt(slot));
}

void NameList::Shard::clear() {
  text_.clear();
  count_ = 0;
  slots_.clear();
}

void NameList::add(std::string_view name) {
  if (last_.length == name.size() && sameName(shards_[lastShard_].nameAt(last_), name)) return;
  const std::size_t hash = hashOf(name);
  bool added;
  lastShard_ = shardOf(hash);
  last_ = shards_[lastShard_].add(name, hash, added);
  if (added) sortedCurrent_ = false;
}

void NameList::addAll(std::span<const NameList* const> others) {
  const std::size_t parts = partsAtOnce(kShards);
  runPartsAtOnce(parts, [&](std::size_t part) {
    for (std::size_t shard = part; shard < kShards; shard += parts)
      for (const NameList* other : others) shards_[shard].addAll(other->shards_[shard]);
  });
  for (const NameList* other : others)
    if (!other->empty()) sortedCurrent_ = false;
}

std::size_t NameList::size() const {
  std::size_t count = 0;
  for (const Shard& shard : shards_) count += shard.size();
  return count;
}

bool NameList::contains(std::string_view name) const {
  const std::size_t hash = hashOf(name);
  return shards_[shardOf(hash)].contains(name, hash);
}

void NameList::clear() {
  for (Shard& shard : shards_) shard.clear();
  last_ = Shard::Slot{};
  sorted_.clear();
  sortedCurrent_ = true;
}

const std::vector<std::string>& NameList::sorted() const {
  if (!sortedCurrent_) {
    sorted_.clear();
    sorted_.reserve(size());
    for (const Shard& shard : shards_) shard.appendNames(sorted_);
    std::sort(sorted_.begin(), sorted_.end());
    sortedCurrent_ = true;
  }
  return sorted_;
}

}  // namespace orvane
