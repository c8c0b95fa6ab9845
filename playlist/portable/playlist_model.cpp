#include "playlist/portable/playlist_model.h"

#include <string>
#include <utility>

namespace orvane {
namespace {
constexpr std::int32_t kNoNumberRank = 10000;
std::int32_t placementRank(const PlaylistEntry& entry) {
  return entry.trackNumber == 0 ? kNoNumberRank : entry.trackNumber;
}
}  // namespace

std::string entryTitleFor(std::string_view artist, std::string_view title, std::string_view path) {
  if (!artist.empty()) return std::string(artist) + " - " + std::string(title);
  if (!title.empty()) return std::string(title);
  return std::string(path);
}

void PlaylistModel::assign(const std::vector<PlaylistEntry>& entries) {
  entries_.clear();
  entries_.reserve(entries.size());
  for (const PlaylistEntry& entry : entries) append(entry);
  modified_ = true;
}

void PlaylistModel::replaceEntry(std::size_t index, const PlaylistEntry& entry) {
  if (index >= entries_.size()) return;
  *entries_[index] = entry;
  modified_ = true;
}

bool PlaylistModel::reorder(const std::vector<std::size_t>& order) {
  if (order.size() != entries_.size()) return false;
  std::vector<bool> taken(order.size(), false);
  for (std::size_t index : order) {
    if (index >= order.size() || taken[index]) return false;
    taken[index] = true;
  }
  std::vector<std::unique_ptr<PlaylistEntry>> placed;
  placed.reserve(order.size());
  for (std::size_t index : order) placed.push_back(std::move(entries_[index]));
  entries_ = std::move(placed);
  modified_ = true;
  return true;
}

std::vector<PlaylistEntry> PlaylistModel::copyEntries() const {
  std::vector<PlaylistEntry> copy;
  copy.reserve(entries_.size());
  for (const auto& entry : entries_) copy.push_back(*entry);
  return copy;
}

std::size_t PlaylistModel::addMusicFile(const PlaylistEntry& entry) {
  append(entry);
  const std::size_t last = entries_.size() - 1;
  if (entry.trackNumber == 0) return last;
  for (std::size_t i = 0; i < last; ++i) {
    if (placementRank(*entries_[i]) > entry.trackNumber) {
      auto moved = std::move(entries_[last]);
      entries_.pop_back();
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
      return i;
    }
  }
  return last;
}

bool PlaylistModel::removeEntry(std::ptrdiff_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return false;
  entries_.erase(entries_.begin() + index);
  modified_ = true;
  return true;
}

std::ptrdiff_t PlaylistModel::moveEntryUp(std::ptrdiff_t selected) {
  if (selected <= 0 || static_cast<std::size_t>(selected) >= entries_.size()) return selected;
  std::swap(entries_[selected], entries_[selected - 1]);
  modified_ = true;
  return selected - 1;
}

std::ptrdiff_t PlaylistModel::moveEntryDown(std::ptrdiff_t selected) {
  if (selected < 0 || static_cast<std::size_t>(selected) + 1 >= entries_.size()) return selected;
  std::swap(entries_[selected], entries_[selected + 1]);
  modified_ = true;
  return selected + 1;
}

}  // namespace orvane
