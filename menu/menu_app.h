#pragma once
// The Menu program: opens the suite's common set, shows the menu at the pointer, runs the panel
// of a chosen item and, when "Credits" was chosen, the credits game once the menu has closed.

#include <windows.h>

#include "menu/menu_window.h"
#include "menu/sound_outputs.h"

namespace orvane {

// The program's plug-ins, loaded on first use and kept until it ends.
struct MenuPlugins {
  bool soundOutputsLoaded = false;
  SoundOutputList soundOutputs;
  const SoundOutputList& outputs();
};

// Opens and runs the panel of a menu item (0 to 4) until it closes; true when the menu is to
// close as well.
bool runMenuPanel(HINSTANCE instance, MenuPlugins& plugins, int item, const PanelAnchor& anchor);

// The credits game with its sounds, until its window is closed.
void runCredits(HINSTANCE instance);

int runMenu(HINSTANCE instance);

}  // namespace orvane
