#pragma once
// Where the Editor's window puts its parts, in client pixels. Every length is drawn up for a
// 96-DPI screen and scaled by the window's DPI, so the parts keep their proportions on any screen.

#include "skin/portable/dpi_scale.h"

namespace orvane {

inline constexpr int kBandHeight = 64;  // at 96 DPI

struct LayoutRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

struct LayoutPoint {
  int x = 0;
  int y = 0;
};

// The window's parts below and in the band; the band itself is bandHeight high.
struct EditorLayout {
  int bandHeight = 0;
  LayoutRect searchBox;  // the combo box with its drop-down
  LayoutRect list;
  LayoutRect separator;
  LayoutRect queueList;
  LayoutPoint lockButton;  // the play panel's lock, kept at the band's right end
};
EditorLayout editorLayout(int clientWidth, int clientHeight, int dpi);

}  // namespace orvane
