#pragma once
// The user's defaults for new tracks and the rules that put them on a record.

#include <cstdint>
#include <string>

#include "foundation/portable/track_record.h"

namespace orvane {

inline constexpr std::int16_t kVolumeBoostZeroDb = 500;
inline constexpr std::uint8_t kPreferenceWhenUnset = 4;  // 2.5 stars

struct NewTrackDefaults {
  std::uint32_t storedPreference = 0;  // "DefaultPreference": preference + 1, 0 for unset
  std::string artist;
  std::string album;
  std::uint16_t genreIds[kMaxGenresPerTrack] = {};
  std::int32_t year = 0;
  bool autoVolume = false;
};

// The preference a stored "DefaultPreference" stands for. Values past the scale give its top,
// since a preference above 9 has no star count.
std::uint8_t defaultPreference(std::uint32_t stored);

// Puts id into the first empty slot; false when every slot is taken (or id is 0).
bool addGenreId(std::uint16_t (&genreIds)[kMaxGenresPerTrack], std::uint16_t id);

void applyNewTrackDefaults(TrackRecord& record, const NewTrackDefaults& defaults);

}  // namespace orvane
