#include "editor/app/track_list_view.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>

#include "editor/app/portable/list_cells.h"
#include "editor/tags/portable/bar_clicks.h"
#include "foundation/portable/text.h"
#include "skin/list_view_hold.h"
#include "skin/list_view_rows.h"
#include "skin/list_view_selection.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

// Posted to the list by its paint: the scroll bar a scroll left undrawn is drawn.
constexpr UINT kDrawScrollBar = WM_APP + 0x3B1;

class ScopedCount {
 public:
  explicit ScopedCount(int& count) : count_(count) { ++count_; }
  ~ScopedCount() { --count_; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  int& count_;
};

}  // namespace

void TrackListView::attach(HWND list, TrackCollection& collection) {
  list_ = list;
  collection_ = &collection;
  columns_.attach(list_, collection);
  listHook_.install(list_, &TrackListView::onMessage, this);
}

std::vector<std::size_t> TrackListView::selectedRows() const {
  std::vector<std::size_t> rows;
  for (int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(list_, row, LVNI_SELECTED)) {
    if (static_cast<std::size_t>(row) < collection_->size()) rows.push_back(static_cast<std::size_t>(row));
  }
  return rows;
}

void TrackListView::selectRows(std::size_t first, std::size_t last) {
  ScopedCount changing(changingSelection_);
  if (first <= last) {
    selectListViewRange(list_, first, last);
    selectedRange_ = {first, last};
  } else {
    clearSelection();
  }
}

void TrackListView::selectRowList(const std::vector<std::size_t>& rows) {
  ScopedCount changing(changingSelection_);
  setListViewSelection(list_, rows);
  selectedRange_.reset();
}

void TrackListView::clearSelection() {
  ScopedCount changing(changingSelection_);
  if (selectedRange_) clearListViewSelection(list_, selectedRange_->first, selectedRange_->second);
  else clearListViewSelection(list_);
  selectedRange_.reset();
}

long long TrackListView::focusedRow() const { return ListView_GetNextItem(list_, -1, LVNI_FOCUSED); }

int TrackListView::firstSelected() const { return ListView_GetNextItem(list_, -1, LVNI_SELECTED); }

void TrackListView::scrollToRow(std::size_t row) {
  if (row >= collection_->size()) return;
  ScopedCount changing(changingSelection_);
  const int item = static_cast<int>(row);
  // Clearing every row walks the whole list; with only the focused row selected, clear just it.
  const int focused = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
  const UINT selected = ListView_GetSelectedCount(list_);
  if (selected == 1 && focused >= 0 && ListView_GetItemState(list_, focused, LVIS_SELECTED)) {
    ListView_SetItemState(list_, focused, 0, LVIS_SELECTED);
  } else if (selected != 0) {
    clearListViewSelection(list_);
  }
  // The page the list scrolls to is painted once the keystroke is handled: keystrokes typed in
  // a row then show only the last one's page, and the search box echoes each at once.
  paintHeld_ = true;
  {
    // Under Wine the list draws its scroll bar as it scrolls, which costs more than the page. A row
    // off the page is scrolled to with the list held; its page is painted first and the scroll bar
    // drawn afterwards.
    const int top = ListView_GetTopIndex(list_);
    const bool scrolls = item < top || item >= top + std::max(1, ListView_GetCountPerPage(list_));
    std::optional<ListViewHold> hold;
    if (scrolls) {
      hold.emplace(list_);
      scrollBarStale_ = true;
    }
    ListView_SetItemState(list_, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(list_, item);
    ListView_EnsureVisible(list_, item, FALSE);
  }
  paintHeld_ = false;
  if (heldRegion_) {
    ::InvalidateRgn(list_, heldRegion_.get(), TRUE);
    heldRegion_.reset();
  }
}

void TrackListView::drawScrollBar() {
  // Setting the position it has draws the scroll bar again and changes nothing else.
  SCROLLINFO position{sizeof(position), SIF_POS};
  if (::GetScrollInfo(list_, SB_VERT, &position)) ::SetScrollInfo(list_, SB_VERT, &position, TRUE);
}

bool TrackListView::holdPaint() {
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  // Nothing to keep it in: the list paints now rather than lose the page.
  if (!region || ::GetUpdateRgn(list_, region.get(), FALSE) == ERROR) return false;
  if (heldRegion_) {
    ::CombineRgn(heldRegion_.get(), heldRegion_.get(), region.get(), RGN_OR);
  } else {
    heldRegion_ = std::move(region);
  }
  ::ValidateRect(list_, nullptr);
  return true;
}

HDC TrackListView::pageDc(SIZE client) {
  if (pageDc_ && pageSize_.cx >= client.cx && pageSize_.cy >= client.cy) return pageDc_.get();
  const ScopedWindowDc screen(list_);
  if (!pageDc_) pageDc_.reset(::CreateCompatibleDC(screen.get()));
  // Grown to the larger of both sides, so that a list resized a pixel at a time is not given a
  // new picture at every paint.
  const SIZE size{std::max(client.cx, pageSize_.cx), std::max(client.cy, pageSize_.cy)};
  UniqueBitmap picture(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
  if (!pageDc_ || !picture) return nullptr;
  ::SelectObject(pageDc_.get(), picture.get());
  pagePicture_ = std::move(picture);  // the old one is no longer selected, so it can go
  pageSize_ = size;
  return pageDc_.get();
}

bool TrackListView::paintPage() {
  // While a button is held on the list it may be drawing a selection rectangle, which only its
  // own paint knows about.
  if (::GetCapture() == list_) return false;
  const int count = ListView_GetItemCount(list_);
  RECT client{};
  ::GetClientRect(list_, &client);
  if (count <= 0 || client.right <= 0 || client.bottom <= 0) return false;
  HDC page = pageDc({client.right, client.bottom});
  if (!page) return false;

  PAINTSTRUCT paint{};
  // The list's own erase would fill the screen once more before the picture covers it.
  pagePainting_ = true;
  HDC screen = ::BeginPaint(list_, &paint);
  pagePainting_ = false;
  if (!screen) return false;
  RECT area = paint.rcPaint;
  area.top = std::max(area.top, listViewRowsArea(list_).top);
  if (area.top < area.bottom && area.left < area.right) {
    // The list's own background first, where no row reaches: below the last row and right of
    // the last column.
    const COLORREF background = ListView_GetBkColor(list_);
    ::SetBkColor(page, background == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : background);
    ::ExtTextOutA(page, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);

    const int top = std::max(0, ListView_GetTopIndex(list_));
    // The list hands its owner each row from the left edge of the row's icon, as wide as the
    // row's bounds.
    RECT first{}, icon{};
    first.left = LVIR_BOUNDS;
    icon.left = LVIR_ICON;
    if (::SendMessageA(list_, LVM_GETITEMRECT, top, reinterpret_cast<LPARAM>(&first)) &&
        ::SendMessageA(list_, LVM_GETITEMRECT, top, reinterpret_cast<LPARAM>(&icon)) && first.bottom > first.top) {
      ::OffsetRect(&first, icon.left - first.left, 0);
      const int height = first.bottom - first.top;
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_LISTVIEW;
      item.CtlID = static_cast<UINT>(::GetDlgCtrlID(list_));
      item.itemAction = ODA_DRAWENTIRE;
      item.hwndItem = list_;
      item.hDC = page;
      const bool hasFocus = ::GetFocus() == list_;
      // The list's font stays selected for every row: selecting it and putting it back row by
      // row cost a tenth of the page under Wine.
      const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageA(list_, WM_GETFONT, 0, 0));
      const ScopedSelectObject rowFont(page, font ? font : ::GetCurrentObject(page, OBJ_FONT));
      HWND owner = ::GetParent(list_);
      // A dialog's own procedure is called directly: through the dialog manager each message
      // cost as much as drawing its row, under Wine.
      constexpr ULONG_PTR kDialogClass = 0x8002;
      const auto ownerProc = ::GetClassLongPtrA(owner, GCW_ATOM) == kDialogClass
                                 ? reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(owner, DWLP_DLGPROC))
                                 : nullptr;
      // Rows above the update area are skipped without asking the list for them.
      const int skipped = std::max(0, static_cast<int>((area.top - first.top) / height));
      for (int row = top + skipped; row < count; ++row) {
        const int rowTop = first.top + (row - top) * height;
        if (rowTop >= area.bottom) break;
        const UINT state = ListView_GetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED);
        item.itemID = static_cast<UINT>(row);
        item.itemState = ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((hasFocus && (state & LVIS_FOCUSED)) ? ODS_FOCUS : 0);
        item.rcItem = {first.left, rowTop, first.right, rowTop + height};
        const auto itemParam = reinterpret_cast<LPARAM>(&item);
        if (ownerProc) ::CallWindowProcA(ownerProc, owner, WM_DRAWITEM, item.CtlID, itemParam);
        else ::SendMessageA(owner, WM_DRAWITEM, item.CtlID, itemParam);
      }
    }
    ::BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, page, area.left, area.top, SRCCOPY);
  }
  ::EndPaint(list_, &paint);
  return true;
}

void TrackListView::invalidateRows() {
  const RECT rows = listViewRowsArea(list_);
  ::InvalidateRect(list_, &rows, FALSE);
}

bool TrackListView::onBar(int row, POINT client) const {
  int offset = 0;
  const int column = columns_.idAt(row, client, &offset);
  return column == kColumnPreference || column == kColumnVolumeBoost;
}

bool TrackListView::setFromBarClick(int row, POINT client, int preferenceWidth, int boostWidth,
                                    const std::string& playingPath) {
  if (row < 0 || row != focusAtPress_ || static_cast<std::size_t>(row) >= collection_->size()) return false;
  int offset = 0;
  const int column = columns_.idAt(row, client, &offset);
  if (column == kColumnPreference) {
    const std::uint8_t preference = preferenceFromClick(offset, preferenceWidth);
    for (std::size_t r : selectedRows()) {
      collection_->record(r).preference = preference;
      collection_->record(r).flags &= ~TRACK_NEW;
    }
  } else if (column == kColumnVolumeBoost) {
    const std::int16_t boost = volumeBoostFromClick(offset, boostWidth);
    for (std::size_t r : selectedRows()) {
      TrackRecord& record = collection_->record(r);
      record.volumeBoost = boost;
      record.flags &= ~TRACK_NEW;
      if (!playingPath.empty() && equalsNoCase(fieldText(record.path), playingPath)) {
        commonSet().OvMPVolBoost.setNumber(boost);
      }
    }
  } else {
    return false;
  }
  invalidateRows();
  return true;
}

void TrackListView::setLook(ColourValue background) {
  SHFILEINFOA info{};
  const auto icons = reinterpret_cast<HIMAGELIST>(
      ::SHGetFileInfoA("x.mp3", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
  // Shared with the shell: the list must not destroy it.
  ::SetWindowLongPtrA(list_, GWL_STYLE, ::GetWindowLongPtrA(list_, GWL_STYLE) | LVS_SHAREIMAGELISTS);
  if (icons) ListView_SetImageList(list_, icons, LVSIL_SMALL);
  ListView_SetBkColor(list_, background);
  ListView_SetExtendedListViewStyle(list_, LVS_EX_INFOTIP | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT);
  if (HWND tips = ListView_GetToolTips(list_)) {
    ::SendMessageA(tips, TTM_SETDELAYTIME, TTDT_INITIAL, 2000);
    ::SendMessageA(tips, TTM_SETDELAYTIME, TTDT_AUTOPOP, 20000);
  }
}

void TrackListView::sortByHeader(int listColumn) {
  const int column = columns_.idOf(listColumn);
  if (column < 0) return;
  SortState& state = collection_->sortState();
  state.sortDescending = column == lastClickedColumn_ ? !state.sortDescending : false;
  state.sortColumn = column;
  collection_->sortCollection(-1, -1, true, true);
  lastClickedColumn_ = column;
  columns_.showSortMark();
}

void TrackListView::selectFocusedAlbum() {
  const long long focused = focusedRow();
  if (focused < 0 || static_cast<std::size_t>(focused) >= collection_->size()) return;
  ScopedCount changing(changingSelection_);
  const std::string album(fieldText(collection_->record(static_cast<std::size_t>(focused)).album));
  SortState& state = collection_->sortState();
  const int secondary = state.secondarySortColumn;
  state.sortColumn = kColumnAlbum;
  state.sortDescending = false;
  state.secondarySortColumn = -1;
  collection_->sortCollection(-1, -1, false, false);
  state.secondarySortColumn = secondary;
  columns_.showSortMark();
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < collection_->size(); ++i)
    if (fieldText(collection_->record(i).album) == album) rows.push_back(i);
  clearListViewSelection(list_);
  if (!rows.empty()) {
    scrollToRow(rows.front());  // the first row focused and in view
    addListViewSelection(list_, rows);
  }
  invalidateRows();
}

void TrackListView::setHighlight(std::uint32_t flag) {
  for (std::size_t r : selectedRows()) {
    TrackRecord& record = collection_->record(r);
    record.flags = (record.flags & ~TRACK_SPECIAL_MASK) | flag;
  }
  invalidateRows();
}

LRESULT TrackListView::onMessage(void* owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<TrackListView*>(owner);
  switch (message) {
    case WM_NOTIFY:
      if (auto* note = reinterpret_cast<NMHDR*>(lParam); note->hwndFrom == ListView_GetHeader(window)) {
        // The header's own drawing notices change no column.
        if (note->code == NM_CUSTOMDRAW) return self->headerDrawing_.onCustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
        self->columns_.markStale();
      }
      break;
    case LVM_SETCOLUMNWIDTH:
    case LVM_SETCOLUMNORDERARRAY:
    case LVM_INSERTCOLUMNA:
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN:
    case LVM_SETCOLUMNA:
    case LVM_SETCOLUMNW:
      self->columns_.markStale();
      break;
    default:
      break;
  }
  if (message == kDrawScrollBar) {
    self->drawScrollBar();
    return 0;
  }
  // A WM_PAINT that brings its own device context is a print, not the screen's paint.
  if (message == WM_ERASEBKGND && self->pagePainting_) return 1;
  if (message == WM_PAINT && wParam == 0) {
    if (self->paintHeld_ && self->holdPaint()) return 0;
    // A scroll bar left to draw waits until the page is on the screen.
    if (self->scrollBarStale_) {
      self->scrollBarStale_ = false;
      if (!::PostMessageW(window, kDrawScrollBar, 0, 0)) self->drawScrollBar();
    }
    if (self->paintPage()) return 0;
  }
  if (message == WM_LBUTTONDOWN) {
    // In-place editing needs the row that had the focus before this press moved it.
    self->focusAtPress_ = ListView_GetNextItem(window, -1, LVNI_FOCUSED);
  } else if (message == WM_MOUSEWHEEL) {
    ListView_Scroll(window, 0, wheelScrollPixels(GET_WHEEL_DELTA_WPARAM(wParam)));
    return 0;
  }
  return WindowProcHook::callNext(window, message, wParam, lParam);
}

void TrackListView::drawRow(const DRAWITEMSTRUCT& item, const TrackListPainter& painter, RowLook look) {
  columns_.refreshShown();
  const std::vector<int>& ids = columns_.shownIds();
  look.columnIds = ids.data();
  look.widths = columns_.shownWidths().data();
  look.columnCount = static_cast<int>(ids.size());
  painter.drawRow(item, *collection_, look);
}

}  // namespace orvane
