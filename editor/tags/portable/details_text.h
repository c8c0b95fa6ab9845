#pragma once
// The text about one file that the properties' details page and the info tips show.
#include <string>
#include <string_view>
#include "foundation/portable/track_record.h"

namespace orvane {

struct DetailsInput {
  const TrackRecord* record = nullptr;
  std::string_view typeText;
  std::string_view dateAddedText;  // the user's long date of dateAdded
  bool collectionTrack = true;     // false in tag-edit mode: no collection fields
  std::string_view codecText;      // what the file's codec adds, may be empty
};

std::string detailsText(const DetailsInput& input);

}  // namespace orvane
