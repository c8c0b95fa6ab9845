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

// A copy in the screen's own format: pictures from the loader may be sections, which the system
// draws much more slowly.
UniqueBitmap screenCopy(HBITMAP picture) {
  const SIZE size = bitmapSize(picture);
  if (!picture || size.cx <= 0 || size.cy <= 0) return {};
  HDC screen = ::GetDC(nullptr);
  UniqueBitmap copy(::CreateCompatibleBitmap(screen, size.cx, size.cy));
  UniqueMemoryDc from(::CreateCompatibleDC(screen));
  UniqueMemoryDc to(::CreateCompatibleDC(screen));
  ::ReleaseDC(nullptr, screen);
  {
    SelectedBitmap a(from.get(), picture);
    SelectedBitmap b(to.get(), copy.get());
    ::BitBlt(to.get(), 0, 0, size.cx, size.cy, from.get(), 0, 0, SRCCOPY);
  }
  return copy;
}

void MaskedBitmap::fromImageList(HIMAGELIST list, int index) {
  int width = 0, height = 0;
  if (!list || !ImageList_GetIconSize(list, &width, &height) || width <= 0 || height <= 0) return;
  HDC screen = ::GetDC(nullptr);
  image_.reset(::CreateCompatibleBitmap(screen, width, height));
  mask_.reset(::CreateCompatibleBitmap(screen, width, height));
  UniqueMemoryDc dc(::CreateCompatibleDC(screen));
  ::ReleaseDC(nullptr, screen);
  RECT all{0, 0, width, height};
  {
    SelectedBitmap i(dc.get(), image_.get());
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ImageList_Draw(list, index, dc.get(), 0, 0, ILD_TRANSPARENT);
  }
  {
    SelectedBitmap m(dc.get(), mask_.get());
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(list, index, dc.get(), 0, 0, ILD_MASK);
  }
  size_ = {width, height};
  selectIntoDcs();
}

void MaskedBitmap::load(const char* skinFileName) {
  image_ = screenCopy(loadPicture(skinFilePath(skinFileName).c_str()).get());
  mask_ = screenCopy(loadPicture(skinFilePath(maskName(skinFileName).c_str()).c_str()).get());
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
  selectIntoDcs();
}

void MaskedBitmap::selectIntoDcs() {
  HDC screen = ::GetDC(nullptr);
  if (image_) {
    imageDc_.reset(::CreateCompatibleDC(screen));
    ::SelectObject(imageDc_.get(), image_.get());
  }
  if (mask_) {
    maskDc_.reset(::CreateCompatibleDC(screen));
    ::SelectObject(maskDc_.get(), mask_.get());
  }
  ::ReleaseDC(nullptr, screen);
}

void MaskedBitmap::draw(HDC dc, int x, int y, int width) const {
  if (!imageDc_) return;
  const int w = std::min<int>(width, size_.cx);
  if (w <= 0) return;
  if (maskDc_) {
    ::BitBlt(dc, x, y, w, size_.cy, maskDc_.get(), 0, 0, SRCAND);
    ::BitBlt(dc, x, y, w, size_.cy, imageDc_.get(), 0, 0, SRCPAINT);
  } else {
    ::BitBlt(dc, x, y, w, size_.cy, imageDc_.get(), 0, 0, SRCCOPY);
  }
}

int TrackListPainter::shellIconFor(const char* path) const {
  const std::string_view extension = extensionOf(fieldText(path, kPathChars));
  for (const auto& [known, icon] : iconOfExtension_) {
    if (equalsNoCase(extension, known)) return icon;
  }
  SHFILEINFOA info{};
  const std::string probe = "x" + std::string(extension);
  if (!::SHGetFileInfoA(probe.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
                        SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES))
    return -1;
  // A collection of odd names must not grow the table without end; those ask every time.
  constexpr std::size_t kRememberedExtensions = 64;
  if (iconOfExtension_.size() < kRememberedExtensions) iconOfExtension_.emplace_back(extension, info.iIcon);
  return info.iIcon;
}

HBRUSH TrackListPainter::brushFor(ColourValue colour) const {
  for (const auto& [known, brush] : brushes_) {
    if (known == colour) return static_cast<HBRUSH>(brush.get());
  }
  // Only a skin change brings new colours; the few old brushes can go then.
  if (brushes_.size() >= 8) brushes_.clear();
  brushes_.emplace_back(colour, UniqueGdiObject(::CreateSolidBrush(colour)));
  return static_cast<HBRUSH>(brushes_.back().second.get());
}

void TrackListPainter::loadBitmaps() {
  SHFILEINFOA info{};
  shellIcons_ = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoA("x.mp3", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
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
    const int icon = shellIconFor(r.path);
    if (!shellIcons_ || icon < 0) return;
    auto found = std::find_if(iconBitmaps_.begin(), iconBitmaps_.end(), [icon](const auto& e) { return e.first == icon; });
    if (found == iconBitmaps_.end()) {
      auto bitmap = std::make_unique<MaskedBitmap>();
      bitmap->fromImageList(shellIcons_, icon);
      iconBitmaps_.emplace_back(icon, std::move(bitmap));
      found = iconBitmaps_.end() - 1;
    }
    found->second->draw(dc, x, y);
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
  ::FillRect(dc, &item.rcItem, brushFor(selected ? colours[4] : colours[1]));

  RECT client{};
  ::GetClientRect(item.hwndItem, &client);
  const bool playing = !look.playingPath.empty() && equalsNoCase(fieldText(r.path), look.playingPath);
  HGDIOBJ oldFont = ::SelectObject(dc, look.font);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText = ::SetTextColor(dc, text);
  int textHeight = 0;
  auto measure = [dc, &textHeight](std::string_view s) {
    SIZE size{};
    ::GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
    textHeight = size.cy;
    return static_cast<int>(size.cx);
  };
  std::string shown;

  int left = item.rcItem.left;
  const int top = item.rcItem.top;
  const int right = std::min<int>(item.rcItem.right, client.right);
  for (int position = 0; position < look.columnCount; ++position) {
    const int column = look.columnIds[position];
    if (column < 0 || left > right) break;
    const int width = look.widths[position];
    const RECT cell{left, top, left + width, item.rcItem.bottom};
    left += width;
    if (cell.right < client.left) continue;
    // Nothing drawn in a cell may spill into its neighbour: bitmaps are cut at its right edge
    // and text is clipped to it.
    const int x = cell.left + 2, y = cell.top + 2;
    const int room = cell.right - x;
    if (column == kColumnState) {
      if (room > 0) drawStateIcon(dc, x, y - 1, r, playing);
    } else if (column == kColumnPreference) {
      preferenceOff_.draw(dc, x, y, room);
      const int filled = (r.preference + 1) * preference_.size().cx / 10;
      preference_.draw(dc, x, y, std::min(filled, room));
      const int pointerX = x + filled - prefPointer_.size().cx / 2;
      if (!look.locked && focused) prefPointer_.draw(dc, pointerX, y, cell.right - pointerX);
    } else if (column == kColumnVolumeBoost) {
      if (r.volumeBoost == kVolumeBoostAuto) {
        boostAuto_.draw(dc, x, y, room);
      } else {
        boostNoAuto_.draw(dc, x, y, room);
        boostBar_.draw(dc, cell.left + kBoostBarLeft, y, cell.right - cell.left - kBoostBarLeft);
        const int at = cell.left + kBoostPointerLeft + r.volumeBoost * boostBar_.size().cx / 1000 -
                       boostPointer_.size().cx / 2;
        if (at >= cell.left) boostPointer_.draw(dc, at, y, cell.right - at);
      }
    } else {
      const std::string value = column == kColumnDateAdded ? dateAddedText(r.dateAdded) : cellText(column, entry, &collection.genres());
      const RECT textArea{x, cell.top, cell.right - 2, cell.bottom};
      if (!value.empty()) {
        const FittedText fitted = fitTextTo(value, width - 4, measure);
        assignFittedText(shown, value, fitted);
        // Placed as a one-line, vertically centred DrawText places it, without its second measure.
        const int textX = columnInfo(column).rightAligned ? textArea.right - fitted.width : textArea.left;
        const int textY = textArea.top + (textArea.bottom - textArea.top - textHeight) / 2;
        ::ExtTextOutA(dc, textX, textY, ETO_CLIPPED, &textArea, shown.data(), static_cast<UINT>(shown.size()), nullptr);
      }
    }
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
