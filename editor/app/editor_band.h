#pragma once
// The band above the Editor's track list: its picture (the skin's backdrop tiled, or a gradient),
// the "Play Control" and "Search" labels with the status text, its search and adding buttons,
// and the ground and frames of the window around the list. It is drawn up for 96 DPI and drawn
// scaled to the window's DPI.

#include <windows.h>

#include <functional>
#include <string>

#include "editor/app/portable/editor_layout.h"
#include "editor/app/track_list.h"
#include "foundation/unique_handle.h"
#include "skin/button_bar.h"
#include "skin/tooltip_manager.h"

namespace orvane {

inline constexpr const char* kQuickFindTooltip = "Quick Find: type in the Search box";

struct BandActions {
  std::function<void()> findNext;
  std::function<void(POINT screen)> chooseSearchFields;  // opens the fields menu there
  std::function<void()> quickFind;
  std::function<void()> addFolder;
};

class EditorBand {
 public:
  // The picture, the font and the ground from the skin now active, at dpi.
  void load(const EditorColours& colours, int dpi);
  HBITMAP picture() const { return picture_.get(); }
  int dpi() const { return dpi_; }
  int height() const { return scaleToDpi(kBandHeight, dpi_); }

  // The buttons go on the window of buttons, which scales them to its DPI; their tooltips and
  // those of the sliders into tooltips.
  void addButtons(ButtonBar& buttons, TooltipManager& tooltips, const BandActions& actions);
  // The sliders' tooltips where the sliders stand at the band's DPI now.
  void placeTips(TooltipManager& tooltips);

  // drawOver draws what lies on the band before its texts (the play panel's sliders).
  void paint(HDC dc, HWND window, HWND list, const EditorColours& colours, const std::string& status,
             const std::function<void(HDC)>& drawOver) const;
  // Where the status text stands in a window's client area at dpi.
  static RECT statusArea(const RECT& client, int dpi);

 private:
  int px(int length) const { return scaleToDpi(length, dpi_); }

  int dpi_ = kDesignDpi;
  UniqueBitmap picture_;
  UniqueFont font_;
  int fontDpi_ = 0;
  UniqueGdiObject ground_;  // the window below the band, in the list's background colour
  int positionTip_ = 0;
  int volumeTip_ = 0;
};

}  // namespace orvane
