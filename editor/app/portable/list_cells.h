#pragma once
// What the track list and the play panel show and how their clicks map to values: the columns,
// the texts of the cells, the in-place editing bands and the two sliders.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "editor/collection/portable/genre_table.h"
#include "editor/collection/portable/track_sort.h"
#include "editor/tags/portable/bar_clicks.h"

namespace orvane {

struct ColumnInfo {
  const char* header;
  int defaultWidth;
  bool rightAligned;
};
const ColumnInfo& columnInfo(int column);

// Display order (-1 marks an empty position) and widths by column id.
struct ColumnLayout {
  int order[kColumnCount];
  int width[kColumnCount];
};
ColumnLayout defaultColumnLayout();
// From the stored values: the order counts only when at least one value is non-zero; a width of
// 0 keeps the default. Ids out of range become empty positions.
ColumnLayout columnLayoutFrom(const std::uint32_t (&storedOrder)[kColumnCount],
                              const std::uint32_t (&storedWidth)[kColumnCount]);

// The text of a text column ("" for the state, preference, boost and date columns, which are
// drawn otherwise). A number that comes out as "0" is an empty cell.
std::string cellText(int column, const TrackEntry& entry, const GenreTable* genres);

// Cuts text from its end and appends "..." until measure() says it fits in width.
std::string fitText(std::string_view text, int width, const std::function<int(std::string_view)>& measure);

// The same fitting without building the text: the first `kept` characters are shown, followed
// by "..." when `cut`; `width` is what measure() gave for the shown text.
struct FittedText {
  std::size_t kept = 0;
  bool cut = false;
  int width = 0;
};
FittedText fitTextTo(std::string_view text, int width, const std::function<int(std::string_view)>& measure);
// The text a fitting shows, written into shown (whose buffer is reused row after row).
void assignFittedText(std::string& shown, std::string_view text, const FittedText& fitted);

// The play panel's sliders, by the client x of the mouse.
inline constexpr int kPositionSliderLeft = 340;
inline constexpr int kPositionSliderRight = 453;
inline constexpr int kVolumeSliderLeft = 496;
inline constexpr int kVolumeSliderRight = 566;
inline constexpr int kSliderTop = 11;
inline constexpr int kSliderBottom = 29;
int positionSliderPixels(int x);      // 0..115
int positionPercent(int x);           // 0..100
inline int skipToPosRequest(int x) { return positionPercent(x) + 1; }  // 0 would mean no request
int volumeSliderPixels(int x);        // 0..72
int volumeFromX(int x);               // 0..100
// The client x where the volume wedge's fill ends for a volume of 0..100; volumeFromX's inverse.
int volumeLevelX(int volume);
inline constexpr int kVolumeWedgeLeft = kVolumeSliderLeft - 1;  // where the wedge pictures stand

// Pixels the list scrolls for a wheel turn: 16 per notch, partial notches rounded up; positive
// scrolls up (a negative pixel count).
int wheelScrollPixels(int wheelDelta);

// The status text at the top right of the band.
std::string statusText(std::size_t selectedCount, std::size_t activeCount, std::size_t trackCount);
// The selection summary of the info tips.
std::string selectionSummary(std::size_t count, std::uint64_t seconds, std::uint64_t bytes);

}  // namespace orvane
