#pragma once
// Where the menu and its panels open, which row the pointer is over, and the background ramp:
// the arithmetic of the menu window, free of Windows.

#include <cstdint>

namespace orvane {

struct ScreenBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

inline constexpr int kMenuItemCount = 8;
inline constexpr int kMenuHeight = 260;
inline constexpr int kMenuRowHeight = 32;
inline constexpr int kMenuStripeRight = 30;  // the hover and the items start here
inline constexpr int kMenuExtraWidth = 120;  // beside the widest name

// The menu's top-left corner for a pointer: at the pointer, moved left when its right edge would
// come within 20 pixels of the work area's right edge, and up when its bottom would pass the
// work area's bottom.
ScreenPoint menuPlace(ScreenPoint pointer, int widestName, const ScreenBox& workArea);

// The row under a point of the menu's client area, or -1. The rows are found by y * 8 / 254, so
// the last pixels of the 260-pixel window give row 8, which is no item: they give -1.
int menuHoverRow(int x, int y, int width, int height);

// The grey level of column x of the background ramp.
std::uint8_t menuRampGrey(int x, int width);

// How a panel sits beside the menu: overlap o with the menu's right edge, margin m to the work
// area's right edge, and k when it opens to the left of the menu instead.
struct PanelPlacement {
  int overlap = 5;
  int margin = 5;
  int leftShift = 10;
};

// Where the menu's chosen row puts a panel.
struct PanelAnchor {
  int menuLeft = 0;
  int rowTop = 0;  // menu top + 32 x index + 2
  int menuWidth = 0;
};

ScreenPoint panelPlace(const PanelAnchor& anchor, int panelWidth, int panelHeight, const ScreenBox& workArea,
                       const PanelPlacement& placement);

}  // namespace orvane
