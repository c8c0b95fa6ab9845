#pragma once
// Texts shown for the fields of a track record.

#include <string>

#include "foundation/portable/track_record.h"

namespace orvane {

// artist + " - " + title; the title alone when the artist is empty; the path when both are empty.
std::string displayName(const TrackRecord& record);

// Preference 0..9 as stars: "0.5", "1", "1.5" ... "5".
std::string preferenceText(std::uint8_t preference);

// "%d dB" of (boost - 500) / 50, or "Auto [Yet to set]" for kVolumeBoostAuto.
std::string volumeBoostText(std::int16_t volumeBoost);

}  // namespace orvane
