// Selection changes over a real owner-data list view under Wine: the rows selected afterwards,
// the focus kept, the list painting the new selection once it is let go, its header left alone,
// and the change notices its owner hears.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "skin/list_view_selection.h"
#include "testing/test_support.h"

namespace orvane {
namespace {

constexpr int kRows = 1000;

// A change notice as the owner's window procedure received it.
struct Notice {
  int item;
  UINT newState, oldState;
  bool operator==(const Notice&) const = default;
};
std::vector<Notice> heard;

LRESULT CALLBACK ownerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
    if (info->item.mask & LVIF_TEXT) lstrcpynA(info->item.pszText, "row", info->item.cchTextMax);
    return 0;
  }
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_ITEMCHANGED) {
    const auto* note = reinterpret_cast<NMLISTVIEW*>(lParam);
    heard.push_back({note->iItem, note->uNewState & LVIS_SELECTED, note->uOldState & LVIS_SELECTED});
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// WM_NCPAINT as the list receives it: its border and scroll bars painted.
int framePaints = 0;
LRESULT CALLBACK countFramePaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_NCPAINT) ++framePaints;
  return DefSubclassProc(window, message, wParam, lParam);
}

class ListViewSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    owner_ = testing::createTestPopup("ListViewSelectionTest", ownerProc, 300, 400);
    ASSERT_NE(owner_, nullptr);
    list_ = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS |
                          LVS_NOCOLUMNHEADER, 0, 0, 300, 400, owner_, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list_, nullptr);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 280;
    ListView_InsertColumn(list_, 0, &column);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
    ListView_SetItemCountEx(list_, kRows, LVSICF_NOINVALIDATEALL);
    SetFocus(list_);
    UpdateWindow(owner_);
  }
  void TearDown() override {
    DestroyWindow(owner_);
    heard.clear();
  }

  std::vector<std::size_t> selected() const {
    std::vector<std::size_t> rows;
    for (int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list_, row, LVNI_SELECTED))
      rows.push_back(static_cast<std::size_t>(row));
    return rows;
  }
  std::vector<std::size_t> range(std::size_t first, std::size_t last) const {
    std::vector<std::size_t> rows;
    for (std::size_t row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  }
  COLORREF rowColour(int row) const {
    RECT item{};
    ListView_GetItemRect(list_, row, &item, LVIR_BOUNDS);
    HDC dc = GetDC(list_);
    const COLORREF colour = GetPixel(dc, item.left + 200, (item.top + item.bottom) / 2);
    ReleaseDC(list_, dc);
    return colour;
  }

  // A point in the middle of the vertical scroll bar's track, in window coordinates.
  POINT scrollBarPoint() const {
    SCROLLBARINFO bar{sizeof bar};
    GetScrollBarInfo(list_, OBJID_VSCROLL, &bar);
    RECT window{};
    GetWindowRect(list_, &window);
    return {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - window.left,
            (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2 - window.top};
  }
  COLORREF framePixel(POINT at) const {
    HDC dc = GetWindowDC(list_);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(list_, dc);
    return colour;
  }

  HWND owner_ = nullptr;
  HWND list_ = nullptr;
};

// From few and from many selected rows (the two ways of clearing), to rows, a range, and none.
TEST_F(ListViewSelection, LeavesExactlyTheAskedRowsSelected) {
  struct Case {
    const char* what;
    std::size_t beforeFirst, beforeLast;  // selected first
    int change;                           // 0: rows, 1: range, 2: clear, 3: added rows
    std::vector<std::size_t> rows;        // for 0; for 1 its first and last
    std::vector<std::size_t> expected;
  } cases[] = {
      {"few to rows", 40, 42, 0, {3, 5, 999, 1000, 5000}, {3, 5, 999}},
      {"many to rows", 0, 899, 0, {1, 41}, {1, 41}},
      {"few to a range cut at the end", 7, 7, 1, {990, 5000}, range(990, 999)},
      {"many to a range", 100, 999, 1, {10, 12}, {10, 11, 12}},
      {"to every row", 5, 5, 1, {0, 999}, range(0, 999)},
      {"to a range past the end", 5, 9, 1, {1000, 2000}, {}},
      {"few cleared", 1, 3, 2, {}, {}},
      {"many cleared", 0, 999, 2, {}, {}},
      {"rows added to a range", 4, 6, 3, {2, 5, 8, 1000}, {2, 4, 5, 6, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selectListViewRange(list_, c.beforeFirst, c.beforeLast);
    ASSERT_EQ(selected(), range(c.beforeFirst, c.beforeLast));
    if (c.change == 0) setListViewSelection(list_, c.rows);
    if (c.change == 1) selectListViewRange(list_, c.rows[0], c.rows[1]);
    if (c.change == 2) clearListViewSelection(list_);
    if (c.change == 3) addListViewSelection(list_, c.rows);
    EXPECT_EQ(selected(), c.expected);
    EXPECT_EQ(ListView_GetSelectedCount(list_), c.expected.size());
  }
}

TEST_F(ListViewSelection, KeepsTheFocusAndPaintsTheNewSelection) {
  ListView_SetItemState(list_, 2, LVIS_FOCUSED, LVIS_FOCUSED);
  UpdateWindow(list_);
  const COLORREF plain = rowColour(1);
  setListViewSelection(list_, {1, 3});
  EXPECT_EQ(ListView_GetNextItem(list_, -1, LVNI_FOCUSED), 2);
  UpdateWindow(list_);  // one invalidation once the list is let go
  EXPECT_NE(rowColour(1), plain) << "a selected row is drawn as selected";
  EXPECT_EQ(rowColour(2), plain) << "the focused row was not selected";
  clearListViewSelection(list_);
  UpdateWindow(list_);
  EXPECT_EQ(rowColour(1), plain);
}

// Each call tells the owner once, after the change, with the states rows went to and came from;
// nothing when no row changed.
TEST_F(ListViewSelection, TellsTheOwnerOnceAfterEachChange) {
  struct Case {
    const char* what;
    std::size_t beforeFirst, beforeLast;
    std::function<void(HWND)> change;
    std::vector<Notice> expected;
  } cases[] = {
      {"few rows", 5, 5, [](HWND l) { setListViewSelection(l, {1, 2}); }, {{-1, LVIS_SELECTED, LVIS_SELECTED}}},
      {"many rows", 5, 5, [](HWND l) { selectListViewRange(l, 100, 499); }, {{-1, LVIS_SELECTED, LVIS_SELECTED}}},
      {"rows added", 5, 5, [](HWND l) { addListViewSelection(l, {1, 2, 3}); }, {{-1, LVIS_SELECTED, 0}}},
      {"many cleared", 0, 899, [](HWND l) { clearListViewSelection(l); }, {{-1, 0, LVIS_SELECTED}}},
      {"every row", 5, 5, [](HWND l) { selectListViewRange(l, 0, 999); }, {{-1, LVIS_SELECTED, LVIS_SELECTED}}},
      {"cleared in a known range", 200, 499, [](HWND l) { clearListViewSelection(l, 200, 499); }, {{-1, 0, LVIS_SELECTED}}},
      {"rows selected already", 5, 9, [](HWND l) { addListViewSelection(l, {5, 6}); }, {}},
      {"nothing to clear", 0, 0, [](HWND l) { clearListViewSelection(l); clearListViewSelection(l); }, {{-1, 0, LVIS_SELECTED}}},
  };
  const LONG_PTR ownProcedure = GetWindowLongPtrA(owner_, GWLP_WNDPROC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selectListViewRange(list_, c.beforeFirst, c.beforeLast);
    heard.clear();
    c.change(list_);
    EXPECT_EQ(heard, c.expected);
    EXPECT_EQ(GetWindowLongPtrA(owner_, GWLP_WNDPROC), ownProcedure) << "the owner's procedure is back in place";
    EXPECT_FALSE(IsWindowUnicode(owner_));
  }
}

// Outside the calls the owner hears each row as before: a click on a row.
TEST_F(ListViewSelection, AClickStillNotifiesEachRow) {
  setListViewSelection(list_, {7});
  heard.clear();
  RECT row{};
  ListView_GetItemRect(list_, 3, &row, LVIR_BOUNDS);
  const LPARAM at = MAKELPARAM(row.left + 20, (row.top + row.bottom) / 2);
  SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(list_, WM_LBUTTONUP, 0, at);
  const auto selectedRow = [](int item, UINT state) {
    for (const Notice& n : heard)
      if (n.item == item && n.newState == state) return true;
    return false;
  };
  EXPECT_TRUE(selectedRow(3, LVIS_SELECTED)) << "the clicked row";
  EXPECT_TRUE(selectedRow(7, 0) || selectedRow(-1, 0)) << "the row it replaced";
  EXPECT_EQ(selected(), std::vector<std::size_t>{3});
}

// A range the caller selected is cleared without searching the list; rows selected since, inside
// or outside it, are cleared all the same.
TEST_F(ListViewSelection, ClearsAKnownRangeAndWhatChangedSince) {
  struct Case {
    const char* what;
    std::size_t knownFirst, knownLast;
    std::vector<std::size_t> selectedSince;  // rows the user selected after the range
  } cases[] = {
      {"as selected", 900, 999, {}},
      {"another row since", 900, 999, {3}},
      {"a stale range", 10, 20, {500, 501}},
      {"more rows since than the range holds", 900, 901, {3, 4, 5}},
      {"a range past the end", 990, 5000, {}},
      {"a reversed range", 999, 900, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    selectListViewRange(list_, std::min(c.knownFirst, c.knownLast), std::max(c.knownFirst, c.knownLast));
    for (std::size_t row : c.selectedSince) ListView_SetItemState(list_, static_cast<int>(row), LVIS_SELECTED, LVIS_SELECTED);
    clearListViewSelection(list_, c.knownFirst, c.knownLast);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(ListView_GetSelectedCount(list_), 0u);
  }
}

// Many rows changed: the rows are repainted, the header is not (nothing on it changed).
TEST_F(ListViewSelection, RepaintsTheRowsButNotTheHeader) {
  SetWindowLongPtrA(list_, GWL_STYLE, GetWindowLongPtrA(list_, GWL_STYLE) & ~LVS_NOCOLUMNHEADER);
  SetWindowPos(list_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  HWND header = ListView_GetHeader(list_);
  ASSERT_NE(header, nullptr);
  ASSERT_TRUE(IsWindowVisible(header));
  UpdateWindow(owner_);
  const COLORREF plain = rowColour(2);
  selectListViewRange(list_, 0, 499);
  EXPECT_FALSE(GetUpdateRect(header, nullptr, FALSE)) << "the header is not painted again";
  RECT due{};
  EXPECT_TRUE(GetUpdateRect(list_, &due, FALSE));
  RECT headerPlace{};
  GetWindowRect(header, &headerPlace);
  MapWindowPoints(nullptr, list_, reinterpret_cast<POINT*>(&headerPlace), 2);
  EXPECT_GE(due.top, headerPlace.bottom) << "only the rows under the header";
  EXPECT_TRUE(IsWindowVisible(list_));
  UpdateWindow(list_);
  EXPECT_NE(rowColour(2), plain) << "the rows are drawn as selected";
  InvalidateRect(header, nullptr, TRUE);
  clearListViewSelection(list_);
  EXPECT_TRUE(GetUpdateRect(header, nullptr, FALSE)) << "what waited to be painted still does";
  UpdateWindow(list_);
  EXPECT_EQ(rowColour(2), plain);

  ShowWindow(list_, SW_HIDE);
  selectListViewRange(list_, 0, 499);
  EXPECT_FALSE(IsWindowVisible(list_)) << "a hidden list stays hidden";
  EXPECT_EQ(ListView_GetSelectedCount(list_), 500u);
}

// Many rows changed: the list's frame (its scroll bars) shows nothing a selection changes and is
// not painted again, but a frame that waited to be painted before the change still is.
TEST_F(ListViewSelection, PaintsTheFrameOnlyWhenItWaited) {
  ASSERT_TRUE(GetWindowLongPtrA(list_, GWL_STYLE) & WS_VSCROLL) << "the fixture's rows need a scroll bar";
  ASSERT_TRUE(SetWindowSubclass(list_, countFramePaints, 1, 0));
  UpdateWindow(owner_);
  const POINT bar = scrollBarPoint();
  const COLORREF barColour = framePixel(bar);
  const COLORREF stale = barColour == RGB(255, 0, 255) ? RGB(0, 255, 0) : RGB(255, 0, 255);

  framePaints = 0;
  selectListViewRange(list_, 0, 499);
  UpdateWindow(list_);
  EXPECT_EQ(framePaints, 0) << "letting the list go paints no scroll bar";
  EXPECT_EQ(framePixel(bar), barColour);

  // The frame marked for painting, over a picture that no longer shows the scroll bar.
  HDC dc = GetWindowDC(list_);
  SetPixel(dc, bar.x, bar.y, stale);
  ReleaseDC(list_, dc);
  SetWindowPos(list_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  ASSERT_EQ(framePixel(bar), stale);
  framePaints = 0;
  clearListViewSelection(list_);
  UpdateWindow(list_);
  EXPECT_GE(framePaints, 1) << "the frame that waited is painted";
  EXPECT_EQ(framePixel(bar), barColour);
  EXPECT_EQ(ListView_GetSelectedCount(list_), 0u);
  RemoveWindowSubclass(list_, countFramePaints, 1);
}

}  // namespace
}  // namespace orvane
