#pragma once
// Where the Histview window opens and how it slides in and out of the work area's bottom edge.

#include <algorithm>

namespace orvane {

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Place {
  int x = 0, y = 0;
};

// Centred on the pointer, its left and top not less than -8, its right and bottom not more than 8
// pixels past the work area. A stored left edge other than 0 wins, with the stored top.
inline Place histviewPlace(int pointerX, int pointerY, int width, int height, const Box& workArea, int storedX,
                           int storedY) {
  if (storedX != 0) return {storedX, storedY};
  int x = pointerX - width / 2;
  int y = pointerY - height / 2;
  x = std::min(x, workArea.right + 8 - width);
  y = std::min(y, workArea.bottom + 8 - height);
  return {std::max(x, -8), std::max(y, -8)};
}

inline constexpr int kSlideStepPixels = 25;
inline constexpr int kSlideStepMilliseconds = 25;

// The top of a window sliding from start, up (direction -1) or down (+1), 25 pixels for every
// 25 ms that have passed.
inline int slideTop(int start, int direction, unsigned elapsedMilliseconds) {
  return start + direction * kSlideStepPixels * static_cast<int>(elapsedMilliseconds / kSlideStepMilliseconds);
}

}  // namespace orvane
