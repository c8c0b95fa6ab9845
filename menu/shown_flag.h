#pragma once
// The per-item check of the Plug-Ins and Skins panels, stored as a 32-bit settings value of the
// current user: 0 or missing means checked, anything else unchecked. A flip writes -1 for a
// checked item and 0 for any other.

#include <windows.h>

namespace orvane {

bool shownFlagChecked(const char* name, const char* subKey);
// Returns whether the item is now checked.
bool flipShownFlag(const char* name, const char* subKey);
void uncheckShownFlag(const char* name, const char* subKey);

}  // namespace orvane
