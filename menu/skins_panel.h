#pragma once
// The Skins panel, class "OrvaneMenuSkin": the skins installed in "Skins\" (folders holding
// "Orvane.ovskin"), each with a check box for automatic skin changes, switching the suite to the
// selected skin ("[SetActive]" and "evtOvNewSkin"), and the two settings of automatic changes:
// the mode "SkinChangeOpt" (three option buttons) and the interval "SkinRandomLen".

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/named_event.h"
#include "menu/menu_panel.h"
#include "menu/number_box.h"
#include "skin/skinned_list.h"

namespace orvane {

inline constexpr const char* kSkinsPanelClass = "OrvaneMenuSkin";
inline constexpr const char* kSkinMarkerFile = "Orvane.ovskin";

// The skins of a folder (ending in "\"): its sub-folders that hold the marker file, by folder
// name, in the order the folder search gives them. Names whose marker path would not fit 260
// characters are left out.
std::vector<std::string> installedSkins(const std::string& skinsFolder);

// "SkinRandomLen", with a stored 0 read as 60.
int skinChangeInterval();

class SkinsPanel : public MenuPanel {
 public:
  SkinsPanel();
  ~SkinsPanel() override;

  // Makes the selected skin the active one and tells the programs; false without a selection.
  bool switchToSelected();

  SkinnedList* list() const { return list_.get(); }
  const std::vector<std::string>& names() const { return names_; }
  BitmapButton* switchButton() const { return switch_; }
  HWND modeButton(int mode) const { return modes_[mode]; }
  HWND intervalBox() const { return interval_.hwnd(); }

 protected:
  bool build() override;
  void freeContent() override;
  void onOpened() override;
  void onSkinReloaded() override;
  LRESULT onPanelMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void makeList();
  void takeModeBackground();

  std::unique_ptr<SkinnedList> list_;
  std::vector<std::string> names_;
  BitmapButton* switch_ = nullptr;  // owned by the button bar
  HWND modes_[3] = {};              // by mode; destroyed with the panel
  int mode_ = 0;
  UniqueGdiObject modeBackground_;  // the backdrop's colour behind the option buttons
  NumberBox interval_;
  NamedEvent newSkin_;
};

}  // namespace orvane
