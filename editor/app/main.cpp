#include <windows.h>

#include "editor/app/editor_start.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  return orvane::runEditor(instance, commandLine ? commandLine : "");
}
