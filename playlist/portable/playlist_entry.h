#pragma once
// One entry of a playlist: what the list shows, the music file, its length and its track number.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/portable/text.h"

namespace orvane {

inline constexpr std::size_t kEntryTitleChars = 520;  // 519 characters and the terminator
inline constexpr std::size_t kEntryPathChars = 260;

struct PlaylistEntry {
  char title[kEntryTitleChars] = {};
  char path[kEntryPathChars] = {};
  std::uint32_t lengthMs = 0;   // 0 = no length
  std::int32_t trackNumber = 0;  // 0 = none; only places files when they are added

  std::string_view titleText() const { return fieldText(title); }
  std::string_view pathText() const { return fieldText(path); }
};

// Longer texts are cut to their fields.
inline PlaylistEntry makePlaylistEntry(std::string_view path, std::string_view title, std::uint32_t lengthMs = 0,
                                       std::int32_t trackNumber = 0) {
  PlaylistEntry entry;
  copyBounded(entry.path, path);
  copyBounded(entry.title, title);
  entry.lengthMs = lengthMs;
  entry.trackNumber = trackNumber;
  return entry;
}

}  // namespace orvane
