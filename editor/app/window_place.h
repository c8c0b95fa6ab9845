#pragma once
// Where the Editor's main window stands: taken from the "MMC-*" settings when it opens and
// stored there when it closes.

#include <windows.h>

namespace orvane {

// Minimised when it was closed minimised, at the stored place when there is one, else maximised
// with a restored size of four fifths of the work area.
void placeEditorWindow(HWND window);
// A minimised window stores only that; a maximised one stores nothing, so it opens maximised.
void storeEditorWindowPlace(HWND window);

}  // namespace orvane
