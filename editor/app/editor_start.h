#pragma once
// The Editor's entry point: the three modes, the single instance and the modal main window.
#include <windows.h>

namespace orvane {

int runEditor(HINSTANCE instance, const char* commandLine);

}  // namespace orvane
