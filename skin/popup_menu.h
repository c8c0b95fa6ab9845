#pragma once
// The one way a window of the suite shows a context or button menu.

#include <windows.h>

#include <functional>

namespace orvane {

// Shows sub-menu 0 of the menu resource menuId at a screen point, owned by owner; prepare, when
// given, enables, checks or removes items first. Returns once the menu has closed: the chosen
// command reaches owner as WM_COMMAND. False when the resource has no such menu.
bool showPopupMenu(HINSTANCE instance, int menuId, HWND owner, POINT screen,
                   const std::function<void(HMENU)>& prepare = {});

}  // namespace orvane
