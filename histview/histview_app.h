#pragma once
// The Histview program: start-up, the 2-second timer, closing and its stored place.

#include <windows.h>

namespace orvane {

class HistviewWindow;

int runHistview(HINSTANCE instance);

// Plays and queues the window's tracks through the play queue, and reloads its Previously Played
// list from the player's file.
void connectToPlayer(HistviewWindow& window);

}  // namespace orvane
