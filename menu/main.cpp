#include <windows.h>

#include "menu/menu_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return orvane::runMenu(instance); }
