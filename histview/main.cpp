#include <windows.h>

#include "histview/histview_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return orvane::runHistview(instance); }
