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
  return true;
}

std::ptrdiff_t PlaylistModel::moveEntryUp(std::ptrdiff_t selected) {
  if (selected <= 0 || static_cast<std::size_t>(selected) >= entries_.size()) return selected;
  std::swap(entries_[selected], entries_[selected - 1]);
  return selected - 1;
}

std::ptrdiff_t PlaylistModel::moveEntryDown(std::ptrdiff_t selected) {
  if (selected < 0 || static_cast<std::size_t>(selected) + 1 >= entries_.size()) return selected;
  std::swap(entries_[selected], entries_[selected + 1]);
  return selected + 1;
}

}  // namespace orvane
