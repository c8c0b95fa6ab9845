#include "editor/app/editor_band.h"

#include "editor/app/band_picture.h"
#include "editor/app/portable/list_cells.h"
#include "editor/app/resource_ids.h"
#include "skin/skin_picture.h"

namespace orvane {

void EditorBand::load(const EditorColours& colours, int dpi) {
  dpi_ = dpi > 0 ? dpi : kDesignDpi;
  // As wide as the widest screen the window may be stretched over.
  picture_ = makeBandPicture(::GetSystemMetrics(SM_CXVIRTUALSCREEN) + px(64), height(),
                             skinFilePath("Editor\\backdrop.jpg").c_str(), colours.gradientStart, colours.gradientEnd,
                             dpi_);
  if (!font_ || fontDpi_ != dpi_) {
    font_.reset(::CreateFontA(px(12), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    fontDpi_ = dpi_;
  }
  ground_.reset(::CreateSolidBrush(colours.listBackground));
}

void EditorBand::addButtons(ButtonBar& buttons, TooltipManager& tooltips, const BandActions& actions) {
  const ButtonBar::ImageBatch batch(buttons);
  buttons.addButton({.x = 258, .y = 38, .image = "Editor\\FindNext.bmp", .tooltip = "Find Next Matching Track"})
      .onClick = actions.findNext;
  BitmapButton& fields =
      buttons.addButton({.x = 284, .y = 38, .image = "Editor\\FindSelection.bmp", .tooltip = "Exclude Fields From Search"});
  fields.onClick = [this, &fields, choose = actions.chooseSearchFields] {
    POINT at{px(316), px(31)};
    ::ClientToScreen(fields.owner(), &at);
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
  placeTips(tooltips);
}

void EditorBand::placeTips(TooltipManager& tooltips) {
  if (positionTip_ != 0) tooltips.removeRect(positionTip_);
  if (volumeTip_ != 0) tooltips.removeRect(volumeTip_);
  positionTip_ = tooltips.addRect(RECT{px(kPositionSliderLeft), px(kSliderTop), px(kPositionSliderRight), px(kSliderBottom)},
                                  "Position in the Playing Track [click or drag to move it]");
  volumeTip_ = tooltips.addRect(RECT{px(kVolumeWedgeLeft), px(kSliderTop), px(kVolumeWedgeLeft + 74), px(kSliderBottom)},
                                "Volume");
}

RECT EditorBand::statusArea(const RECT& client, int dpi) {
  const auto px = [dpi](int length) { return scaleToDpi(length, dpi); };
  return RECT{client.right - px(400), px(36), client.right - px(20), px(kBandHeight) - px(2)};
}

void EditorBand::paint(HDC dc, HWND window, HWND list, const EditorColours& colours, const std::string& status,
                       const std::function<void(HDC)>& drawOver) const {
  RECT client{};
  ::GetClientRect(window, &client);
  {
    UniqueMemoryDc source(::CreateCompatibleDC(dc));
    ScopedSelectObject select(source.get(), picture_.get());
    ::BitBlt(dc, 0, 0, client.right, height(), source.get(), 0, 0, SRCCOPY);
  }
  RECT rest{0, height(), client.right, client.bottom};
  ::FillRect(dc, &rest, static_cast<HBRUSH>(ground_.get()));
  if (drawOver) drawOver(dc);
  const auto label = [&](const std::string& text, RECT area, UINT format) {
    drawShadowText(dc, text, area, format, font_.get(), colours.statusShadow, colours.statusFace);
  };
  label("Play Control", RECT{px(6), px(12), px(86), px(30)}, DT_LEFT);
  label("Search", RECT{px(6), px(40), px(50), px(58)}, DT_LEFT);
  label(status, RECT{client.right - px(400), px(40), client.right - px(33), px(58)}, DT_RIGHT);
  RECT bandFrame{0, 0, client.right, height()};
  ::DrawEdge(dc, &bandFrame, BDR_RAISEDINNER, BF_RECT);
  RECT listFrame{};
  ::GetWindowRect(list, &listFrame);
  ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&listFrame), 2);
  ::InflateRect(&listFrame, 1, 1);
  ::DrawEdge(dc, &listFrame, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace orvane
