// What the Editor's track list shows on the screen, read back from its window, against what the
// list view itself draws for the same rows when asked to print them (each row from the Editor's
// own WM_DRAWITEM, the background from its own erase): the two must be the same pixels, for
// every state icon, the stars and boost bars, the playing row, selected and focused rows, the
// area below the last row, a list scrolled sideways, a far page reached by a search and a page
// of which only a part was uncovered.
#include "editor/app/track_list_view.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/editor_dialog.h"
#include "foundation/portable/text.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "suite/player_link.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

// The list's client area as 32-bit pixels.
class ListPicture {
 public:
  // What the window shows now.
  static ListPicture ofScreen(HWND list) {
    ListPicture picture(list);
    const ScopedWindowDc screen(list);
    ::BitBlt(picture.dc_.get(), 0, 0, picture.width_, picture.height_, screen.get(), 0, 0, SRCCOPY);
    return picture;
  }
  // What the list view draws itself, when printed.
  static ListPicture printedBy(HWND list) {
    ListPicture picture(list);
    ::SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.dc_.get()), PRF_CLIENT | PRF_ERASEBKGND);
    return picture;
  }

  std::uint32_t pixel(int x, int y) const {
    ::GdiFlush();
    return bits_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF;
  }
  // Pixels below the top that differ from the other picture; the first one found in where.
  int differencesBelow(int top, const ListPicture& other, POINT& where) const {
    int count = 0;
    for (int y = top; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (pixel(x, y) != other.pixel(x, y) && count++ == 0) where = {x, y};
    return count;
  }
  int coloursBelow(int top) const {
    std::vector<std::uint32_t> seen;
    for (int y = top; y < height_; y += 3)
      for (int x = 0; x < width_; x += 3)
        if (std::find(seen.begin(), seen.end(), pixel(x, y)) == seen.end()) seen.push_back(pixel(x, y));
    return static_cast<int>(seen.size());
  }

 private:
  explicit ListPicture(HWND list) {
    RECT client{};
    ::GetClientRect(list, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    const ScopedWindowDc screen;
    dc_.reset(::CreateCompatibleDC(screen.get()));
    bitmap_.reset(::CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0));
    ::SelectObject(dc_.get(), bitmap_.get());
  }

  int width_ = 0, height_ = 0;
  UniqueBitmap bitmap_;
  UniqueMemoryDc dc_;  // after the picture, so it goes first
  std::uint32_t* bits_ = nullptr;
};

TrackRecord track(int i) {
  TrackRecord r{};
  copyBounded(r.artist, "Artist " + std::to_string(i));
  copyBounded(r.title, "A title long enough to be cut short in its column, number " + std::to_string(i));
  copyBounded(r.album, "Album " + std::to_string(i / 10));
  // Every seventh row is a playlist, drawn in its own colour.
  const char* extension = i % 7 == 6 ? ".m3u" : i % 2 ? ".ogg" : ".mp3";
  copyBounded(r.path, "C:\\Music\\Artist " + std::to_string(i) + "\\Track " + std::to_string(i) + extension);
  constexpr std::uint32_t kStates[] = {0, TRACK_NEW, TRACK_MISSING, TRACK_INACTIVE, TRACK_SPECIAL1,
                                       TRACK_SPECIAL2, TRACK_SPECIAL3, TRACK_SPECIAL4};
  r.flags = kStates[i % 8];
  r.preference = static_cast<std::uint8_t>(i % 10);
  constexpr std::int16_t kBoosts[] = {kVolumeBoostAuto, 0, 250, 500, 999};
  r.volumeBoost = kBoosts[i % 5];
  r.lengthMs = 60000 + i * 1000;
  r.trackNumber = static_cast<std::uint8_t>(i % 20);
  r.year = 1990 + i % 30;
  r.bitrateKbps = 128 + i;
  return r;
}

class TrackListViewPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::skinnedInstallReady());
    ASSERT_TRUE(openCommonSet());
    CommonSet& link = commonSet();
    const TrackRecord empty{};
    link.OvTrackShouldPlay.set(&empty);
    link.OvAMPLiveUpdate.set(&noUpdate);
    paths::PathBuffer path;
    paths::collectionFile(path);
    collectionPath = path;
  }
  void TearDown() override {
    if (dialog) dialog->destroyWindow();
    dialog.reset();
    const TrackRecord empty{};
    commonSet().OvTrackPlaying.set(&empty);
  }

  // The Editor over count tracks, row playing the one playing (-1: none).
  void open(int count, int playing) {
    std::vector<TrackRecord> records;
    for (int i = 0; i < count; ++i) records.push_back(track(i));
    ASSERT_TRUE(testing::writeFileBytes(collectionPath, records.data(), records.size() * sizeof(TrackRecord)));
    const TrackRecord none{};
    commonSet().OvTrackPlaying.set(playing >= 0 ? &records[static_cast<std::size_t>(playing)] : &none);
    dialog = std::make_unique<EditorDialog>(EditorDialog::Options{});
    ASSERT_TRUE(dialog->open(::GetModuleHandleA(nullptr)));
    list = dialog->trackList();
    ::SetCursorPos(1590, 1190);
    settle();
  }
  void settle() {
    testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    ::UpdateWindow(list);
  }
  int headerBottom() const {
    RECT header{};
    ::GetWindowRect(ListView_GetHeader(list), &header);
    ::MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&header), 2);
    return header.bottom;
  }
  void select(std::initializer_list<int> rows, int focused) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (int row : rows) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, focused, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  // The whole list repainted on the screen, as a sort or an edit asks for it.
  void repaintRows() {
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
  }
  void expectScreenAsPrinted(const char* what) {
    const ListPicture screen = ListPicture::ofScreen(list);
    const ListPicture printed = ListPicture::printedBy(list);
    POINT where{};
    EXPECT_EQ(screen.differencesBelow(headerBottom(), printed, where), 0)
        << what << ": the first at " << where.x << "," << where.y;
    // Not two empty pictures: rows of text, icons and bars in several colours.
    EXPECT_GT(printed.coloursBelow(headerBottom()), 8) << what;
  }

  const testing::TempFolder& install = testing::skinnedInstall();
  testing::CleanSettings settings{install.path()};
  const AmpLiveUpdate noUpdate{};
  std::string collectionPath;
  std::unique_ptr<EditorDialog> dialog;
  HWND list = nullptr;
};

TEST_F(TrackListViewPaintTest, APageOnTheScreenIsWhatTheListDrawsItself) {
  open(400, 4);
  ASSERT_GT(ListView_GetCountPerPage(list), 8);
  ::SetFocus(list);
  select({2, 3, 5}, 3);
  settle();
  repaintRows();
  expectScreenAsPrinted("the first page, three rows selected, the focused one framed, row 4 playing");
  select({2, 5}, 4);
  settle();
  expectScreenAsPrinted("the focus on the playing row, which is not selected");

  ::SetFocus(dialog->searchBox());
  settle();
  repaintRows();
  expectScreenAsPrinted("the list without the focus: no frame");

  ::SetFocus(list);
  ListView_Scroll(list, 150, 0);
  settle();
  expectScreenAsPrinted("scrolled sideways by 150 pixels");
  ListView_Scroll(list, -150, 0);

  // A small part of one row repainted alone, as a tip or a dragged window leaves it.
  RECT row{};
  ListView_GetItemRect(list, 3, &row, LVIR_BOUNDS);
  const RECT part{row.left + 30, row.top + 3, row.left + 260, row.bottom - 4};
  ::InvalidateRect(list, &part, TRUE);
  ::UpdateWindow(list);
  expectScreenAsPrinted("part of the focused row repainted");
}

TEST_F(TrackListViewPaintTest, AFarPageFoundByTheSearchIsPaintedAsTheListDrawsIt) {
  open(2000, 1507);
  ::SetFocus(list);
  select({0}, 0);
  settle();
  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  ASSERT_NE(edit, nullptr);
  for (char c : std::string("Artist 1503")) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  ::UpdateWindow(list);
  ASSERT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1503);
  EXPECT_FALSE(::GetUpdateRect(list, nullptr, FALSE)) << "nothing left to paint";
  ::SetFocus(list);
  settle();
  expectScreenAsPrinted("the page of row 1503, the playing row 1507 on it");
}

// The list's vertical scroll bar as the screen shows it, one pixel after another.
std::vector<std::uint32_t> scrollBarOnScreen(HWND list) {
  SCROLLBARINFO bar{sizeof(bar)};
  RECT window{};
  if (!::GetScrollBarInfo(list, OBJID_VSCROLL, &bar) || !::GetWindowRect(list, &window)) return {};
  ::OffsetRect(&bar.rcScrollBar, -window.left, -window.top);
  const int width = bar.rcScrollBar.right - bar.rcScrollBar.left, height = bar.rcScrollBar.bottom - bar.rcScrollBar.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = ::GetWindowDC(list);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(::GetPixel(screen, bar.rcScrollBar.left + x, bar.rcScrollBar.top + y));
  ::ReleaseDC(list, screen);
  return pixels;
}

// Under Wine the scroll bar costs more to draw than the page: a far page found by the search is
// painted first, and its scroll bar is drawn from the message loop straight afterwards, as the
// list would draw it.
TEST_F(TrackListViewPaintTest, AFarPageFoundByTheSearchIsPaintedBeforeItsScrollBarWhichFollowsAtOnce) {
  open(2000, -1);
  ::SetFocus(list);
  select({0}, 0);
  settle();
  const std::vector<std::uint32_t> atTheTop = scrollBarOnScreen(list);
  ASSERT_FALSE(atTheTop.empty());
  HWND edit = ::GetWindow(dialog->searchBox(), GW_CHILD);
  ASSERT_NE(edit, nullptr);
  const auto type = [&](const std::string& text) {
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    for (char c : text) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  };

  // Rows on the page scroll nothing: every prefix of "Artist 5" lands on row 0 or row 5.
  type("Artist 5");
  settle();
  EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 5);
  EXPECT_EQ(ListView_GetTopIndex(list), 0);
  EXPECT_TRUE(scrollBarOnScreen(list) == atTheTop);

  type("Artist 1503");
  ::UpdateWindow(list);
  ASSERT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 1503);
  EXPECT_TRUE(scrollBarOnScreen(list) == atTheTop) << "the page comes first";
  testing::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
  const std::vector<std::uint32_t> followed = scrollBarOnScreen(list);
  EXPECT_TRUE(followed != atTheTop) << "the thumb has moved down";
  ::RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
  EXPECT_TRUE(followed == scrollBarOnScreen(list)) << "as the list draws it";
  ::SetFocus(list);
  settle();
  expectScreenAsPrinted("the page of row 1503");
}

// The header's items the list answered to draw themselves from the header item picture.
int headerItemsFromThePicture = 0;
LRESULT CALLBACK countHeaderItemsFromThePicture(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR) {
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_CUSTOMDRAW &&
      reinterpret_cast<NMCUSTOMDRAW*>(lParam)->dwDrawStage == CDDS_ITEMPREPAINT && result == CDRF_SKIPDEFAULT)
    ++headerItemsFromThePicture;
  return result;
}

// Every item of the track list's header at rest is drawn from the picture, the sorted column's
// too: the mark the list adds on top of it is no part of the item.
TEST_F(TrackListViewPaintTest, TheHeadersItemsAtRestAreDrawnFromThePictureTheSortedOneToo) {
  open(50, -1);
  HWND header = ListView_GetHeader(list);
  if (!::GetWindowTheme(header)) GTEST_SKIP() << "no theme on the header";
  RECT client{};
  ::GetClientRect(header, &client);
  int shown = 0;
  for (int i = 0; i < Header_GetItemCount(header); ++i) {
    RECT item{};
    Header_GetItemRect(header, i, &item);
    if (item.left <= client.right && item.right - item.left >= 10) ++shown;
  }
  ASSERT_GT(shown, 5);
  ASSERT_TRUE(::SetWindowSubclass(list, countHeaderItemsFromThePicture, 1, 0));
  headerItemsFromThePicture = 0;
  ::RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ::RemoveWindowSubclass(list, countHeaderItemsFromThePicture, 1);
  EXPECT_EQ(headerItemsFromThePicture, shown);
}

TEST_F(TrackListViewPaintTest, FewRowsLeaveTheListsBackgroundBelowThem) {
  open(5, -1);
  ::SetFocus(list);
  select({1}, 1);
  settle();
  repaintRows();
  expectScreenAsPrinted("five rows and the background below them");
  RECT last{};
  ListView_GetItemRect(list, 4, &last, LVIR_BOUNDS);
  RECT client{};
  ::GetClientRect(list, &client);
  ASSERT_LT(last.bottom + 20, client.bottom);
  const ListPicture screen = ListPicture::ofScreen(list);
  const COLORREF background = ListView_GetBkColor(list);
  const std::uint32_t expected = (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
  EXPECT_EQ(screen.pixel(10, last.bottom + 10), expected);
  EXPECT_EQ(screen.pixel(client.right - 5, client.bottom - 5), expected);

  // A drag from below the rows draws the list's selection rectangle while the button is held.
  const LPARAM from = MAKELPARAM(300, last.bottom + 60), to = MAKELPARAM(600, last.bottom - 25);
  ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, from);
  ::SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(320, last.bottom + 50));
  ::SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, to);
  ::UpdateWindow(list);
  const ListPicture dragging = ListPicture::ofScreen(list);
  POINT where{};
  EXPECT_GT(dragging.differencesBelow(last.bottom + 2, screen, where), 100) << "a rectangle shows below the rows";
  expectScreenAsPrinted("the selection rectangle of a drag");
  ::SendMessageA(list, WM_LBUTTONUP, 0, to);
  settle();
  expectScreenAsPrinted("after the drag");
}

TEST_F(TrackListViewPaintTest, APartUncoveredByAnotherWindowIsRepaintedAlone) {
  open(400, -1);
  ::SetFocus(list);
  select({6}, 6);
  settle();
  RECT onScreen{};
  ::GetWindowRect(list, &onScreen);
  HWND cover = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, onScreen.left + 40,
                                 onScreen.top + 60, 300, 90, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  settle();
  ::DestroyWindow(cover);
  settle();
  expectScreenAsPrinted("the rows under a closed window");
}

}  // namespace
}  // namespace orvane
