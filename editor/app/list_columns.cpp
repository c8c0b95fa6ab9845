#include "editor/app/list_columns.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"

namespace orvane {
namespace {

std::string columnValueName(const char* pattern, int n) {
  char name[32];
  std::snprintf(name, sizeof(name), pattern, n);
  return name;
}

}  // namespace

void ListColumns::attach(HWND list, const TrackCollection& collection) {
  list_ = list;
  collection_ = &collection;
  headerHook_.install(ListView_GetHeader(list_), &ListColumns::onHeaderMessage, this);
}

void ListColumns::readSettings() {
  std::uint32_t order[kColumnCount], widths[kColumnCount];
  for (int i = 0; i < kColumnCount; ++i) {
    order[i] = settings::readNumber(columnValueName("MMC-ColumnOdr%d", i).c_str());
    widths[i] = settings::readNumber(columnValueName("MMC-ColumnW%d", i).c_str());
  }
  layout_ = columnLayoutFrom(order, widths);
}

void ListColumns::storeSettings() const {
  const std::vector<int> shown = displayed();
  for (int position = 0; position < kColumnCount; ++position) {
    const int id = static_cast<std::size_t>(position) < shown.size() ? shown[static_cast<std::size_t>(position)] : -1;
    settings::writeNumber(static_cast<std::uint32_t>(id), columnValueName("MMC-ColumnOdr%d", position).c_str());
  }
  int widths[kColumnCount];
  std::copy(std::begin(layout_.width), std::end(layout_.width), widths);
  for (std::size_t index = 0; index < listColumnIds_.size(); ++index) {
    widths[listColumnIds_[index]] = ListView_GetColumnWidth(list_, static_cast<int>(index));
  }
  for (int id = 0; id < kColumnCount; ++id) {
    settings::writeNumber(static_cast<std::uint32_t>(widths[id]), columnValueName("MMC-ColumnW%d", id).c_str());
  }
}

void ListColumns::insertColumns() {
  while (ListView_DeleteColumn(list_, 0)) {
  }
  listColumnIds_.clear();
  for (int position = 0; position < kColumnCount; ++position) {
    const int id = layout_.order[position];
    if (id < 0) continue;
    const ColumnInfo& info = columnInfo(id);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = info.rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.cx = layout_.width[id];
    column.pszText = const_cast<char*>(info.header);
    const int index = static_cast<int>(listColumnIds_.size());
    // The first column of a list view is always left-aligned; column 0 is the state icon anyway.
    ListView_InsertColumn(list_, index, &column);
    listColumnIds_.push_back(id);
  }
  stale_ = true;
  showSortMark();
}

std::vector<int> ListColumns::displayed() const {
  const int count = static_cast<int>(listColumnIds_.size());
  std::vector<int> order(static_cast<std::size_t>(count));
  if (count == 0 || !ListView_GetColumnOrderArray(list_, count, order.data())) return listColumnIds_;
  std::vector<int> ids;
  for (int index : order) {
    if (index >= 0 && index < count) ids.push_back(listColumnIds_[static_cast<std::size_t>(index)]);
  }
  return ids;
}

int ListColumns::idOf(int listColumn) const {
  if (listColumn < 0 || static_cast<std::size_t>(listColumn) >= listColumnIds_.size()) return -1;
  return listColumnIds_[static_cast<std::size_t>(listColumn)];
}

int ListColumns::idAt(int row, POINT client, int* offset) const {
  RECT rowRect{};
  if (!ListView_GetItemRect(list_, row, &rowRect, LVIR_BOUNDS)) return -1;
  const int count = static_cast<int>(listColumnIds_.size());
  std::vector<int> order(static_cast<std::size_t>(count));
  if (count == 0 || !ListView_GetColumnOrderArray(list_, count, order.data())) return -1;
  int left = rowRect.left;
  for (int index : order) {
    const int width = ListView_GetColumnWidth(list_, index);
    if (client.x >= left && client.x < left + width) {
      *offset = client.x - left;
      return listColumnIds_[static_cast<std::size_t>(index)];
    }
    left += width;
  }
  return -1;
}

void ListColumns::refreshShown() {
  if (!stale_) return;
  shownIds_ = displayed();
  shownWidths_.clear();
  const int count = static_cast<int>(listColumnIds_.size());
  std::vector<int> order(static_cast<std::size_t>(count));
  if (count > 0) ListView_GetColumnOrderArray(list_, count, order.data());
  for (int index : order) shownWidths_.push_back(ListView_GetColumnWidth(list_, index));
  shownWidths_.resize(shownIds_.size(), 0);
  stale_ = false;
}

void ListColumns::showSortMark() const { ::InvalidateRect(ListView_GetHeader(list_), nullptr, FALSE); }

void ListColumns::drawSortMark(HWND header, HDC dc) const {
  if (collection_ == nullptr) return;
  const SortState& state = collection_->sortState();
  for (std::size_t index = 0; index < listColumnIds_.size(); ++index) {
    if (listColumnIds_[index] != state.sortColumn) continue;
    RECT cell{};
    if (!Header_GetItemRect(header, static_cast<int>(index), &cell)) return;
    // A small triangle at the cell's right end: pointing up for A to Z, down for Z to A.
    const int x = cell.right - 13, middle = (cell.top + cell.bottom) / 2;
    if (x < cell.left + 4) return;
    const int tip = state.sortDescending ? middle + 2 : middle - 2, base = state.sortDescending ? middle - 2 : middle + 2;
    const POINT triangle[3] = {{x, base}, {x + 8, base}, {x + 4, tip}};
    UniqueGdiObject brush(::CreateSolidBrush(::GetSysColor(COLOR_BTNSHADOW)));
    UniqueGdiObject pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW)));
    ScopedSelectObject useBrush(dc, brush.get());
    ScopedSelectObject usePen(dc, pen.get());
    ::Polygon(dc, triangle, 3);
    return;
  }
}

// The header draws itself first; the sort mark goes on top, on the screen and in a print alike.
LRESULT ListColumns::onHeaderMessage(void* owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self = static_cast<const ListColumns*>(owner);
  if (message == WM_PAINT || message == WM_PRINTCLIENT) {
    const LRESULT result = WindowProcHook::callNext(window, message, wParam, lParam);
    if (message == WM_PRINTCLIENT || wParam != 0) {
      self->drawSortMark(window, reinterpret_cast<HDC>(wParam));
    } else if (ScopedWindowDc dc(window); dc) {
      self->drawSortMark(window, dc.get());
    }
    return result;
  }
  return WindowProcHook::callNext(window, message, wParam, lParam);
}

}  // namespace orvane
