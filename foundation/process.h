#pragma once
// Starting programs and keeping windows painted in busy loops.

#include <windows.h>

namespace orvane {

// Starts program (a full path, passed as the application name and quoted in the command line,
// so a path with spaces cannot start another program) with arguments appended after a space.
// Optionally waits for it to end. False when it could not be started.
bool startProgram(const char* program, const char* arguments = nullptr, bool wait = false);

// Dispatches every waiting message of the thread without blocking. A quit is left for the
// thread's message loop: pumping stops there and the quit stays posted.
void pumpMessages();

}  // namespace orvane
