#include "editor/collection/portable/name_list.h"

#include <algorithm>
#include <cstring>
#include <functional>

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

}  // namespace

std::size_t NameList::slotFor(std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.length == kEmpty || (slot.hash == hash && sameName(nameAt(slot), name))) return at;
  }
}

void NameList::grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == kEmpty) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].length != kEmpty) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void NameList::add(std::string_view name) {
  if (last_.length == name.size() && sameName(nameAt(last_), name)) return;
  if ((count_ + 1) * 2 > slots_.size()) grow();
  const std::size_t hash = std::hash<std::string_view>{}(name);
  Slot& slot = slots_[slotFor(name, hash)];
  if (slot.length == kEmpty) {
    // Names are field texts, far below 4 GB in all; the offsets fit.
    slot = {hash, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size())};
    text_.append(name);
    ++count_;
    sortedCurrent_ = false;
  }
  last_ = slot;
}

bool NameList::contains(std::string_view name) const {
  return !slots_.empty() && slots_[slotFor(name, std::hash<std::string_view>{}(name))].length != kEmpty;
}

void NameList::clear() {
  text_.clear();
  last_ = Slot{};
  count_ = 0;
  slots_.clear();
  sorted_.clear();
  sortedCurrent_ = true;
}

const std::vector<std::string>& NameList::sorted() const {
  if (!sortedCurrent_) {
    sorted_.clear();
    sorted_.reserve(count_);
    for (const Slot& slot : slots_)
      if (slot.length != kEmpty) sorted_.emplace_back(nameAt(slot));
    std::sort(sorted_.begin(), sorted_.end());
    sortedCurrent_ = true;
  }
  return sorted_;
}

}  // namespace orvane
