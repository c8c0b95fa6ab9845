#pragma once
// The check list of the Plug-Ins and Skins panels: a skinned list with a check box on every row
// and the menu's scroll arrows, in the two colours of the panel's colour file.

#include <windows.h>

#include <memory>

#include "skin/skinned_list.h"
#include "skin/skinned_window.h"

namespace orvane {

// Without the colour file the text is white and the highlight yellow. A row cut short shows its
// whole text as the panel's tooltip.
std::unique_ptr<SkinnedList> makeCheckList(SkinnedWindow& panel, const char* colourFile, const RECT& area);

}  // namespace orvane
