#include "editor/collection/portable/collection_check.h"

#include <cstdio>

#include "foundation/portable/track_record.h"

namespace orvane {

std::uint64_t CollectionFileCheck::tailBytes() const { return fileSize % kTrackRecordSize; }

bool CollectionFileCheck::looksDamaged() const { return tailBytes() != 0 || repaired * 2 > records; }

std::string CollectionFileCheck::reason() const {
  if (tailBytes() != 0)
    return std::to_string(fileSize) + " bytes is not a whole number of " + std::to_string(kTrackRecordSize) +
           "-byte track records";
  if (repaired * 2 > records)
    return std::to_string(repaired) + " of its " + std::to_string(records) + " tracks are not readable track records";
  return {};
}

std::string setAsideName(std::string_view path, int year, int month, int day, int hour, int minute, int second) {
  const std::size_t slash = path.find_last_of("\\/");
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < nameStart) dot = path.size();
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, " (kept %04d-%02d-%02d %02d.%02d.%02d)", year, month, day, hour, minute, second);
  return std::string(path.substr(0, dot)) + stamp + std::string(path.substr(dot));
}

}  // namespace orvane
