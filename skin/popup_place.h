#pragma once
// The Win32 side of the pop-up windows' places (Histview, Playlist): the work area, and the place
// a pop-up keeps in its pair of settings values between runs.

#include <windows.h>

#include "skin/portable/popup_placement.h"

namespace orvane {

// The names of a pop-up's stored left and top ("Vrx-Histview-X", "Vrx-Histview-Y").
struct PopupPlaceSettings {
  const char* x = nullptr;
  const char* y = nullptr;
};

inline Box boxOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
// The primary monitor's work area, or its whole screen when the system cannot say.
Box workAreaBox();

// The stored left and top, negative ones included; a left of 0 means none is stored.
Place storedPopupPlace(const PopupPlaceSettings& names);
// Stores what placeToStore says for the window's current frame.
void storePopupPlace(HWND window, bool closedByUser, const PopupPlaceSettings& names);

}  // namespace orvane
