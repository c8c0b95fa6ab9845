#pragma once
// The Menu's windows each run their own loop over the thread's messages.

#include <windows.h>

#include <functional>

namespace orvane {

// Handles messages while running() holds. A WM_QUIT met on the way ends the loop and is posted
// again, so a loop outside sees it too. With a dialog window, its keyboard navigation comes first.
void runMessagesWhile(const std::function<bool()>& running, HWND dialog = nullptr);

}  // namespace orvane
