#include "editor/adding/portable/new_track_defaults.h"

#include <algorithm>

#include "foundation/portable/text.h"

namespace orvane {

std::uint8_t defaultPreference(std::uint32_t stored) {
  if (stored == 0) return kPreferenceWhenUnset;
  return static_cast<std::uint8_t>(std::min<std::uint32_t>(stored - 1, 9));
}

bool addGenreId(std::uint16_t (&genreIds)[kMaxGenresPerTrack], std::uint16_t id) {
  if (id == 0) return false;
  for (auto& slot : genreIds) {
    if (slot == 0) {
      slot = id;
      return true;
    }
  }
  return false;
}

void applyNewTrackDefaults(TrackRecord& record, const NewTrackDefaults& defaults) {
  record.preference = defaultPreference(defaults.storedPreference);
  if (!defaults.artist.empty()) copyBounded(record.artist, defaults.artist);
  if (!defaults.album.empty()) copyBounded(record.album, defaults.album);
  if (defaults.year != 0) record.year = static_cast<std::int16_t>(defaults.year);
  for (std::uint16_t id : defaults.genreIds) addGenreId(record.genreIds, id);
  if (defaults.autoVolume) record.volumeBoost = kVolumeBoostAuto;
}

}  // namespace orvane
