#include "editor/app/portable/list_cells.h"

#include <algorithm>
#include <cstdio>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

// Default widths hold each header with its sort mark and the values a collection typically has,
// the first dozen columns within a 1280-pixel screen.
constexpr ColumnInfo kColumns[kColumnCount] = {
    {"", 24, false},           {"Artist", 150, false},      {"Track", 210, false},  {"Genre", 90, false},
    {"Preference", 85, false}, {"Length (m:ss)", 100, true}, {"Album", 160, false},  {"Track Number", 100, true},
    {"kbps", 56, true},        {"kHz", 52, true},           {"Size", 76, true},     {"Type", 110, false},
    {"Channels", 76, true},    {"Volume Boost", 100, false}, {"Year", 56, true},    {"Filename", 420, false},
    {"Played", 64, true},      {"Date Added", 170, false},
};

std::string number(long long value) {
  if (value == 0) return {};
  return std::to_string(value);
}

}  // namespace

const ColumnInfo& columnInfo(int column) { return kColumns[std::clamp(column, 0, kColumnCount - 1)]; }

ColumnLayout defaultColumnLayout() {
  ColumnLayout layout{};
  for (int i = 0; i < kColumnCount; ++i) {
    layout.order[i] = i;
    layout.width[i] = kColumns[i].defaultWidth;
  }
  return layout;
}

ColumnLayout columnLayoutFrom(const std::uint32_t (&storedOrder)[kColumnCount],
                              const std::uint32_t (&storedWidth)[kColumnCount]) {
  ColumnLayout layout = defaultColumnLayout();
  const bool anyOrder = std::any_of(std::begin(storedOrder), std::end(storedOrder), [](std::uint32_t v) { return v != 0; });
  if (anyOrder) {
    bool seen[kColumnCount] = {};
    for (int i = 0; i < kColumnCount; ++i) {
      const auto id = static_cast<std::int32_t>(storedOrder[i]);
      // A damaged store must not show a column twice or index past the table.
      if (id >= 0 && id < kColumnCount && !seen[id]) {
        layout.order[i] = id;
        seen[id] = true;
      } else {
        layout.order[i] = -1;
      }
    }
  }
  for (int i = 0; i < kColumnCount; ++i) {
    const auto width = static_cast<std::int32_t>(storedWidth[i]);
    if (width > 0) layout.width[i] = width;
  }
  return layout;
}

std::string cellText(int column, const TrackEntry& entry, const GenreTable* genres) {
  const TrackRecord& r = entry.record;
  switch (column) {
    case kColumnArtist: return std::string(fieldText(r.artist));
    case kColumnTrack: return std::string(fieldText(r.title));
    case kColumnAlbum: return std::string(fieldText(r.album));
    case kColumnFilename: return std::string(fieldText(r.path));
    case kColumnGenre: return genres ? genres->genreText(r.genreIds) : std::string();
    case kColumnLength: {
      const std::uint32_t minutes = r.lengthMs / 60000;
      const std::uint32_t seconds = (r.lengthMs - minutes * 60000) / 1000;
      char text[32];
      std::snprintf(text, sizeof(text), "%u:%02u", minutes, seconds);
      return text;
    }
    case kColumnTrackNumber: return number(r.trackNumber);
    case kColumnKbps: return number(r.bitrateKbps);
    case kColumnKhz: return number(static_cast<std::int32_t>(r.sampleRate));
    case kColumnSize: return std::to_string(r.fileSize == 0 ? 0 : r.fileSize / 1024 + 1) + "KB";
    case kColumnType: return entry.typeText ? *entry.typeText : std::string();
    case kColumnChannels: return number(r.channels);
    case kColumnYear: return number(r.year);
    case kColumnPlayed: return number(static_cast<std::int32_t>(r.timesPlayed));
    default: return {};
  }
}

FittedText fitTextTo(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
  const int whole = measure(text);
  if (whole <= width) return {text.size(), false, whole};
  // One buffer for every candidate: the dots are written over the character after the prefix.
  std::string shown(text);
  shown.append("...");
  std::size_t kept = text.size();
  int shownWidth = 0;
  while (kept > 0) {
    --kept;
    shown.replace(kept, 3, "...");
    shownWidth = measure(std::string_view(shown.data(), kept + 3));
    if (shownWidth <= width) break;
  }
  if (text.empty()) shownWidth = measure("...");
  return {kept, true, shownWidth};
}

void assignFittedText(std::string& shown, std::string_view text, const FittedText& fitted) {
  shown.assign(text.substr(0, fitted.kept));
  if (fitted.cut) shown += "...";
}

std::string fitText(std::string_view text, int width, const std::function<int(std::string_view)>& measure) {
  std::string shown;
  assignFittedText(shown, text, fitTextTo(text, width, measure));
  return shown;
}

int positionSliderPixels(int x) { return std::clamp(x - (kPositionSliderLeft - 1), 0, 115); }
int positionPercent(int x) { return positionSliderPixels(x) * 100 / 115; }
int volumeSliderPixels(int x) { return std::clamp(x - kVolumeWedgeLeft, 0, 72); }
int volumeFromX(int x) { return volumeSliderPixels(x) * 100 / 72; }
int volumeLevelX(int volume) { return kVolumeWedgeLeft + (std::clamp(volume, 0, 100) * 72 + 99) / 100; }

int wheelScrollPixels(int wheelDelta) {
  const int notches = wheelDelta >= 0 ? (wheelDelta + 119) / 120 : -((-wheelDelta + 119) / 120);
  return -16 * notches;
}

std::string statusText(std::size_t selectedCount, std::size_t activeCount, std::size_t trackCount) {
  char text[96];
  if (selectedCount >= 2) {
    std::snprintf(text, sizeof(text), "%zu Tracks Selected", selectedCount);
  } else if (activeCount != 0) {
    std::snprintf(text, sizeof(text), "%zu Active of %zu Tracks", activeCount, trackCount);
  } else {
    std::snprintf(text, sizeof(text), "%zu Tracks Loaded", trackCount);
  }
  return text;
}

std::string selectionSummary(std::size_t count, std::uint64_t seconds, std::uint64_t bytes) {
  const std::string size = sizeText(bytes);
  const auto hours = static_cast<unsigned long long>(seconds / 3600);
  const auto minutes = static_cast<unsigned long long>(seconds / 60 % 60);
  const auto secs = static_cast<unsigned long long>(seconds % 60);
  char text[160];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof(text), "%zu Tracks Selected - Time: %llu:%02llu.%02llu  Size: %s", count, hours, minutes,
                  secs, size.c_str());
  } else if (seconds >= 60) {
    std::snprintf(text, sizeof(text), "%zu Tracks Selected - Time: %llu.%02llu  Size: %s", count, minutes, secs,
                  size.c_str());
  } else {
    std::snprintf(text, sizeof(text), "%zu Tracks Selected - Time: %llu seconds  Size: %s", count, secs, size.c_str());
  }
  return text;
}

}  // namespace orvane
