#pragma once
// The text about one file shown by the properties dialog's "Details" page, the track list's info
// tips and the play panel's tip: one helper for the three, so they never differ.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/portable/track_record.h"

namespace orvane {

// The cell text of the Date Added column: the user's long date, no time-zone shift.
std::string dateAddedText(std::uint64_t fileTime);

// The details of a record (collection fields only for a collection track), with what the
// file's codec plug-in says about its stream; "Not Playing" for a record without a path.
std::string trackDetailsText(const TrackRecord& record, std::string_view typeText, bool collectionTrack = true);

}  // namespace orvane
