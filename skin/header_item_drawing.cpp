#include "skin/header_item_drawing.h"

#include <vssym32.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <iterator>

namespace orvane {
namespace {

// The picture's middle, and the width of the item it is checked against.
constexpr int kPictureMiddle = 16;
constexpr int kCheckMiddle = 57;

// A picture in memory whose pixels can be read, filled with one colour.
struct Canvas {
  UniqueMemoryDc dc;
  UniqueBitmap bitmap;
  const std::uint32_t* bits = nullptr;
  int width = 0;

  Canvas(HDC like, int w, int h, COLORREF ground) : width(w) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* pixels = nullptr;
    dc.reset(::CreateCompatibleDC(like));
    bitmap.reset(::CreateDIBSection(like, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!dc || !bitmap || !pixels) return;
    bits = static_cast<const std::uint32_t*>(pixels);
    ::SelectObject(dc.get(), bitmap.get());
    const RECT all{0, 0, w, h};
    ::SetBkColor(dc.get(), ground);
    ::ExtTextOutW(dc.get(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
  }
  explicit operator bool() const { return bits != nullptr; }
  std::uint32_t pixel(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF; }
  // Whether the two hold the same colours inside the area.
  bool sameIn(const Canvas& other, const RECT& area) const {
    ::GdiFlush();
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (pixel(x, y) != other.pixel(x, y)) return false;
    return true;
  }
};

// The picture's three parts onto dc at the item's place: the margins as they are, the middle
// stretched between them.
void stretchPicture(HDC dc, const RECT& item, HDC picture, int pictureWidth, const MARGINS& margins) {
  const int height = item.bottom - item.top, width = item.right - item.left;
  const int left = margins.cxLeftWidth, right = margins.cxRightWidth;
  ::BitBlt(dc, item.left, item.top, left, height, picture, 0, 0, SRCCOPY);
  const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
  ::StretchBlt(dc, item.left + left, item.top, width - left - right, height, picture, left, 0,
               pictureWidth - left - right, height, SRCCOPY);
  ::SetStretchBltMode(dc, oldMode);
  ::BitBlt(dc, item.right - right, item.top, right, height, picture, pictureWidth - right, 0, SRCCOPY);
}

}  // namespace

LRESULT HeaderItemDrawing::onCustomDraw(const NMCUSTOMDRAW& draw) {
  if (checking_) return CDRF_DODEFAULT;  // the header drawing an item for the check below
  if (draw.dwDrawStage == CDDS_PREPAINT) {
    // Where the cursor stands on the header during this paint, if it does.
    HWND header = draw.hdr.hwndFrom;
    POINT cursor{};
    cursorOnHeader_ = ::GetCursorPos(&cursor) && ::WindowFromPoint(cursor) == header;
    if (cursorOnHeader_) {
      ::ScreenToClient(header, &cursor);
      cursor_ = cursor;
    }
    headerHoldsMouse_ = ::GetCapture() == header;
    return CDRF_NOTIFYITEMDRAW;
  }
  if (draw.dwDrawStage == CDDS_ITEMPREPAINT && drawItem(draw.hdr.hwndFrom, draw)) return CDRF_SKIPDEFAULT;
  return CDRF_DODEFAULT;
}

bool HeaderItemDrawing::pictureFor(HTHEME theme, HDC like, int height) {
  if (theme == theme_ && height == height_) return usable();
  if (theme != theme_) layout_ = Layout::kUnchecked;
  theme_ = theme;
  height_ = height;
  dc_.reset();
  picture_.reset();
  if (FAILED(::GetThemeMargins(theme, like, HP_HEADERITEM, HIS_NORMAL, TMT_SIZINGMARGINS, nullptr, &margins_)) ||
      margins_.cxLeftWidth < 0 || margins_.cxRightWidth < 0)
    margins_ = MARGINS{};
  width_ = margins_.cxLeftWidth + margins_.cxRightWidth + kPictureMiddle;
  const int checkWidth = margins_.cxLeftWidth + margins_.cxRightWidth + kCheckMiddle;
  // The theme's own drawing at two widths, on white and on black: a see-through item shows its
  // ground and fails the check.
  Canvas picture(like, width_, height, RGB(255, 255, 255));
  Canvas check(like, checkWidth, height, RGB(0, 0, 0));
  Canvas stretched(like, checkWidth, height, RGB(0, 0, 0));
  if (!picture || !check || !stretched) return false;
  RECT area{0, 0, width_, height};
  ::DrawThemeBackground(theme, picture.dc.get(), HP_HEADERITEM, HIS_NORMAL, &area, nullptr);
  area.right = checkWidth;
  ::DrawThemeBackground(theme, check.dc.get(), HP_HEADERITEM, HIS_NORMAL, &area, nullptr);
  stretchPicture(stretched.dc.get(), area, picture.dc.get(), width_, margins_);
  if (!stretched.sameIn(check, area)) return false;

  // Kept in the screen's format, which copies fastest.
  dc_.reset(::CreateCompatibleDC(like));
  picture_.reset(::CreateCompatibleBitmap(like, width_, height));
  if (!dc_ || !picture_) return false;
  ::SelectObject(dc_.get(), picture_.get());
  ::BitBlt(dc_.get(), 0, 0, width_, height, picture.dc.get(), 0, 0, SRCCOPY);
  return true;
}

bool HeaderItemDrawing::drawItem(HWND header, const NMCUSTOMDRAW& draw) {
  const RECT& item = draw.rc;
  const int width = item.right - item.left, height = item.bottom - item.top;
  if (layout_ == Layout::kDiffers || (draw.uItemState & CDIS_SELECTED) || headerHoldsMouse_ || height <= 0) return false;
  const HTHEME theme = ::GetWindowTheme(header);
  if (!theme || !pictureFor(theme, draw.hdc, height)) return false;
  if (width < margins_.cxLeftWidth + margins_.cxRightWidth + 1 || (cursorOnHeader_ && ::PtInRect(&item, cursor_)))
    return false;

  wchar_t text[260] = L"";
  HDITEMW about{};
  about.mask = HDI_FORMAT | HDI_TEXT;
  about.pszText = text;
  about.cchTextMax = static_cast<int>(std::size(text));
  if (!::SendMessageW(header, HDM_GETITEMW, draw.dwItemSpec, reinterpret_cast<LPARAM>(&about))) return false;
  constexpr int kLeftToTheHeader = HDF_OWNERDRAW | HDF_BITMAP | HDF_IMAGE | HDF_SORTUP | HDF_SORTDOWN;
  if ((about.fmt & kLeftToTheHeader) || about.pszText == LPSTR_TEXTCALLBACKW) return false;
  if (std::wcslen(text) + 1 >= std::size(text)) return false;  // perhaps longer than read

  if (layout_ == Layout::kUnchecked && text[0] != L'\0') {
    layout_ = sameAsTheHeader(header, theme, item, text, about.fmt) ? Layout::kSame : Layout::kDiffers;
    if (layout_ == Layout::kDiffers) return false;
  }
  paint(header, theme, draw.hdc, item, text, about.fmt);
  return true;
}

void HeaderItemDrawing::paint(HWND header, HTHEME theme, HDC dc, const RECT& item, const wchar_t* text, int format) const {
  stretchPicture(dc, item, dc_.get(), width_, margins_);
  if (text[0] == L'\0') return;
  // The text as the header places it: inside the theme's content area, with the header's margin
  // on either side of it, aligned as the item asks and cut short with an ellipsis.
  RECT content = item;
  ::GetThemeBackgroundContentRect(theme, dc, HP_HEADERITEM, HIS_NORMAL, &item, &content);
  RECT extent{};
  ::GetThemeTextExtent(theme, dc, HP_HEADERITEM, HIS_NORMAL, text, -1, DT_LEFT | DT_VCENTER | DT_SINGLELINE, nullptr,
                       &extent);
  const int margin = static_cast<int>(::SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
  const int contentWidth = content.right - content.left;
  int textWidth = extent.right - extent.left + 2 * margin;
  int left = content.left;
  if ((format & HDF_JUSTIFYMASK) == HDF_CENTER) left = content.left + contentWidth / 2 - textWidth / 2;
  else if ((format & HDF_JUSTIFYMASK) == HDF_RIGHT) left = content.right - textWidth;
  left = std::max(left, static_cast<int>(content.left));
  if (left + textWidth > content.right) textWidth = content.right - left;
  RECT place{left + margin, content.top, left + textWidth - margin, content.bottom};
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  ::DrawThemeText(theme, dc, HP_HEADERITEM, HIS_NORMAL, text, -1, DT_LEFT | DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE,
                  0, &place);
  ::SetBkMode(dc, oldMode);
}

// The header prints this one item itself (clipped to it, it draws nothing else), and the same
// item is painted here beside it, with the font and the text colour the header gives its items.
bool HeaderItemDrawing::sameAsTheHeader(HWND header, HTHEME theme, const RECT& item, const wchar_t* text,
                                        int format) {
  RECT client{};
  ::GetClientRect(header, &client);
  if (item.left < 0 || item.top < 0 || item.right > client.right || item.bottom > client.bottom) return false;
  const ScopedWindowDc screen(header);
  Canvas itself(screen.get(), client.right, client.bottom, RGB(255, 255, 255));
  Canvas here(screen.get(), client.right, client.bottom, RGB(255, 255, 255));
  if (!itself || !here) return false;
  const UniqueRegion clip(::CreateRectRgnIndirect(&item));
  if (!clip) return false;
  ::SelectClipRgn(itself.dc.get(), clip.get());
  // Through the class's own procedure: what the header's subclasses add to its drawing (a sort
  // mark, say) is no part of the item.
  const auto headerProc = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(header, GCLP_WNDPROC));
  if (!headerProc) return false;
  checking_ = true;
  ::CallWindowProcW(headerProc, header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(itself.dc.get()), PRF_CLIENT);
  checking_ = false;
  const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageW(header, WM_GETFONT, 0, 0));
  const ScopedSelectObject itemFont(here.dc.get(), font ? font : ::GetStockObject(SYSTEM_FONT));
  ::SetTextColor(here.dc.get(), ::GetSysColor(COLOR_BTNTEXT));
  paint(header, theme, here.dc.get(), item, text, format);
  return here.sameIn(itself, item);
}

}  // namespace orvane
