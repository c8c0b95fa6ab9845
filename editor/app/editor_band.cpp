#include "editor/app/editor_band.h"

#include "editor/app/band_picture.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/resource_ids.h"
#include "skin/skin_picture.h"

namespace orvane {

void EditorBand::load(const EditorColours& colours) {
  // As wide as the widest screen the window may be stretched over.
  picture_ = makeBandPicture(::GetSystemMetrics(SM_CXVIRTUALSCREEN) + 64, kBandHeight,
                             skinFilePath("Editor\\backdrop.jpg").c_str(), colours.gradientStart, colours.gradientEnd);
  if (!font_) {
    font_.reset(::CreateFontA(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
  }
  ground_.reset(::CreateSolidBrush(colours.listBackground));
}

void EditorBand::addButtons(ButtonBar& buttons, TooltipManager& tooltips, const BandActions& actions) const {
  buttons.addButton({.x = 258, .y = 38, .image = "Editor\\FindNext.bmp", .tooltip = "Find Next Matching Track"})
      .onClick = actions.findNext;
  BitmapButton& fields =
      buttons.addButton({.x = 284, .y = 38, .image = "Editor\\FindSelection.bmp", .tooltip = "Exclude Fields From Search"});
  fields.onClick = [&fields, choose = actions.chooseSearchFields] {
    POINT at{316, 31};
    ::ClientToScreen(::GetParent(fields.hwnd()), &at);
    if (choose) choose(at);
  };
  buttons.addButton({.x = 310, .y = 38, .image = "Editor\\QuickFind.bmp", .tooltip = kQuickFindTooltip}).onClick =
      actions.quickFind;
  buttons.addButton({.x = 340, .y = 38, .image = "Editor\\Selected-Tracks.bmp", .tooltip = "Selected Tracks Menu",
                     .menuId = IDR_TRACK_MENU});
  buttons.addButton({.x = 400, .y = 38, .image = "Editor\\Collection.bmp", .tooltip = "Music Collection Menu",
                     .menuId = IDR_COLLECTION_MENU});
  buttons.addButton({.x = 460, .y = 38, .image = "Editor\\AddMusic.bmp", .tooltip = "Add a Folder of Music Files"})
      .onClick = actions.addFolder;
  buttons.addButton({.x = 484, .y = 38, .image = "Editor\\AddMusicMenu.bmp", .tooltip = "Other Ways of Adding Music",
                     .menuId = IDR_ADD_MUSIC_MENU});
  tooltips.addRect(RECT{kPositionSliderLeft, kSliderTop, kPositionSliderRight, kSliderBottom},
                   "Position in the Playing Track [click or drag to move it]");
  tooltips.addRect(RECT{kVolumeWedgeLeft, kSliderTop, kVolumeWedgeLeft + 74, kSliderBottom}, "Volume");
}

RECT EditorBand::statusArea(const RECT& client) { return RECT{client.right - 400, 36, client.right - 20, kBandHeight - 2}; }

void EditorBand::paint(HDC dc, HWND window, HWND list, const EditorColours& colours, const std::string& status,
                       const std::function<void(HDC)>& drawOver) const {
  RECT client{};
  ::GetClientRect(window, &client);
  {
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    ScopedSelectObject select(source.get(), picture_.get());
    ::BitBlt(dc, 0, 0, client.right, kBandHeight, source.get(), 0, 0, SRCCOPY);
  }
  RECT rest{0, kBandHeight, client.right, client.bottom};
  ::FillRect(dc, &rest, static_cast<HBRUSH>(ground_.get()));
  if (drawOver) drawOver(dc);
  const auto label = [&](const std::string& text, RECT area, UINT format) {
    drawShadowText(dc, text, area, format, font_.get(), colours.statusShadow, colours.statusFace);
  };
  label("Play Control", RECT{6, 12, 86, 30}, DT_LEFT);
  label("Search", RECT{6, 40, 50, 58}, DT_LEFT);
  label(status, RECT{client.right - 400, 40, client.right - 33, 58}, DT_RIGHT);
  RECT bandFrame{0, 0, client.right, kBandHeight};
  ::DrawEdge(dc, &bandFrame, BDR_RAISEDINNER, BF_RECT);
  RECT listFrame{};
  ::GetWindowRect(list, &listFrame);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&listFrame), 2);
  ::InflateRect(&listFrame, 1, 1);
  ::DrawEdge(dc, &listFrame, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace orvane
