#pragma once
// The playlist being edited: its entries in play order, each owned by the list, and the path of
// its file (empty while untitled). It knows whether it still matches that file: every change of
// the entries or of the path marks it modified; reading or writing its file marks it unmodified.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "playlist/portable/playlist_entry.h"

namespace orvane {

// The title of an added music file: artist + " - " + title, the title alone when the artist is
// empty, the full path when both are empty.
std::string entryTitleFor(std::string_view artist, std::string_view title, std::string_view path);

class PlaylistModel {
 public:
  std::size_t size() const { return entries_.size(); }
  const PlaylistEntry& at(std::size_t index) const { return *entries_[index]; }

  void clear() {
    entries_.clear();
    modified_ = true;
  }
  void append(const PlaylistEntry& entry) {
    entries_.push_back(std::make_unique<PlaylistEntry>(entry));
    modified_ = true;
  }
  // Puts a renewed entry in place of the one at index; an index outside the list is ignored.
  void replaceEntry(std::size_t index, const PlaylistEntry& entry);
  // Replaces every entry, as a load does.
  void assign(const std::vector<PlaylistEntry>& entries);
  std::vector<PlaylistEntry> copyEntries() const;

  // Appends an added music file; one with a track number goes in front of the first entry with a
  // greater one (no number counts as 10000). Returns where it landed.
  std::size_t addMusicFile(const PlaylistEntry& entry);

  // An index outside the list is ignored.
  bool removeEntry(std::ptrdiff_t index);
  // Swap the selected entry with its neighbour; return the selection, which follows the entry.
  std::ptrdiff_t moveEntryUp(std::ptrdiff_t selected);
  std::ptrdiff_t moveEntryDown(std::ptrdiff_t selected);
  // Puts the entries in the given order: order[i] is the index of the entry that goes to place i,
  // each index once. Any other order is refused.
  bool reorder(const std::vector<std::size_t>& order);

  std::string_view currentPlaylistPath() const { return fieldText(currentPath_); }
  void setCurrentPlaylistPath(std::string_view path) {
    copyBounded(currentPath_, path);
    modified_ = true;  // that file does not hold this list yet
  }

  bool modified() const { return modified_; }
  void markUnmodified() { modified_ = false; }

 private:
  std::vector<std::unique_ptr<PlaylistEntry>> entries_;
  char currentPath_[kEntryPathChars] = {};
  bool modified_ = false;
};

}  // namespace orvane
