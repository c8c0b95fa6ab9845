#pragma once
// The band above the Editor's track list: its picture (the skin's backdrop tiled, or a gradient),
// the "Play Control" and "Search" labels with the status text, its search and adding buttons,
// and the ground and frames of the window around the list.

#include <windows.h>

#include <functional>
#include <string>

#include "editor/app/track_list.h"
#include "foundation/unique_handle.h"
#include "skin/button_bar.h"
#include "skin/tooltip_manager.h"

namespace orvane {

inline constexpr int kBandHeight = 64;
inline constexpr const char* kQuickFindTooltip = "Quick Find: type in the Search box";

struct BandActions {
  std::function<void()> findNext;
  std::function<void(POINT screen)> chooseSearchFields;  // opens the fields menu there
  std::function<void()> quickFind;
  std::function<void()> addFolder;
};

class EditorBand {
 public:
  // The picture and the ground from the skin now active.
  void load(const EditorColours& colours);
  HBITMAP picture() const { return picture_.get(); }

  // The buttons go on the window of buttons; their tooltips into tooltips.
  void addButtons(ButtonBar& buttons, TooltipManager& tooltips, const BandActions& actions) const;

  // drawOver draws what lies on the band before its texts (the play panel's sliders).
  void paint(HDC dc, HWND window, HWND list, const EditorColours& colours, const std::string& status,
             const std::function<void(HDC)>& drawOver) const;
  // Where the status text stands in a window's client area.
  static RECT statusArea(const RECT& client);

 private:
  UniqueBitmap picture_;
  UniqueFont font_;
  UniqueGdiObject ground_;  // the window below the band, in the list's background colour
};

}  // namespace orvane
