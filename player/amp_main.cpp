// "amp.exe", the suite's player. Started without arguments by the programs; tests may add
// "/clockspeed:N" (see player/portable/player_options.h).
#include <windows.h>

#include "foundation/settings_store.h"
#include "player/player.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  using namespace orvane;
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  PlayerOptions options;
  options.clockSpeed = clockSpeedFromSetting(settings::readNumber("AmpClockSpeed"));
  options = parsePlayerCommandLine(commandLine != nullptr ? commandLine : "", options);

  Player player(options);
  if (!player.start(instance)) return 0;  // one player is enough
  bool running = true;
  while (running) {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) running = false;
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    if (running) running = player.tick();
  }
  player.finish();
  return 0;
}
