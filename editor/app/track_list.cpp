#include "editor/app/track_list.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "editor/app/portable/list_cells.h"
#include "editor/tags/track_details.h"
#include "foundation/portable/text.h"
#include "playlist/portable/playlist_paths.h"
#include "skin/portable/colour_roles.h"
#include "skin/skin_picture.h"

namespace orvane {

namespace {

EditorColours systemEditorColours() {
  const auto system = [](int index) { return static_cast<ColourValue>(::GetSysColor(index)); };
  return EditorColours{.listBackground = system(COLOR_WINDOW),
                       .listText = system(COLOR_WINDOWTEXT),
                       .panelText = system(COLOR_WINDOWTEXT),
                       .selectedBackground = system(COLOR_HIGHLIGHT),
                       .selectedText = system(COLOR_HIGHLIGHTTEXT),
                       .panelHighlight = system(COLOR_HIGHLIGHT),
                       .statusShadow = system(COLOR_BTNHIGHLIGHT),
                       .statusFace = system(COLOR_BTNTEXT),
                       .playlistText = system(COLOR_HOTLIGHT),
                       .inactiveText = system(COLOR_GRAYTEXT),
                       .gradientStart = system(COLOR_BTNFACE),
                       .gradientEnd = system(COLOR_BTNFACE)};
}

}  // namespace

EditorColours readEditorColours() {
  constexpr std::size_t kCount = std::size(kEditorColourRoles);
  bool found = false;
  const std::vector<ColourValue> c = readColours(skinFilePath("Editor\\Colors.txt").c_str(), kCount, 0, &found);
  // Without a skin every colour would be 0, black text on a black band and list.
  if (!found) return systemEditorColours();
  return coloursByRole(c, kEditorColourRoles);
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

int summedWidth(const CharWidths& widths, std::string_view text) {
  int width = 0;
  for (const char c : text) width += widths.width[static_cast<unsigned char>(c)];
  return width;
}

const CharWidths& TrackListPainter::charWidthsOf(HDC dc) const {
  CharWidths& c = charWidths_;
  LOGFONTA font{};
  if (::GetObjectA(::GetCurrentObject(dc, OBJ_FONT), sizeof(font), &font) != sizeof(font)) {
    c = CharWidths{};
    return c;
  }
  if (std::memcmp(&font, &c.font, sizeof(font)) != 0) {
    c = CharWidths{};
    c.font = font;
    // Every character once, against the font's width of all of them in one text: equal only when
    // nothing is added between characters.
    char all[224];
    for (int i = 0; i < 224; ++i) all[i] = static_cast<char>(32 + i);
    SIZE whole{};
    CPINFO codePage{};
    c.known = ::GetTextCharset(dc) == ANSI_CHARSET && ::GetCPInfo(CP_ACP, &codePage) && codePage.MaxCharSize == 1 &&
              ::GetCharWidth32A(dc, 0, 255, c.width) &&
              ::GetTextExtentPoint32A(dc, all, 224, &whole);
    int sum = 0;
    for (int i = 32; i < 256; ++i) sum += c.width[i];
    c.known = c.known && sum == whole.cx;
    c.height = whole.cy;
  }
  return c;
}

void TrackListPainter::loadShellIcons() {
  SHFILEINFOA info{};
  shellIcons_ = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoA("x.mp3", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
}

void TrackListPainter::loadBitmaps() {
  newTrack_.load("Editor\\NEW.bmp");
  missing_.load("Editor\\FileMissing.bmp");
  excluded_.load("Editor\\FileExcluded.bmp");
  for (int i = 0; i < 4; ++i) special_[i].load(("Editor\\SpecialState" + std::to_string(i + 1) + ".bmp").c_str());
  bars_.load();
  playing_.load("Editor\\PlayCntrlPlaying.bmp");
}

void TrackListPainter::drawStateIcon(HDC dc, int x, int y, const TrackRecord& r, bool playing, int room) const {
  if (playing) {
    playing_.draw(dc, x + 2, y, room - 2);
  } else if (r.flags & TRACK_MISSING) {
    missing_.draw(dc, x, y, room);
  } else if (r.flags & TRACK_INACTIVE) {
    excluded_.draw(dc, x, y, room);
  } else if (r.flags & TRACK_SPECIAL_MASK) {
    const int n = (r.flags & TRACK_SPECIAL1) ? 0 : (r.flags & TRACK_SPECIAL2) ? 1 : (r.flags & TRACK_SPECIAL3) ? 2 : 3;
    special_[n].draw(dc, x, y, room);
  } else if (r.flags & TRACK_NEW) {
    newTrack_.draw(dc, x, y + 2, room);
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
    found->second->draw(dc, x, y, room);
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

  ColourValue text = colours.listText;
  if (selected) {
    text = colours.selectedText;
  } else if (r.flags & TRACK_INACTIVE) {
    text = colours.inactiveText;
  } else if (isPlaylistPath(fieldText(r.path))) {
    text = colours.playlistText;
  }
  ::FillRect(dc, &item.rcItem, brushFor(selected ? colours.selectedBackground : colours.listBackground));

  RECT client{};
  ::GetClientRect(item.hwndItem, &client);
  const bool playing = !look.playingPath.empty() && equalsNoCase(fieldText(r.path), look.playingPath);
  // Kept when the caller has it selected already, as the list's page paint does for every row.
  const bool ownFont = ::GetCurrentObject(dc, OBJ_FONT) != look.font;
  HGDIOBJ oldFont = ownFont ? ::SelectObject(dc, look.font) : nullptr;
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldText = ::SetTextColor(dc, text);
  int textHeight = 0;
  const CharWidths& charWidths = charWidthsOf(dc);
  const bool summed = charWidths.known && ::GetTextCharacterExtra(dc) == 0;
  auto measure = [dc, &textHeight, &charWidths, summed](std::string_view s) {
    if (summed) {
      textHeight = charWidths.height;
      return summedWidth(charWidths, s);
    }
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
      if (room > 0) drawStateIcon(dc, x, y - 1, r, playing, room);
    } else if (column == kColumnPreference) {
      bars_.drawPreference(dc, cell, r.preference, !look.locked && focused);
    } else if (column == kColumnVolumeBoost) {
      bars_.drawBoost(dc, cell, r.volumeBoost);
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
  if (ownFont) ::SelectObject(dc, oldFont);
  if (focused) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace orvane
