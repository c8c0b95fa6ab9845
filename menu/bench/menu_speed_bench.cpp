// The Menu's speed under Wine (run by scripts/menu-bench.sh, never by CI), one line per figure:
//   menu_first_paint_ms    Menu.exe started until its menu shows painted on the screen (goal 300)
//   panel_open_ms <name>   a panel's open, shown and painted (goal 150)
//   credits_worst_tick_ms  the longest gap between two 25 ms ticks over a page of the game with
//                          a new page (four sounds at once) every 40 ticks (goal: close to 25)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "foundation/codec_host.h"
#include "foundation/unique_handle.h"
#include "menu/amp_panel.h"
#include "menu/credits_window.h"
#include "menu/eq_panel.h"
#include "menu/menu_app.h"
#include "menu/menu_panel.h"
#include "menu/menu_window.h"
#include "menu/multiplayer_panel.h"
#include "menu/plugins_panel.h"
#include "menu/skins_panel.h"
#include "menu/sound_player.h"
#include "suite/player_link.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The screen shows something other than the black desktop at the point.
bool paintedAt(POINT p) {
  const orvane::ScopedWindowDc screen;
  const COLORREF c = ::GetPixel(screen.get(), p.x, p.y);
  return c != CLR_INVALID && c != RGB(0, 0, 0);
}

double menuFirstPaint(const std::string& program) {
  ::SetCursorPos(400, 300);
  const Clock::time_point start = Clock::now();
  STARTUPINFOA startup{sizeof(startup)};
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + program + "\"";
  if (!::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    return -1;
  }
  double ms = -1;
  while (msSince(start) < 10000) {
    HWND menu = ::FindWindowA(kMenuClass, nullptr);
    RECT r{};
    // The ramp behind the rows is never black; the desktop of the test display is.
    if (menu != nullptr && ::IsWindowVisible(menu) && ::GetWindowRect(menu, &r) &&
        paintedAt({r.right - 10, (r.top + r.bottom) / 2})) {
      ms = msSince(start);
      break;
    }
    ::Sleep(1);
  }
  ::TerminateProcess(process.hProcess, 0);
  ::WaitForSingleObject(process.hProcess, 5000);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return ms;
}

double panelOpen(MenuPanel& panel) {
  const Clock::time_point start = Clock::now();
  if (!panel.open(::GetModuleHandleA(nullptr), {300, 100, 560}, menuWorkArea())) return -1;
  ::UpdateWindow(panel.hwnd());
  const double ms = msSince(start);
  panel.close();
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  return ms;
}

double creditsWorstTick() {
  SoundPlayer sounds(CodecRegistry::instance());
  std::mt19937 generator(7);
  CreditsWindow window([&generator](int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(generator); });
  window.playSound = [&sounds](const std::string& path) { sounds.playSoundFile(path.c_str()); };
  const ScreenBox work = menuWorkArea();
  if (!window.open(::GetModuleHandleA(nullptr), {work.left, work.top, work.right, work.bottom})) return -1;
  ::SendMessageA(window.hwnd(), WM_KEYUP, 'X', 0);  // a released key starts the game
  double worst = 0;
  int ticks = 0;
  Clock::time_point last = Clock::now();
  MSG message;
  // About ten seconds, the time a page takes to clear.
  while (ticks < 400 && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == window.hwnd()) {
      const Clock::time_point now = Clock::now();
      if (ticks > 0) worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
      if (++ticks % 40 == 0) ::PostMessageA(window.hwnd(), WM_KEYUP, 'Q', 0);
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return worst;
}

int run() {
  const testing::TempFolder& install = testing::skinnedInstall();
  if (!testing::skinnedInstallReady()) {
    std::fprintf(stderr, "no built skins under %s\n", testing::installDir().c_str());
    return 1;
  }
  testing::CleanSettings settings(testing::installDir());
  openCommonSet();
  std::printf("menu_first_paint_ms %.1f\n", menuFirstPaint(testing::installDir() + "Menu.exe"));

  testing::CleanSettings panelSettings(install.path());
  MenuPlugins plugins;
  {
    AmpPanel panel(plugins.outputs());
    std::printf("panel_open_ms Amp %.1f\n", panelOpen(panel));
  }
  {
    MultiplayerPanel panel(CodecRegistry::instance());
    std::printf("panel_open_ms Multiplayer %.1f\n", panelOpen(panel));
  }
  {
    EqPanel panel;
    std::printf("panel_open_ms Equalizer %.1f\n", panelOpen(panel));
  }
  {
    PluginsPanel panel;
    std::printf("panel_open_ms Plug-Ins %.1f\n", panelOpen(panel));
  }
  {
    SkinsPanel panel;
    std::printf("panel_open_ms Skins %.1f\n", panelOpen(panel));
  }
  testing::CleanSettings gameSettings(testing::installDir());
  std::printf("credits_worst_tick_ms %.1f\n", creditsWorstTick());
  closeCommonSet();
  return 0;
}

}  // namespace
}  // namespace orvane

int main() { return orvane::run(); }
