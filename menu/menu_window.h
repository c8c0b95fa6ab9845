#pragma once
// The menu: a frameless top-most pop-up of class "OrvaneMenu" at the pointer with eight items.
// Five open a panel beside it (runPanel returns when the panel has closed); "Credits" closes the
// menu for the credits game, "My Music Collection" starts the Editor, "Power Off" switches the
// suite off. It holds the mouse capture while open and closes when it loses the foreground.

#include <windows.h>

#include <functional>
#include <string>

#include "menu/portable/menu_geometry.h"
#include "skin/masked_bitmap.h"
#include "skin/skin_change_watch.h"
#include "skin/skinned_window.h"

namespace orvane {

inline constexpr const char* kMenuClass = "OrvaneMenu";

enum MenuItemIndex : int {
  kItemAmp = 0,
  kItemMultiplayer = 1,
  kItemEqualizer = 2,
  kItemPlugIns = 3,
  kItemSkins = 4,
  kItemCredits = 5,
  kItemMyMusicCollection = 6,
  kItemPowerOff = 7,
};

struct MenuItem {
  const char* name;
  const char* icon;
  const char* mask;
  bool opensPanel;
};

// The eight rows, in order.
const MenuItem& menuItem(int index);

// The menu's colours, in the order of "menu\Colors.txt".
struct MenuColours {
  ColourValue shadow = 0x00000000;
  ColourValue name = 0x00FFFFFF;
  ColourValue bar = 0x00800000;
  ColourValue highlightShadow = 0x00000000;
  ColourValue highlightName = 0x0000FFFF;
};

class MenuWindow : public SkinnedWindow {
 public:
  static constexpr UINT kFocusMilliseconds = 200;
  static constexpr DWORD kBlinkMilliseconds = 100;

  // Runs the panel of an item (0 to 4) and returns when it has closed; true when the menu is to
  // close as well.
  std::function<bool(int item, const PanelAnchor& anchor)> runPanel;
  // Item 6; by default the play queue's Editor start (which first deletes "MMC-Iconic").
  std::function<void()> startEditor;

  // Creates, places and shows the menu at the pointer, starts the focus timer and captures the mouse.
  bool open(HINSTANCE instance, ScreenPoint pointer, const ScreenBox& workArea);
  // Handles messages until the menu closes, then frees it.
  void run();
  void close();

  bool isClosed() const { return closed_; }
  bool creditsChosen() const { return creditsChosen_; }
  int hoverItem() const { return hoverItem_; }
  bool panelOpen() const { return panelOpen_; }
  int width() const { return width_; }
  int widestName() const { return widestName_; }
  const MenuColours& colours() const { return colours_; }
  // The anchor the menu gives the panel of an item.
  PanelAnchor anchorFor(int item) const;

 protected:
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void drawContent(HDC canvas) override;
  void onSkinReloaded() override;

 private:
  void setHover(int item);
  void choose(POINT client);
  void act(int item);
  bool pointerOverMenu() const;
  void drawBackground(HDC dc);
  void drawItem(HDC dc, int item);
  void showNow();

  int width_ = 0;
  int widestName_ = 0;
  int hoverItem_ = -1;
  bool panelOpen_ = false;
  bool closed_ = false;
  bool creditsChosen_ = false;
  MenuColours colours_;
  UniqueFont nameFont_;
  UniqueFont productFont_;
  MaskedBitmap arrow_;
  MaskedBitmap icons_[kMenuItemCount];
  SkinChangeWatch skinWatch_;
};

}  // namespace orvane
