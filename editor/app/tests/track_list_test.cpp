// The track list's drawing under Wine: the texts the painter places itself land on the very
// pixels that a one-line DrawText in the same cell gives, fitted by widths summed from its
// characters or, with spacing between characters, measured by the font; and the header painted
// from its kept picture is the header's own drawing, also after a column changes.
#include "editor/app/track_list.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/app/portable/list_cells.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

// A 32-bit top-down DIB with a memory DC, read back after drawing.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    HDC screen = ::GetDC(nullptr);
    dc_.reset(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    bitmap_.reset(::CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
    old_ = ::SelectObject(dc_.get(), bitmap_.get());
  }
  ~Canvas() { ::SelectObject(dc_.get(), old_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return dc_.get(); }
  std::uint32_t pixel(int x, int y) const {
    ::GdiFlush();
    return bits_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF;
  }
  // Pixels inside the area that differ from the other canvas.
  int differences(const Canvas& other, const RECT& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += pixel(x, y) != other.pixel(x, y);
    return count;
  }
  int inkIn(const RECT& area, std::uint32_t background) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) count += pixel(x, y) != background;
    return count;
  }

 private:
  int width_, height_;
  UniqueMemoryDc dc_;
  UniqueBitmap bitmap_;
  std::uint32_t* bits_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

std::uint32_t asPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TrackRecord longRecord(const char* artist, const char* title, const char* path) {
  TrackRecord r{};
  copyBounded(r.artist, artist);
  copyBounded(r.title, title);
  copyBounded(r.album, "An album whose name is far too long for its narrow column");
  copyBounded(r.path, path);
  r.lengthMs = 3 * 60000 + 7000;
  r.trackNumber = 12;
  r.bitrateKbps = 1411;
  r.sampleRate = 44100;
  r.fileSize = 123456789;
  r.channels = 2;
  r.year = 1999;
  r.timesPlayed = 7;
  r.volumeBoost = 620;
  r.preference = 6;
  return r;
}

// A report list like the Editor's, with its columns at their default widths, in a window.
class TrackListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&init);
    window = ::CreateWindowExA(0, "STATIC", "Track list test", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 300, nullptr, nullptr,
                               nullptr, nullptr);
    list = ::CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED,
                             0, 0, 1200, 300, window, nullptr, nullptr, nullptr);
    ASSERT_TRUE(list);
    font.reset(::CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    ::SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    const ColumnLayout layout = defaultColumnLayout();
    for (int id = 0; id < kColumnCount; ++id) {
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      column.fmt = columnInfo(id).rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
      column.cx = layout.width[id];
      column.pszText = const_cast<char*>(columnInfo(id).header);
      ListView_InsertColumn(list, id, &column);
      ids.push_back(id);
      widths.push_back(layout.width[id]);
    }
    for (int i = 0; i < 10; ++i) colours.*kEditorColourRoles[i] = RGB(20 * i, 255 - 20 * i, 100 + 10 * i);
    collection.addRecord(longRecord("Someone With A Very Long Name Indeed", std::string(99, 'W').c_str(),
                                    "C:\\Music\\A folder\\Someone With A Very Long Name Indeed - WWWW.mp3"));
    collection.addRecord(longRecord("Short", "Tiny", "C:\\Lists\\mix.M3U"));
    ListView_SetItemCountEx(list, static_cast<int>(collection.size()), 0);
  }
  void TearDown() override { ::DestroyWindow(window); }

  RowLook look() const {
    return {&colours, {}, false, font.get(), ids.data(), widths.data(), static_cast<int>(ids.size())};
  }
  DRAWITEMSTRUCT rowItem(int row, UINT state, HDC dc, int width) const {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = dc;
    item.rcItem = {0, 0, width, kRowHeight};
    return item;
  }

  void expectTextCellsMatchDrawText(int row, UINT state, ColourValue EditorColours::*background,
                                    ColourValue EditorColours::*text, int& textCells, int& cutCells);
  // The same on the canvases given, which the caller may have set up.
  void expectTextCellsMatchDrawTextIn(Canvas& drawn, Canvas& reference, int row, UINT state,
                                      ColourValue EditorColours::*background, ColourValue EditorColours::*text,
                                      int* textCells = nullptr, int* cutCells = nullptr);

  static constexpr int kRowHeight = 17;
  static constexpr int kRowWidth = 1200;  // the Filename column runs past the list's right edge
  HWND window = nullptr;
  HWND list = nullptr;
  UniqueFont font;
  std::vector<int> ids, widths;
  EditorColours colours{};
  TrackCollection collection;
  TrackListPainter painter;
};

using Role = ColourValue EditorColours::*;

// Each text cell of a row the painter drew against the same text fitted by the font's own
// measure and placed by DrawText; counts the text cells and the cut ones.
void TrackListTest::expectTextCellsMatchDrawText(int row, UINT state, Role background, Role text, int& textCells,
                                                 int& cutCells) {
  Canvas drawn(kRowWidth, kRowHeight), reference(kRowWidth, kRowHeight);
  expectTextCellsMatchDrawTextIn(drawn, reference, row, state, background, text, &textCells, &cutCells);
}

void TrackListTest::expectTextCellsMatchDrawTextIn(Canvas& drawn, Canvas& reference, int row, UINT state,
                                                   Role background, Role text, int* textCells, int* cutCells) {
  const int rowWidth = kRowWidth;
  int texts = 0, cuts = 0;
  const DRAWITEMSTRUCT item = rowItem(row, state, drawn.dc(), rowWidth);
  painter.drawRow(item, collection, look());

  // The reference: the same background, then each text as DrawText places it.
  UniqueGdiObject brush(::CreateSolidBrush(colours.*background));
  const RECT all{0, 0, rowWidth, kRowHeight};
  ::FillRect(reference.dc(), &all, static_cast<HBRUSH>(brush.get()));
  HGDIOBJ oldFont = ::SelectObject(reference.dc(), font.get());
  ::SetBkMode(reference.dc(), TRANSPARENT);
  ::SetTextColor(reference.dc(), colours.*text);
  auto measure = [&](std::string_view s) {
    SIZE size{};
    ::GetTextExtentPoint32A(reference.dc(), s.data(), static_cast<int>(s.size()), &size);
    return static_cast<int>(size.cx);
  };
  int left = 0;
  const TrackEntry& entry = *collection.entries()[static_cast<std::size_t>(row)];
  for (int id : ids) {
    const int width = widths[static_cast<std::size_t>(id)];
    const RECT cell{left, 0, left + width, kRowHeight};
    left += width;
    if (cell.left >= rowWidth) break;
    const std::string value = id == kColumnDateAdded ? std::string() : cellText(id, entry, nullptr);
    if (value.empty()) continue;
    const std::string shown = fitText(value, width - 4, measure);
    RECT area{cell.left + 2, cell.top, cell.right - 2, cell.bottom};
    ::DrawTextA(reference.dc(), shown.c_str(), static_cast<int>(shown.size()), &area,
                (columnInfo(id).rightAligned ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    const RECT compared{cell.left, cell.top, std::min<LONG>(cell.right, rowWidth), cell.bottom};
    EXPECT_EQ(drawn.differences(reference, compared), 0)
        << "column " << id << " of row " << row << " state " << state << ": \"" << shown << "\"";
    EXPECT_GT(drawn.inkIn(compared, asPixel(colours.*background)), 0) << "column " << id;
    ++texts;
    cuts += shown != value;
  }
  ::SelectObject(reference.dc(), oldFont);
  EXPECT_GE(texts, 8);
  if (textCells) *textCells = texts;
  if (cutCells) *cutCells = cuts;
}

TEST_F(TrackListTest, TextCellsMatchAOneLineDrawTextAtTheSamePlace) {
  struct Case { int row; UINT state; Role background; Role text; } cases[] = {
      {0, 0, &EditorColours::listBackground, &EditorColours::listText},
      {0, ODS_SELECTED, &EditorColours::selectedBackground, &EditorColours::selectedText},
      {1, 0, &EditorColours::listBackground, &EditorColours::playlistText},
      {1, ODS_SELECTED, &EditorColours::selectedBackground, &EditorColours::selectedText}};
  for (const auto& c : cases) {
    int textCells = 0, cutCells = 0;
    expectTextCellsMatchDrawText(c.row, c.state, c.background, c.text, textCells, cutCells);
    if (c.row == 0) {
      EXPECT_GE(cutCells, 3) << "the long texts end in dots";
    }
  }
}

TEST_F(TrackListTest, EveryCharacterIsFittedAndPlacedAsTheFontMeasuresIt) {
  // Every character from the space up, in the artist, track, album and file name cells, some
  // cut and some whole; each cell starts and ends with characters that reach out of their box.
  const std::size_t first = collection.size();
  for (int from = 32; from < 256; from += 28) {
    std::string text = "_";
    for (int c = from; c < from + 28 && c < 256; ++c) text += static_cast<char>(c);
    text += "#";
    TrackRecord r = longRecord(text.substr(0, 12).c_str(), text.c_str(), ("C:\\" + text + ".mp3").c_str());
    copyBounded(r.album, text.substr(text.size() / 2).c_str());
    collection.addRecord(r);
  }
  ListView_SetItemCountEx(list, static_cast<int>(collection.size()), 0);
  int cut = 0;
  for (std::size_t row = first; row < collection.size(); ++row) {
    int textCells = 0, cutCells = 0;
    expectTextCellsMatchDrawText(static_cast<int>(row), 0, &EditorColours::listBackground, &EditorColours::listText,
                                 textCells, cutCells);
    cut += cutCells;
  }
  EXPECT_GT(cut, 0) << "some texts are cut";
}

TEST_F(TrackListTest, TheSummedCharacterWidthsAreTheFontsOwnWidths) {
  Canvas canvas(100, kRowHeight);
  HGDIOBJ oldFont = ::SelectObject(canvas.dc(), font.get());
  const CharWidths& widths = painter.charWidthsOf(canvas.dc());
  ASSERT_TRUE(widths.known);
  std::vector<std::string> texts = {"W", "iiii", "Someone With A Very Long Name Indeed", "1999", "3:07", "1411",
                                    "117.7 MB", "C:\\Music\\A folder\\x.mp3", "_j...", "f.#"};
  // Each character beside each of a few others, kerning pairs among them.
  for (int c = 32; c < 256; ++c) {
    for (const char other : {'A', 'V', 'T', 'o', '.', 'f', '_'}) {
      texts.push_back(std::string{static_cast<char>(c), other});
      texts.push_back(std::string{other, static_cast<char>(c)});
    }
  }
  for (const std::string& text : texts) {
    SIZE size{};
    ::GetTextExtentPoint32A(canvas.dc(), text.data(), static_cast<int>(text.size()), &size);
    EXPECT_EQ(summedWidth(widths, text), size.cx) << "\"" << text << "\"";
    EXPECT_EQ(widths.height, size.cy);
  }
  ::SelectObject(canvas.dc(), oldFont);
}

TEST_F(TrackListTest, SpacingBetweenCharactersIsMeasuredByTheFont) {
  // With extra spacing the sums would be too narrow: the font measures each text instead, so
  // the cuts and the right-aligned places still match DrawText's.
  class ExtraSpacing {
   public:
    explicit ExtraSpacing(HDC dc) : dc_(dc), old_(::SetTextCharacterExtra(dc, 2)) {}
    ~ExtraSpacing() { ::SetTextCharacterExtra(dc_, old_); }
   private:
    HDC dc_;
    int old_;
  };
  // The widths are first found on a DC without spacing.
  int textCells = 0, cutCells = 0;
  expectTextCellsMatchDrawText(0, 0, &EditorColours::listBackground, &EditorColours::listText, textCells, cutCells);
  Canvas drawn(kRowWidth, kRowHeight), reference(kRowWidth, kRowHeight);
  {
    const ScopedSelectObject listFont(drawn.dc(), font.get());
    ASSERT_TRUE(painter.charWidthsOf(drawn.dc()).known);
  }
  const ExtraSpacing a(drawn.dc()), b(reference.dc());
  expectTextCellsMatchDrawTextIn(drawn, reference, 0, 0, &EditorColours::listBackground, &EditorColours::listText);
}

TEST_F(TrackListTest, AFocusedRowIsFramedAndItsTextStaysInItsCells) {
  const int rowWidth = 1200;
  Canvas plain(rowWidth, kRowHeight), focused(rowWidth, kRowHeight);
  painter.drawRow(rowItem(0, 0, plain.dc(), rowWidth), collection, look());
  painter.drawRow(rowItem(0, ODS_FOCUS, focused.dc(), rowWidth), collection, look());
  // The frame is a dotted line on the outermost pixels; inside it the row is the same.
  EXPECT_EQ(focused.differences(plain, RECT{1, 1, rowWidth - 1, kRowHeight - 1}), 0);
  EXPECT_GT(focused.differences(plain, RECT{0, 0, rowWidth, 1}), 100);
  // The Track column (163..417) is cut with dots: nothing of it reaches its last two pixels or the
  // Genre cell (417..517), which is empty without a genre table.
  EXPECT_GT(plain.inkIn(RECT{163, 0, 415, kRowHeight}, asPixel(colours.listBackground)), 50);
  EXPECT_EQ(plain.inkIn(RECT{415, 0, 517, kRowHeight}, asPixel(colours.listBackground)), 0);
}

}  // namespace
}  // namespace orvane
