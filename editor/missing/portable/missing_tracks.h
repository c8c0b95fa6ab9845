#pragma once
// Finding the tracks whose file is gone and putting them back on the files found elsewhere.
// Portable: the file system is asked through the callbacks and listings the caller hands in.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/collection/portable/track_collection.h"

namespace orvane::missing {

// Sets TRACK_MISSING on every record whose file is not present and clears it on the others.
// Returns how many are missing.
std::size_t markMissing(TrackCollection& collection, const std::function<bool(const std::string&)>& present);

// The records still looking for their file, by file name (name and extension, without case),
// so that a folder's listing is matched once instead of testing every record in every folder.
//
// The folders must be handed in the order the search tries them: every folder after the folders
// below it, depth first. A record is repaired to the first folder in that order that lists a
// file of its name, which is the answer of testing each missing record in each folder in turn.
class MissingIndex {
 public:
  // Indexes the records that are not present and marks them TRACK_MISSING. Records without a
  // file name cannot be found and are only marked.
  MissingIndex(TrackCollection& collection, const std::function<bool(const std::string&)>& present);

  std::size_t missing() const { return missing_; }
  std::size_t found() const { return found_; }
  // Every record that could still be found has been: the search may stop.
  bool allFound() const { return waiting_.empty(); }

  // folder ends in "\"; fileNames are the names of the files it holds. Records waiting for one
  // of those names take folder + their own file name as their path and lose TRACK_MISSING.
  // Paths that would not fit a record are not taken.
  void folderListed(std::string_view folder, const std::vector<std::string>& fileNames);

 private:
  TrackCollection& collection_;
  std::unordered_map<std::string, std::vector<std::size_t>> waiting_;  // upper-cased name -> rows
  std::size_t missing_ = 0;
  std::size_t found_ = 0;
};

// The file name part of a path (after its last "\" or "/").
std::string_view fileNameOf(std::string_view path);

}  // namespace orvane::missing
