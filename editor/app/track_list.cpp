#include "editor/app/track_list.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "editor/app/portable/list_cells.h"
#include "foundation/portable/text.h"
#include "skin/skin_picture.h"

namespace orvane {
namespace {

class SelectedBitmap {
 public:
  SelectedBitmap(HDC dc, HBITMAP bitmap) : dc_(dc), old_(::SelectObject(dc, bitmap)) {}
  ~SelectedBitmap() { ::SelectObject(dc_, old_); }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
 private:
  HDC dc_;
  HGDIOBJ old_;
};

std::string maskName(const char* fileName) {
  std::string name(fileName);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + "-mask";
  return name.substr(0, dot) + "-mask" + name.substr(dot);
}

void fill(HDC dc, const RECT& area, ColourValue colour) {
  UniqueGdiObject brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
}

bool isPlaylistPath(std::string_view path) {
  const std::string_view ext = extensionOf(path);
  return equalsNoCase(ext, ".m3u") || equalsNoCase(ext, ".pls");
}

}  // namespace

EditorColours readEditorColours() {
  const std::vector<ColourValue> c = readColours(skinFilePath("Editor\\Colors.txt").c_str(), 12, 0);
  EditorColours colours{};
  for (int i = 0; i < 10; ++i) colours.role[i] = c[static_cast<std::size_t>(i)];
  colours.gradientStart = c[10];
  colours.gradientEnd = c[11];
  return colours;
}

void MaskedBitmap::load(const char* skinFileName) {
  image_ = loadPicture(skinFilePath(skinFileName).c_str());
  mask_ = loadPicture(skinFilePath(maskName(skinFileName).c_str()).c_str());
  size_ = bitmapSize(image_.get());
  if (mask_ && image_) {
    // Black out the image where the mask lets the background through, so an OR puts it in place.
    HDC screen = ::GetDC(nullptr);
    UniqueMemoryDc imageDc(::CreateCompatibleDC(screen));
    UniqueMemoryDc maskDc(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    SelectedBitmap a(imageDc.get(), image_.get());
    SelectedBitmap b(maskDc.get(), mask_.get());
    ::BitBlt(imageDc.get(), 0, 0, size_.cx, size_.cy, maskDc.get(), 0, 0, 0x00220326);  // DSna
  }
}

void MaskedBitmap::draw(HDC dc, int x, int y, int width) const {
  if (!image_) return;
  const int w = width < 0 ? size_.cx : std::min<int>(width, size_.cx);
  if (w <= 0) return;
  UniqueMemoryDc source(::CreateCompatibleDC(dc));
  if (mask_) {
    {
      SelectedBitmap m(source.get(), mask_.get());
      ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCAND);
    }
    SelectedBitmap i(source.get(), image_.get());
    ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCPAINT);
  } else {
    SelectedBitmap i(source.get(), image_.get());
    ::BitBlt(dc, x, y, w, size_.cy, source.get(), 0, 0, SRCCOPY);
  }
}

void TrackListPainter::loadBitmaps() {
  newTrack_.load("Editor\\NEW.bmp");
  missing_.load("Editor\\FileMissing.bmp");
  excluded_.load("Editor\\FileExcluded.bmp");
  for (int i = 0; i < 4; ++i) special_[i].load(("Editor\\SpecialState" + std::to_string(i + 1) + ".bmp").c_str());
  preference_.load("Editor\\Preferrence.bmp");
  preferenceOff_.load("Editor\\PreferrenceOff.bmp");
  prefPointer_.load("Editor\\PrefPointer.bmp");
  boostAuto_.load("Editor\\VolBoostAuto.bmp");
  boostNoAuto_.load("Editor\\VolBoostNoAuto.bmp");
  boostBar_.load("Editor\\VolBoostBar.bmp");
  boostPointer_.load("Editor\\VolBoostPointer.bmp");
  playing_.load("Editor\\PlayCntrlPlaying.bmp");
}

void TrackListPainter::drawStateIcon(HDC dc, int x, int y, const TrackRecord& r, bool playing) const {
  if (playing) {
    playing_.draw(dc, x + 2, y);
  } else if (r.flags & TRACK_MISSING) {
    missing_.draw(dc, x, y);
  } else if (r.flags & TRACK_INACTIVE) {
    excluded_.draw(dc, x, y);
  } else if (r.flags & TRACK_SPECIAL_MASK) {
    const int n = (r.flags & TRACK_SPECIAL1) ? 0 : (r.flags & TRACK_SPECIAL2) ? 1 : (r.flags & TRACK_SPECIAL3) ? 2 : 3;
    special_[n].draw(dc, x, y);
  } else if (r.flags & TRACK_NEW) {
    newTrack_.draw(dc, x, y + 2);
  } else {
    // The shell's icon for the file's type; the file itself is not touched.
    SHFILEINFOA info{};
    const HIMAGELIST icons = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoA(
        r.path, FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
    if (icons) ImageList_Draw(icons, info.iIcon, dc, x, y, ILD_TRANSPARENT);
  }
}

void TrackListPainter::drawRow(const DRAWITEMSTRUCT& item, const TrackCollection& collection, const RowLook& look) const {
  if (item.itemID >= collection.size()) return;
  const std::size_t row = item.itemID;
  const TrackEntry& entry = *collection.entries()[row];
  const TrackRecord& r = entry.record;
  const EditorColours& colours = *look.colours;
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;

  ColourValue text = colours[2];
  if (selected) {
    text = colours[5];
  } else if (r.flags & TRACK_INACTIVE) {
    text = colours[10];
  } else if (isPlaylistPath(fieldText(r.path))) {
    text = colours[9];
  }
  fill(dc, item.rcItem, selected ? colours[4] : colours[1]);

  RECT client{};
  ::GetClientRect(item.hwndItem, &client);
  const bool playing = !look.playingPath.empty() && equalsNoCase(fieldText(r.path), look.playingPath);
  HGDIOBJ oldFont = ::SelectObject(dc, look.font);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText = ::SetTextColor(dc, text);
  auto measure = [dc](std::string_view s) {
    SIZE size{};
    ::GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
    return static_cast<int>(size.cx);
  };

  int left = item.rcItem.left;
  const int top = item.rcItem.top;
  for (int position = 0; position < look.columnCount; ++position) {
    const int column = look.columnIds[position];
    if (column < 0 || left > item.rcItem.right) break;
    const int width = look.widths[position];
    const RECT cell{left, top, left + width, item.rcItem.bottom};
    left += width;
    if (cell.right < client.left) continue;
    // Nothing drawn in a cell may spill into its neighbour.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
    const int x = cell.left + 2, y = cell.top + 2;
    if (column == kColumnState) {
      drawStateIcon(dc, x, y - 1, r, playing);
    } else if (column == kColumnPreference) {
      preferenceOff_.draw(dc, x, y);
      const int filled = (r.preference + 1) * preference_.size().cx / 10;
      preference_.draw(dc, x, y, filled);
      if (!look.locked && focused) prefPointer_.draw(dc, x + filled - prefPointer_.size().cx / 2, y);
    } else if (column == kColumnVolumeBoost) {
      if (r.volumeBoost == kVolumeBoostAuto) {
        boostAuto_.draw(dc, cell.left + 2, y);
      } else {
        boostNoAuto_.draw(dc, cell.left + 2, y);
        boostBar_.draw(dc, cell.left + kBoostBarLeft, y);
        const int at = cell.left + kBoostPointerLeft + r.volumeBoost * boostBar_.size().cx / 1000;
        boostPointer_.draw(dc, at - boostPointer_.size().cx / 2, y);
      }
    } else {
      const std::string value = column == kColumnDateAdded ? dateAddedText(r.dateAdded) : cellText(column, entry, &collection.genres());
      if (!value.empty()) {
        const std::string shown = fitText(value, width - 4, measure);
        RECT textArea{x, cell.top, cell.right - 2, cell.bottom};
        const UINT align = columnInfo(column).rightAligned ? DT_RIGHT : DT_LEFT;
        ::DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &textArea,
                    align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      }
    }
    ::RestoreDC(dc, saved);
  }
  ::SetTextColor(dc, oldText);
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
  if (focused) ::DrawFocusRect(dc, &item.rcItem);
}

std::string dateAddedText(std::uint64_t fileTime) {
  if (fileTime == 0) return {};
  FILETIME ft{static_cast<DWORD>(fileTime & 0xFFFFFFFF), static_cast<DWORD>(fileTime >> 32)};
  SYSTEMTIME st{};
  if (!::FileTimeToSystemTime(&ft, &st)) return {};
  char text[128];
  if (::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, &st, nullptr, text, sizeof(text)) == 0) return {};
  return text;
}

}  // namespace orvane
