#include "menu/menu_app.h"

#include <random>

#include "foundation/codec_host.h"
#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"
#include "menu/amp_panel.h"
#include "menu/credits_window.h"
#include "menu/eq_panel.h"
#include "menu/menu_panel.h"
#include "menu/multiplayer_panel.h"
#include "menu/plugins_panel.h"
#include "menu/skins_panel.h"
#include "menu/sound_player.h"
#include "suite/player_link.h"

namespace orvane {

const SoundOutputList& MenuPlugins::outputs() {
  if (!soundOutputsLoaded) {
    soundOutputs = loadSoundOutputs();
    soundOutputsLoaded = true;
  }
  return soundOutputs;
}

bool runMenuPanel(HINSTANCE instance, MenuPlugins& plugins, int item, const PanelAnchor& anchor) {
  std::unique_ptr<MenuPanel> panel;
  switch (item) {
    case kItemAmp:
      panel = std::make_unique<AmpPanel>(plugins.outputs());
      break;
    case kItemMultiplayer:
      panel = std::make_unique<MultiplayerPanel>(CodecRegistry::instance());
      break;
    case kItemEqualizer:
      panel = std::make_unique<EqPanel>();
      break;
    case kItemPlugIns:
      panel = std::make_unique<PluginsPanel>();
      break;
    case kItemSkins:
      panel = std::make_unique<SkinsPanel>();
      break;
    default:
      return false;
  }
  if (!panel->open(instance, anchor, menuWorkArea())) return false;
  panel->runLoop();
  return panel->closesMenu();
}

void runCredits(HINSTANCE instance) {
  SoundPlayer sounds(CodecRegistry::instance());
  std::mt19937 generator(std::random_device{}());
  CreditsWindow window([&generator](int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(generator); });
  window.playSound = [&sounds](const std::string& path) { sounds.playSoundFile(path.c_str()); };
  const ScreenBox work = menuWorkArea();
  if (window.open(instance, {work.left, work.top, work.right, work.bottom})) window.run();
}

int runMenu(HINSTANCE instance) {
  // The link comes first, before any window.
  openCommonSet();
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  ScopedComInit com;
  MenuPlugins plugins;
  bool credits = false;
  {
    MenuWindow menu;
    menu.runPanel = [&](int item, const PanelAnchor& anchor) { return runMenuPanel(instance, plugins, item, anchor); };
    POINT pointer{};
    ::GetCursorPos(&pointer);
    if (menu.open(instance, {pointer.x, pointer.y}, menuWorkArea())) {
      menu.run();
      credits = menu.creditsChosen();
    }
  }
  if (credits) runCredits(instance);
  closeCommonSet();
  return 0;
}

}  // namespace orvane
