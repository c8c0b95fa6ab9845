#include "skin/header_item_drawing.h"

#include <vssym32.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <vector>

namespace orvane {
namespace {

// The picture's middle, and the width of the item it is checked against.
constexpr int kPictureMiddle = 16;
constexpr int kCheckMiddle = 57;

// An item of width by height drawn by the theme onto ground, read back as pixels.
std::vector<std::uint32_t> themeDrawn(HTHEME theme, HDC like, int width, int height, COLORREF ground) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  UniqueMemoryDc dc(::CreateCompatibleDC(like));
  UniqueBitmap bitmap(::CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !bitmap || !bits) return {};
  const ScopedSelectObject selected(dc.get(), bitmap.get());
  const RECT all{0, 0, width, height};
  ::SetBkColor(dc.get(), ground);
  ::ExtTextOutW(dc.get(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
  ::DrawThemeBackground(theme, dc.get(), HP_HEADERITEM, HIS_NORMAL, &all, nullptr);
  ::GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  return std::vector<std::uint32_t>(pixels, pixels + static_cast<std::size_t>(width) * height);
}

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

bool underTheCursor(HWND header, const RECT& item) {
  POINT cursor{};
  if (!::GetCursorPos(&cursor) || ::WindowFromPoint(cursor) != header) return false;
  ::ScreenToClient(header, &cursor);
  return ::PtInRect(&item, cursor) != FALSE;
}

}  // namespace

LRESULT HeaderItemDrawing::onCustomDraw(const NMCUSTOMDRAW& draw) {
  if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.dwDrawStage == CDDS_ITEMPREPAINT && drawItem(draw.hdr.hwndFrom, draw)) return CDRF_SKIPDEFAULT;
  return CDRF_DODEFAULT;
}

bool HeaderItemDrawing::pictureFor(HTHEME theme, HDC like, int height) {
  if (theme == theme_ && height == height_) return usable_;
  theme_ = theme;
  height_ = height;
  usable_ = false;
  dc_.reset();
  picture_.reset();
  if (FAILED(::GetThemeMargins(theme, like, HP_HEADERITEM, HIS_NORMAL, TMT_SIZINGMARGINS, nullptr, &margins_)) ||
      margins_.cxLeftWidth < 0 || margins_.cxRightWidth < 0)
    margins_ = MARGINS{};
  width_ = margins_.cxLeftWidth + margins_.cxRightWidth + kPictureMiddle;
  const std::vector<std::uint32_t> picture = themeDrawn(theme, like, width_, height, RGB(255, 255, 255));
  const int checkWidth = margins_.cxLeftWidth + margins_.cxRightWidth + kCheckMiddle;
  const std::vector<std::uint32_t> check = themeDrawn(theme, like, checkWidth, height, RGB(0, 0, 0));
  if (picture.empty() || check.empty()) return false;

  dc_.reset(::CreateCompatibleDC(like));
  picture_.reset(::CreateCompatibleBitmap(like, width_, height));
  if (!dc_ || !picture_) return false;
  ::SelectObject(dc_.get(), picture_.get());
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height, 1, 32, BI_RGB};
  ::SetDIBitsToDevice(dc_.get(), 0, 0, width_, height, 0, 0, 0, height, picture.data(), &info, DIB_RGB_COLORS);

  // The picture stretched to the check's width must be what the theme drew there.
  info.bmiHeader.biWidth = checkWidth;
  void* bits = nullptr;
  UniqueMemoryDc checkDc(::CreateCompatibleDC(like));
  UniqueBitmap checkBitmap(::CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!checkDc || !checkBitmap || !bits) return false;
  {
    const ScopedSelectObject selected(checkDc.get(), checkBitmap.get());
    stretchPicture(checkDc.get(), RECT{0, 0, checkWidth, height}, dc_.get(), width_, margins_);
    ::GdiFlush();
  }
  const auto* stretched = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < check.size(); ++i) {
    if ((stretched[i] & 0xFFFFFF) != (check[i] & 0xFFFFFF)) return false;
  }
  usable_ = true;
  return true;
}

bool HeaderItemDrawing::drawItem(HWND header, const NMCUSTOMDRAW& draw) {
  const RECT& item = draw.rc;
  const int width = item.right - item.left, height = item.bottom - item.top;
  if ((draw.uItemState & CDIS_SELECTED) || ::GetCapture() == header || height <= 0) return false;
  const HTHEME theme = ::GetWindowTheme(header);
  if (!theme || !pictureFor(theme, draw.hdc, height)) return false;
  if (width < margins_.cxLeftWidth + margins_.cxRightWidth + 1 || underTheCursor(header, item)) return false;

  wchar_t text[260] = L"";
  HDITEMW about{};
  about.mask = HDI_FORMAT | HDI_TEXT;
  about.pszText = text;
  about.cchTextMax = static_cast<int>(std::size(text));
  if (!::SendMessageW(header, HDM_GETITEMW, draw.dwItemSpec, reinterpret_cast<LPARAM>(&about))) return false;
  constexpr int kLeftToTheHeader = HDF_OWNERDRAW | HDF_BITMAP | HDF_IMAGE | HDF_SORTUP | HDF_SORTDOWN;
  if ((about.fmt & kLeftToTheHeader) || about.pszText == LPSTR_TEXTCALLBACKW) return false;
  if (std::wcslen(text) + 1 >= std::size(text)) return false;  // perhaps longer than read

  stretchPicture(draw.hdc, item, dc_.get(), width_, margins_);
  if (text[0] == L'\0') return true;
  // The text as the header places it: inside the theme's content area, with the header's margin
  // on either side of it, aligned as the item asks and cut short with an ellipsis.
  RECT content = item;
  ::GetThemeBackgroundContentRect(theme, draw.hdc, HP_HEADERITEM, HIS_NORMAL, &item, &content);
  RECT extent{};
  ::GetThemeTextExtent(theme, draw.hdc, HP_HEADERITEM, HIS_NORMAL, text, -1, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                       nullptr, &extent);
  const int margin = static_cast<int>(::SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0));
  const int contentWidth = content.right - content.left;
  int textWidth = extent.right - extent.left + 2 * margin;
  int left = content.left;
  if ((about.fmt & HDF_JUSTIFYMASK) == HDF_CENTER) left = content.left + contentWidth / 2 - textWidth / 2;
  else if ((about.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT) left = content.right - textWidth;
  left = std::max(left, static_cast<int>(content.left));
  if (left + textWidth > content.right) textWidth = content.right - left;
  RECT place{left + margin, content.top, left + textWidth - margin, content.bottom};
  const int oldMode = ::SetBkMode(draw.hdc, TRANSPARENT);
  ::DrawThemeText(theme, draw.hdc, HP_HEADERITEM, HIS_NORMAL, text, -1,
                  DT_LEFT | DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE, 0, &place);
  ::SetBkMode(draw.hdc, oldMode);
  return true;
}

}  // namespace orvane
