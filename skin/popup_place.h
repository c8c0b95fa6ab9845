#pragma once
// The Win32 side of the pop-up windows (Histview, Playlist): the work area, the place a pop-up
// keeps in its pair of settings values between runs, and its message loop.

#include <windows.h>

#include <functional>

#include "skin/portable/popup_placement.h"
#include "skin/skinned_window.h"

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

// Runs a shown pop-up until it closes, with onTick called every timerMilliseconds; then stops the
// timer and hides the tooltip. A close made while the window slid in ends it at once.
void runPopupLoop(SkinnedWindow& window, UINT timerMilliseconds,
                  const std::function<void()>& onTick);

}  // namespace orvane
