#include "menu/portable/menu_geometry.h"

#include <algorithm>

namespace orvane {

ScreenPoint menuPlace(ScreenPoint pointer, int widestName, const ScreenBox& workArea) {
  ScreenPoint place = pointer;
  const int width = widestName + kMenuExtraWidth;
  if (place.x + width > workArea.right - 20) place.x = workArea.right - widestName - 140;
  place.x = std::max(place.x, workArea.left);
  if (place.y + kMenuHeight > workArea.bottom) place.y = workArea.bottom - kMenuHeight;
  place.y = std::max(place.y, workArea.top - 8);
  return place;
}

int menuHoverRow(int x, int y, int width, int height) {
  if (x < kMenuStripeRight || x >= width || y <= 0 || y >= height) return -1;
  const int row = y * kMenuItemCount / 254;
  return row < kMenuItemCount ? row : -1;
}

std::uint8_t menuRampGrey(int x, int width) {
  if (width <= 0) return 0;
  // The modulo of a negative number wraps into 0..255 as an 8-bit value does.
  const int level = (-71 * x) / width - 11;
  return static_cast<std::uint8_t>(((level % 256) + 256) % 256);
}

ScreenPoint panelPlace(const PanelAnchor& anchor, int panelWidth, int panelHeight, const ScreenBox& workArea,
                       const PanelPlacement& placement) {
  ScreenPoint place{anchor.menuLeft + anchor.menuWidth - placement.overlap, anchor.rowTop - 7};
  if (place.x + panelWidth > workArea.right - placement.margin) {
    place.x = anchor.menuLeft - panelWidth + placement.leftShift;
    if (place.x < 0) place.x = workArea.right - panelWidth + placement.margin;
  }
  if (place.y + panelHeight > workArea.bottom) place.y = workArea.bottom - panelHeight;
  return place;
}

}  // namespace orvane
