#include "menu/plugins_panel.h"

#include "suite/player_link.h"
#include "foundation/plugin_library.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "menu/check_list.h"
#include "menu/shown_flag.h"

namespace orvane {
namespace {

constexpr const char* kHideValue = "Hide";

PanelSpec pluginsSpec() {
  PanelSpec look;
  look.className = kPluginsPanelClass;
  look.backdrop = "menu\\MenuPlugIns.jpg";
  look.region = "menu\\MenuPlugInrgn.bin";
  look.placement = {5, 5, 10};
  return look;
}

std::string nameWithoutFolderAndExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

std::string visualOutputKey(const std::string& name) { return settings::subKeyPath((name + ".dll").c_str()); }

PluginsPanel::PluginsPanel() : MenuPanel(pluginsSpec()) {}

PluginsPanel::~PluginsPanel() { freeContent(); }

void PluginsPanel::freeContent() { list_.reset(); }

bool PluginsPanel::build() {
  hideAll_ = &buttons().addButton(
      {.x = 94, .y = 180, .image = "Menu\\PlugInVisHideAll.bmp", .tooltip = "Hides All Shown Visual Outputs"});
  hideAll_->onClick = [this] { hideAll(); };
  configure_ = &buttons().addButton(
      {.x = 147, .y = 180, .image = "Menu\\PlugInVisConfig.bmp", .tooltip = "Configure Selected Visual Output"});
  configure_->onClick = [this] { configureSelected(); };
  // Effects plug-ins have no options page yet; the button is there and does nothing.
  buttons().addButton(
      {.x = 326, .y = 180, .image = "Menu\\PlugInDSPConfig.bmp", .tooltip = "Configure Selected DSP"});

  list_ = makeCheckList(*this, "menu\\PlugInColors.txt", {30, 40, 190, 168});

  paths::PathBuffer folder;
  paths::visualOutputFolder(folder);
  for (const std::string& path : pluginLibraryFiles(folder)) {
    names_.push_back(nameWithoutFolderAndExtension(path));
    list_->addRow(names_.back(), shownFlagChecked(kHideValue, visualOutputKey(names_.back()).c_str()));
  }
  list_->onCheck = [this](int row, bool) {
    if (row < 0 || row >= static_cast<int>(names_.size())) return;
    const bool checked = flipShownFlag(kHideValue, visualOutputKey(names_[static_cast<std::size_t>(row)]).c_str());
    list_->setChecked(row, checked);
    commonSet().evtOvVisHideShow.set();
  };
  return true;
}

void PluginsPanel::hideAll() {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    list_->setChecked(static_cast<int>(i), false);
    uncheckShownFlag(kHideValue, visualOutputKey(names_[i]).c_str());
  }
  redraw();
  commonSet().evtOvVisHideShow.set();
}

bool PluginsPanel::configureSelected() {
  const int row = list_ ? list_->selectedIndex() : -1;
  if (row < 0 || row >= static_cast<int>(names_.size())) return false;
  paths::PathBuffer folder;
  paths::visualOutputFolder(folder);
  const std::string path = std::string(folder) + names_[static_cast<std::size_t>(row)] + ".DLL";
  UniqueModule library = loadPluginLibrary(path);
  if (!library) return false;
  void(__cdecl * showPage)() = nullptr;
  lookUpEntry(library.get(), "ShowAboutOptionsPage", showPage);
  if (showPage == nullptr) return false;
  withoutCapture([showPage] { showPage(); });
  return true;  // the library is freed here, after its page has closed
}

}  // namespace orvane
