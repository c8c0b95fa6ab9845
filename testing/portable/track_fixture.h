#pragma once
// Building track records for tests.

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/portable/track_record.h"
#include "foundation/portable/text.h"

namespace orvane::testing {

struct TrackSpec {
  const char* artist = "";
  const char* title = "";
  const char* album = "";
  const char* path = "c:\\music\\a.mp3";
  int preference = 0;
  int year = 0;
  std::initializer_list<std::uint16_t> genres = {};
  int trackNumber = 0;
  std::uint32_t flags = 0;
};

inline TrackRecord makeTrack(const TrackSpec& fields) {
  TrackRecord r{};
  copyBounded(r.artist, fields.artist);
  copyBounded(r.title, fields.title);
  copyBounded(r.album, fields.album);
  copyBounded(r.path, fields.path);
  r.preference = static_cast<std::uint8_t>(fields.preference);
  r.year = static_cast<std::int16_t>(fields.year);
  r.trackNumber = static_cast<std::uint8_t>(fields.trackNumber);
  r.flags = fields.flags;
  r.volumeBoost = 500;
  std::size_t slot = 0;
  for (std::uint16_t id : fields.genres)
    if (slot < kMaxGenresPerTrack) r.genreIds[slot++] = id;
  return r;
}

inline std::vector<std::uint8_t> bytesOf(const std::vector<TrackRecord>& records) {
  std::vector<std::uint8_t> bytes(records.size() * sizeof(TrackRecord));
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
  return bytes;
}

}  // namespace orvane::testing
