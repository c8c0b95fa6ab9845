#pragma once
// Where the suite's pop-up windows (Histview, Playlist) open and how they slide in and out of a
// screen edge.

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvane {

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Place {
  int x = 0, y = 0;
};

// Centred on the pointer, its left and top not less than -8, its right and bottom not more than 8
// pixels past the work area. A stored left edge other than 0 wins, with the stored top.
inline Place popupPlace(int pointerX, int pointerY, int width, int height, const Box& workArea, int storedX,
                        int storedY) {
  if (storedX != 0) return {storedX, storedY};
  int x = pointerX - width / 2;
  int y = pointerY - height / 2;
  x = std::min(x, workArea.right + 8 - width);
  y = std::min(y, workArea.bottom + 8 - height);
  return {std::max(x, -8), std::max(y, -8)};
}

// A window of width x height moved the least distance to lie wholly inside the work area (its left
// and top edges win when it is larger than the area).
inline Place insideWorkArea(int x, int y, int width, int height, const Box& workArea) {
  x = std::max(std::min(x, workArea.right - width), workArea.left);
  y = std::max(std::min(y, workArea.bottom - height), workArea.top);
  return {x, y};
}

inline bool isEmptyBox(const Box& box) { return box.right <= box.left || box.bottom <= box.top; }

// Where a pop-up opened from another window stands, wholly inside the work area: beside the opener
// (right of it, else left of it) when the work area has room there, vertically centred on the
// pointer; when the opener leaves no room beside it (a maximised window), below the control under
// the pointer, else above it, horizontally centred on the pointer; with neither room nor an opener,
// centred on the pointer. A stored left edge other than 0 wins, with the stored top.
inline Place popupBesideOpener(int pointerX, int pointerY, int width, int height, const Box& workArea,
                               const Box& opener, const Box& control, int storedX, int storedY) {
  if (storedX != 0) return insideWorkArea(storedX, storedY, width, height, workArea);
  const int centredX = pointerX - width / 2, centredY = pointerY - height / 2;
  if (!isEmptyBox(opener)) {
    if (opener.right + width <= workArea.right) return insideWorkArea(opener.right, centredY, width, height, workArea);
    if (opener.left - width >= workArea.left) {
      return insideWorkArea(opener.left - width, centredY, width, height, workArea);
    }
  }
  if (!isEmptyBox(control)) {
    if (control.bottom + height <= workArea.bottom) return insideWorkArea(centredX, control.bottom, width, height, workArea);
    if (control.top - height >= workArea.top) {
      return insideWorkArea(centredX, control.top - height, width, height, workArea);
    }
  }
  return insideWorkArea(centredX, centredY, width, height, workArea);
}

// What a closing pop-up stores of its place. A close by the user stores a left edge of 0 alone,
// so that the next start places it afresh from the pointer; a close by the suite's switch-off
// stores its left and top, so that it opens there again.
struct PlaceToStore {
  int x = 0;
  std::optional<int> y;  // empty: the stored top is left as it is
};

inline PlaceToStore placeToStore(bool closedByUser, const Box& frame) {
  if (closedByUser) return {0, std::nullopt};
  return {frame.left, frame.top};
}

inline constexpr int kSlideStepPixels = 25;
inline constexpr int kSlideStepMilliseconds = 25;

// The top of a window sliding from start, up (direction -1) or down (+1), 25 pixels for every
// 25 ms that have passed.
inline int slideTop(int start, int direction, unsigned elapsedMilliseconds) {
  return start + direction * kSlideStepPixels * static_cast<int>(elapsedMilliseconds / kSlideStepMilliseconds);
}

// The top of a window easing from start to target: start + (target - start) * max(0, log10(t) - 1) / 2
// for t milliseconds since it was shown, so it arrives after one second, fast at first. Never past
// the target.
inline int easedSlideTop(int start, int target, unsigned elapsedMilliseconds) {
  if (elapsedMilliseconds == 0) return start;
  const double share = std::max(0.0, std::log10(static_cast<double>(elapsedMilliseconds)) - 1.0) / 2.0;
  if (share >= 1.0) return target;
  return start + static_cast<int>((target - start) * share);
}

}  // namespace orvane
