#include "foundation/portable/track_text.h"

#include "foundation/portable/text.h"

namespace orvane {

std::string displayName(const TrackRecord& record) {
  std::string_view artist = fieldText(record.artist);
  std::string_view title = fieldText(record.title);
  if (artist.empty() && title.empty()) return std::string(fieldText(record.path));
  if (artist.empty()) return std::string(title);
  std::string name(artist);
  name += " - ";
  name += title;
  return name;
}

std::string preferenceText(std::uint8_t preference) {
  int steps = preference + 1;
  std::string text = std::to_string(steps / 2);
  if (steps % 2 != 0) text += ".5";
  return text;
}

std::string volumeBoostText(std::int16_t volumeBoost) {
  if (volumeBoost == kVolumeBoostAuto) return "Auto [Yet to set]";
  return std::to_string((volumeBoost - 500) / 50) + " dB";
}

}  // namespace orvane
