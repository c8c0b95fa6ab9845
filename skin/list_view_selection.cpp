#include "skin/list_view_selection.h"

#include <commctrl.h>

#include <algorithm>

namespace orvane {
namespace {

// From this many rows changed, the list is held from painting and invalidated once; below it each
// row invalidates itself, which costs less than letting the list go again (that repaints all of it,
// its header too).
constexpr std::size_t kHoldFromRows = 64;

// Holds a list view from painting for its lifetime, then invalidates it once; with hold false,
// does nothing.
class HeldRedraw {
 public:
  HeldRedraw(HWND list, bool hold) : list_(hold ? list : nullptr) {
    if (list_) ::SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
  }
  ~HeldRedraw() {
    if (!list_) return;
    ::SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list_, nullptr, FALSE);
  }
  HeldRedraw(const HeldRedraw&) = delete;
  HeldRedraw& operator=(const HeldRedraw&) = delete;

 private:
  HWND list_;
};

std::size_t selectedCount(HWND list) { return static_cast<std::size_t>(ListView_GetSelectedCount(list)); }

// Below this share of the list's rows, the selected rows are cleared one by one.
constexpr int kFewSelectedShare = 8;

void clearHeld(HWND list) {
  const int selected = static_cast<int>(ListView_GetSelectedCount(list));
  if (selected == 0) return;
  if (selected * kFewSelectedShare >= ListView_GetItemCount(list)) {
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    return;
  }
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(selected));
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED))
    rows.push_back(row);
  for (int row : rows) ListView_SetItemState(list, row, 0, LVIS_SELECTED);
}

void selectHeld(HWND list, std::size_t row) {
  ListView_SetItemState(list, static_cast<int>(row), LVIS_SELECTED, LVIS_SELECTED);
}

}  // namespace

void setListViewSelection(HWND list, const std::vector<std::size_t>& rows) {
  const std::size_t count = static_cast<std::size_t>(ListView_GetItemCount(list));
  HeldRedraw held(list, selectedCount(list) + rows.size() >= kHoldFromRows);
  clearHeld(list);
  for (std::size_t row : rows)
    if (row < count) selectHeld(list, row);
}

void addListViewSelection(HWND list, const std::vector<std::size_t>& rows) {
  const std::size_t count = static_cast<std::size_t>(ListView_GetItemCount(list));
  HeldRedraw held(list, rows.size() >= kHoldFromRows);
  for (std::size_t row : rows)
    if (row < count) selectHeld(list, row);
}

void selectListViewRange(HWND list, std::size_t first, std::size_t last) {
  const std::size_t count = static_cast<std::size_t>(ListView_GetItemCount(list));
  const std::size_t asked = first <= last && first < count ? std::min(last, count - 1) - first + 1 : 0;
  HeldRedraw held(list, selectedCount(list) + asked >= kHoldFromRows);
  clearHeld(list);
  if (count == 0 || first >= count) return;
  if (last >= count) last = count - 1;
  if (first == 0 && last == count - 1) {
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    return;
  }
  for (std::size_t row = first; row <= last; ++row) selectHeld(list, row);
}

void clearListViewSelection(HWND list) {
  const std::size_t selected = selectedCount(list);
  if (selected == 0) return;
  HeldRedraw held(list, selected >= kHoldFromRows);
  clearHeld(list);
}

}  // namespace orvane
