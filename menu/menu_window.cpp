#include "menu/menu_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "suite/program_starters.h"
#include "suite/player_link.h"
#include "menu/message_loop.h"

namespace orvane {
namespace {

constexpr UINT_PTR kFocusTimer = 1;

constexpr MenuItem kItems[kMenuItemCount] = {
    {"Amp", "Menu\\smlAmp.bmp", "Menu\\smlAmpMask.bmp", true},
    {"Multiplayer", "Menu\\smlMultiplayer.bmp", "Menu\\smlMultiplayerMask.bmp", true},
    {"Graphic Equalizer", "Menu\\smlEq.bmp", "Menu\\smlEqMask.bmp", true},
    {"Plug-Ins", "Menu\\smlPlugIn.bmp", "Menu\\smlPlugInMask.bmp", true},
    {"Skins", "Menu\\smlSkin.bmp", "Menu\\smlSkinMask.bmp", true},
    {"Credits", "Menu\\smlCredit.bmp", "Menu\\smlCreditMask.bmp", false},
    {"My Music Collection", "Menu\\smlMyMC.bmp", "Menu\\smlMyMCMask.bmp", false},
    {"Power Off", "Menu\\smlPowerOff.bmp", "Menu\\smlPowerOffMask.bmp", false},
};

UniqueFont makeFont(int height, int escapement = 0) {
  return UniqueFont(::CreateFontA(height, 0, escapement, escapement, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                  "Times New Roman"));
}

void line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, colour));
  ScopedSelectObject select(dc, pen.get());
  ::MoveToEx(dc, x1, y1, nullptr);
  ::LineTo(dc, x2, y2);
}

}  // namespace

const MenuItem& menuItem(int index) { return kItems[std::clamp(index, 0, kMenuItemCount - 1)]; }

bool MenuWindow::open(HINSTANCE instance, ScreenPoint pointer, const ScreenBox& workArea) {
  nameFont_ = makeFont(20);
  productFont_ = makeFont(22, 900);
  {
    UniqueMemoryDc measure(::CreateCompatibleDC(ScopedWindowDc().get()));
    ScopedSelectObject select(measure.get(), nameFont_.get());
    for (const MenuItem& item : kItems) {
      SIZE size{};
      ::GetTextExtentPoint32A(measure.get(), item.name, static_cast<int>(std::strlen(item.name)), &size);
      widestName_ = std::max<int>(widestName_, size.cx);
    }
  }
  width_ = widestName_ + kMenuExtraWidth;
  const ScreenPoint place = menuPlace(pointer, widestName_, workArea);

  SkinnedWindowArgs args;
  args.className = kMenuClass;
  args.instance = instance;
  args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  args.style = WS_POPUP;
  args.x = place.x;
  args.y = place.y;
  args.width = width_;
  args.height = kMenuHeight;
  args.movesByBackdrop = false;
  if (!create(args)) return false;

  onSkinReloaded();
  if (!startEditor) startEditor = [] { orvane::startEditor(); };

  redraw();
  show();
  ::SetForegroundWindow(hwnd());
  ::SetTimer(hwnd(), kFocusTimer, kFocusMilliseconds, nullptr);
  ::SetCapture(hwnd());
  return true;
}

void MenuWindow::onSkinReloaded() {
  // A skin without colours keeps the ones shown so far.
  const std::vector<ColourValue> colours = readSkinColours(
      "menu\\Colors.txt", {colours_.shadow, colours_.name, colours_.bar, colours_.highlightShadow,
                           colours_.highlightName});
  colours_ = {colours[0], colours[1], colours[2], colours[3], colours[4]};
  arrow_.load("menu\\menu-arrow.bmp", "menu\\menu-arrow-mask.bmp");
  for (int i = 0; i < kMenuItemCount; ++i) icons_[i].load(kItems[i].icon, kItems[i].mask);
}

void MenuWindow::run() {
  runMessagesWhile([this] { return !closed_ && hwnd() != nullptr; });
  close();
  destroy();
}

void MenuWindow::close() {
  if (closed_) return;
  closed_ = true;
  if (hwnd() == nullptr) return;
  ::KillTimer(hwnd(), kFocusTimer);
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
  hide();
}

PanelAnchor MenuWindow::anchorFor(int item) const {
  RECT place{};
  if (hwnd() != nullptr) ::GetWindowRect(hwnd(), &place);
  return {place.left, place.top + kMenuRowHeight * item + 2, width_};
}

bool MenuWindow::pointerOverMenu() const {
  POINT cursor{};
  RECT place{};
  return hwnd() != nullptr && ::GetCursorPos(&cursor) && ::GetWindowRect(hwnd(), &place) &&
         ::PtInRect(&place, cursor);
}

void MenuWindow::setHover(int item) {
  if (item == hoverItem_) return;
  hoverItem_ = item;
  redraw();
}

void MenuWindow::showNow() {
  redraw();
  if (hwnd() != nullptr) ::UpdateWindow(hwnd());
}

void MenuWindow::choose(POINT client) {
  if (hoverItem_ < 0) {
    RECT area{0, 0, width_, kMenuHeight};
    if (!::PtInRect(&area, client)) close();
    return;
  }
  const int item = hoverItem_;
  // The blink: the highlight goes, and comes back after a moment.
  hoverItem_ = -1;
  showNow();
  ::Sleep(kBlinkMilliseconds);
  hoverItem_ = item;
  showNow();
  if (::GetCapture() == hwnd()) ::ReleaseCapture();
  panelOpen_ = true;
  if (kItems[item].opensPanel) {
    const bool closeToo = runPanel && runPanel(item, anchorFor(item));
    panelOpen_ = false;
    if (hwnd() != nullptr && !closeToo && pointerOverMenu()) {
      ::SetForegroundWindow(hwnd());
      ::SetCapture(hwnd());
    } else {
      close();
    }
    return;
  }
  act(item);
  panelOpen_ = false;
  close();
}

void MenuWindow::act(int item) {
  switch (item) {
    case kItemCredits:
      creditsChosen_ = true;
      break;
    case kItemMyMusicCollection:
      if (startEditor) startEditor();
      break;
    case kItemPowerOff:
      // The player and every program of the suite watch it; nothing else is needed when none runs.
      commonSet().evtOvClose.set();
      break;
    default:
      break;
  }
}

LRESULT MenuWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kFocusTimer) {
        // It also ticks while a panel runs: a switch in the Skins panel shows here at once.
        if (skinWatch_.changed()) reloadSkin();
        if (!panelOpen_ && !closed_ && ::GetForegroundWindow() != hwnd()) close();
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (!panelOpen_) {
        const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        setHover(menuHoverRow(x, y, width_, kMenuHeight));
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (!panelOpen_ && !closed_) choose({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return 0;
    default:
      break;
  }
  return SkinnedWindow::onMessage(message, wParam, lParam);
}

void MenuWindow::drawBackground(HDC dc) {
  // The ramp's first row, stretched down over every row.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(std::max(width_, 1)));
  for (int x = 0; x < width_; ++x) {
    const std::uint32_t grey = menuRampGrey(x, width_);
    row[static_cast<std::size_t>(x)] = grey | grey << 8 | grey << 16;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::StretchDIBits(dc, 0, 0, width_, kMenuHeight, 0, 0, width_, 1, row.data(), &info, DIB_RGB_COLORS, SRCCOPY);

  const COLORREF white = RGB(255, 255, 255), grey = RGB(128, 128, 128);
  line(dc, 0, 0, width_, 0, white);
  const int bottom = kMenuHeight - 6;
  line(dc, 5, 5, 28, 5, grey);
  line(dc, 5, 5, 5, bottom, grey);
  line(dc, 28, 5, 28, bottom, white);
  line(dc, 5, bottom, 29, bottom, white);
  const int first = 6, last = kMenuHeight - 7;
  for (int y = first; y <= last; ++y) {
    const int blue = (y - first) * 255 / std::max(last - first, 1);
    line(dc, 6, y, 28, y, RGB(0, 0, blue));
  }
  if (kMenuHeight > 150) {
    ScopedSelectObject font(dc, productFont_.get());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, white);
    ::TextOutA(dc, 6, kMenuHeight - 12, "Orvane", 6);
  }
}

void MenuWindow::drawItem(HDC dc, int item) {
  const int top = kMenuRowHeight * item;
  const bool highlighted = item == hoverItem_;
  if (highlighted) {
    RECT bar{29, top + 2, width_ - 3, top + 32};
    UniqueGdiObject brush(::CreateSolidBrush(colours_.bar));
    ::FillRect(dc, &bar, static_cast<HBRUSH>(brush.get()));
  }
  if (kItems[item].opensPanel) {
    const SIZE size = arrow_.size();
    arrow_.draw(dc, width_ - 10 - size.cx, top + 18 - size.cy / 2);
  }
  ScopedSelectObject font(dc, nameFont_.get());
  ::SetBkMode(dc, TRANSPARENT);
  const int length = static_cast<int>(std::strlen(kItems[item].name));
  RECT shadow{74, top + 18 - 16, width_, top + 18 + 16};
  ::SetTextColor(dc, highlighted ? colours_.highlightShadow : colours_.shadow);
  ::DrawTextA(dc, kItems[item].name, length, &shadow, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
  RECT name{73, top + 17 - 16, width_, top + 17 + 16};
  ::SetTextColor(dc, highlighted ? colours_.highlightName : colours_.name);
  ::DrawTextA(dc, kItems[item].name, length, &name, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
  icons_[item].drawCentred(dc, 49, top + 18);
}

void MenuWindow::drawContent(HDC canvas) {
  drawBackground(canvas);
  for (int i = 0; i < kMenuItemCount; ++i) drawItem(canvas, i);
}

}  // namespace orvane
