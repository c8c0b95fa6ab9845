#include <windows.h>

#include "playlist/app/playlist_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  return orvane::runPlaylist(instance, commandLine);
}
