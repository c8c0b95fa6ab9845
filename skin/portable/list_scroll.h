#pragma once
// The arithmetic of a scrolled list: limits of the first visible row, the scroll thumb,
// dragging the thumb and the mouse wheel. Shared by every skinned list so they scroll alike.

#include <algorithm>

namespace orvane {

// Limits v to at most count - visibleRows, then to at least 0: a list shorter than its window
// always starts at row 0.
constexpr int limitFirstRow(int v, int count, int visibleRows) {
  int highest = count - visibleRows;
  if (v > highest) v = highest;
  if (v < 0) v = 0;
  return v;
}

struct ThumbSpan {
  bool shown = false;  // an empty list has no thumb
  int top = 0;
  int bottom = 0;
};

// The thumb over a track of trackLength pixels starting at trackTop; both edges are limited to the
// track's end.
constexpr ThumbSpan thumbSpan(int first, int visibleRows, int count, int trackTop, int trackLength) {
  if (count <= 0 || trackLength <= 0) return {};
  long long end = trackTop + static_cast<long long>(trackLength);
  long long top = trackTop + static_cast<long long>(first) * trackLength / count;
  long long bottom = trackTop + static_cast<long long>(std::min(first + visibleRows, count)) * trackLength / count;
  return {true, static_cast<int>(std::min(top, end)), static_cast<int>(std::min(bottom, end))};
}

// The first row while the thumb is dragged: the pointer's place on the track, less where the thumb
// was grabbed, scaled to the list. Not yet limited (see limitFirstRow).
constexpr int firstRowFromThumb(int pointerY, int grabOffset, int trackTop, int trackLength, int count) {
  if (trackLength <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pointerY - grabOffset - trackTop) * count / trackLength);
}

// Rows to scroll for a wheel movement: one per 120 units, rounded up; movement away from the user
// (positive) scrolls up (negative rows).
constexpr int wheelRows(int wheelDelta) {
  if (wheelDelta == 0) return 0;
  long long magnitude = wheelDelta > 0 ? static_cast<long long>(wheelDelta) : -static_cast<long long>(wheelDelta);
  int rows = static_cast<int>((magnitude + 119) / 120);
  return wheelDelta > 0 ? -rows : rows;
}

}  // namespace orvane
