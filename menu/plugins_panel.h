#pragma once
// The Plug-Ins panel, class "OrvaneMenuPlugIn": the visual-output plug-ins of "Visual Outputs\"
// with a check box each (checked: shown), stored in the plug-in's own "Hide" value and signalled
// to the player with "evtOvVisHideShow"; hiding all at once; a plug-in's options page. No
// library stays loaded after its options page closes.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/menu_panel.h"
#include "skin/skinned_list.h"

namespace orvane {

inline constexpr const char* kPluginsPanelClass = "OrvaneMenuPlugIn";

// The settings key of a visual output's "Hide" value: "Software\kelmora\orvane\" + name + ".dll".
std::string visualOutputKey(const std::string& name);

class PluginsPanel : public MenuPanel {
 public:
  PluginsPanel();
  ~PluginsPanel() override;

  void hideAll();
  // Runs the selected plug-in's options page; false when none is selected or it has none.
  bool configureSelected();

  SkinnedList* list() const { return list_.get(); }
  const std::vector<std::string>& names() const { return names_; }
  BitmapButton* hideAllButton() const { return hideAll_; }
  BitmapButton* configureButton() const { return configure_; }

 protected:
  bool build() override;
  void freeContent() override;

 private:
  std::unique_ptr<SkinnedList> list_;
  std::vector<std::string> names_;  // file names without folder and extension
  BitmapButton* hideAll_ = nullptr;  // owned by the button bar
  BitmapButton* configure_ = nullptr;
};

}  // namespace orvane
