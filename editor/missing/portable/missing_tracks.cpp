#include "editor/missing/portable/missing_tracks.h"

#include "foundation/portable/text.h"

namespace orvane::missing {

std::string_view fileNameOf(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::size_t markMissing(TrackCollection& collection, const std::function<bool(const std::string&)>& present) {
  std::size_t count = 0;
  for (std::size_t row = 0; row < collection.size(); ++row) {
    TrackRecord& record = collection.record(row);
    if (present(std::string(fieldText(record.path)))) {
      record.flags &= ~TRACK_MISSING;
    } else {
      record.flags |= TRACK_MISSING;
      ++count;
    }
  }
  return count;
}

MissingIndex::MissingIndex(TrackCollection& collection, const std::function<bool(const std::string&)>& present)
    : collection_(collection) {
  for (std::size_t row = 0; row < collection.size(); ++row) {
    TrackRecord& record = collection.record(row);
    std::string_view path = fieldText(record.path);
    if (present(std::string(path))) continue;
    ++missing_;
    record.flags |= TRACK_MISSING;
    std::string_view name = fileNameOf(path);
    if (!name.empty()) waiting_[upperCased(name)].push_back(row);
  }
}

void MissingIndex::folderListed(std::string_view folder, const std::vector<std::string>& fileNames) {
  for (const std::string& fileName : fileNames) {
    if (waiting_.empty()) return;
    auto hit = waiting_.find(upperCased(fileName));
    if (hit == waiting_.end()) continue;
    std::vector<std::size_t> rows;
    for (std::size_t row : hit->second) {
      TrackRecord& record = collection_.record(row);
      std::string candidate(folder);
      candidate += fileNameOf(fieldText(record.path));
      if (candidate.size() >= kPathChars) {
        rows.push_back(row);  // still waiting: a shallower folder may fit
        continue;
      }
      copyBounded(record.path, candidate);
      record.flags &= ~TRACK_MISSING;
      ++found_;
    }
    if (rows.empty())
      waiting_.erase(hit);
    else
      hit->second.swap(rows);
  }
}

}  // namespace orvane::missing
