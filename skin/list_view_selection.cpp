#include "skin/list_view_selection.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "skin/list_view_hold.h"
#include "skin/window_proc_hook.h"

namespace orvane {
namespace {

// From this many rows changed, the list is held from painting and its rows invalidated once; below
// it each row invalidates itself, which costs less than letting the list go again (that sets its
// scroll bars again and repaints every row shown).
constexpr std::size_t kHoldFromRows = 64;

// Below this share of the list's rows, the selected rows are cleared one by one.
constexpr int kFewSelectedShare = 8;

// One call's change of the selection, for its lifetime: the list's notices of each row's change
// answered at its parent, and with hold, the list held from painting. Afterwards the rows under
// the header are invalidated once and the parent is told once.
class SelectionChange {
 public:
  SelectionChange(HWND list, bool hold) : list_(list) {
    parentHook_.install(::GetParent(list_), &SelectionChange::onParentMessage, this);
    if (hold) hold_.emplace(list_);
  }
  ~SelectionChange() {
    hold_.reset();
    parentHook_.release();
    if (!changed_) return;
    NMLISTVIEW note{};
    note.hdr.hwndFrom = list_;
    note.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(list_));
    note.hdr.code = LVN_ITEMCHANGED;
    note.iItem = -1;
    note.uChanged = LVIF_STATE;
    note.uNewState = newStates_;
    note.uOldState = oldStates_;
    ::SendMessageW(::GetParent(list_), WM_NOTIFY, note.hdr.idFrom, reinterpret_cast<LPARAM>(&note));
  }
  SelectionChange(const SelectionChange&) = delete;
  SelectionChange& operator=(const SelectionChange&) = delete;

 private:
  static LRESULT onParentMessage(void* owner, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<SelectionChange*>(owner);
    if (message == WM_NOTIFY) {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == self->list_ && header->code == LVN_ITEMCHANGED) {
        const auto* note = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if (note->uChanged & LVIF_STATE) {
          const UINT changed = note->uNewState ^ note->uOldState;
          self->newStates_ |= note->uNewState & changed;
          self->oldStates_ |= note->uOldState & changed;
        }
        self->changed_ = true;
        return 0;
      }
    }
    return WindowProcHook::callNext(window, message, wParam, lParam);
  }

  HWND list_;
  WindowProcHook parentHook_;
  std::optional<ListViewHold> hold_;
  bool changed_ = false;
  UINT newStates_ = 0;
  UINT oldStates_ = 0;
};

std::size_t selectedCount(HWND list) { return static_cast<std::size_t>(ListView_GetSelectedCount(list)); }
std::size_t rowCount(HWND list) { return static_cast<std::size_t>(ListView_GetItemCount(list)); }

void setRowSelected(HWND list, std::size_t row, bool selected) {
  ListView_SetItemState(list, static_cast<int>(row), selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

void clearFound(HWND list) {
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
  for (int row : rows) setRowSelected(list, static_cast<std::size_t>(row), false);
}

}  // namespace

void setListViewSelection(HWND list, const std::vector<std::size_t>& rows) {
  const std::size_t count = rowCount(list);
  SelectionChange change(list, selectedCount(list) + rows.size() >= kHoldFromRows);
  clearFound(list);
  for (std::size_t row : rows)
    if (row < count) setRowSelected(list, row, true);
}

void addListViewSelection(HWND list, const std::vector<std::size_t>& rows) {
  const std::size_t count = rowCount(list);
  SelectionChange change(list, rows.size() >= kHoldFromRows);
  for (std::size_t row : rows)
    if (row < count) setRowSelected(list, row, true);
}

void selectListViewRange(HWND list, std::size_t first, std::size_t last) {
  const std::size_t count = rowCount(list);
  const std::size_t asked = first <= last && first < count ? std::min(last, count - 1) - first + 1 : 0;
  SelectionChange change(list, selectedCount(list) + asked >= kHoldFromRows);
  clearFound(list);
  if (asked == 0) return;
  last = first + asked - 1;
  if (first == 0 && last == count - 1) {
    ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    return;
  }
  for (std::size_t row = first; row <= last; ++row) setRowSelected(list, row, true);
}

void clearListViewSelection(HWND list) {
  const std::size_t selected = selectedCount(list);
  if (selected == 0) return;
  SelectionChange change(list, selected >= kHoldFromRows);
  clearFound(list);
}

void clearListViewSelection(HWND list, std::size_t knownFirst, std::size_t knownLast) {
  const std::size_t count = rowCount(list);
  const std::size_t selected = selectedCount(list);
  if (selected == 0) return;
  if (knownFirst <= knownLast && knownFirst < count) knownLast = std::min(knownLast, count - 1);
  const std::size_t known = knownFirst <= knownLast && knownFirst < count ? knownLast - knownFirst + 1 : 0;
  // More selected rows than the range holds, or a range mostly cleared since: it is not worth going through.
  if (selected > known || known > 2 * selected) {
    clearListViewSelection(list);
    return;
  }
  SelectionChange change(list, selected >= kHoldFromRows);
  for (std::size_t row = knownFirst; row <= knownLast; ++row) setRowSelected(list, row, false);
  clearFound(list);  // rows the caller did not know of
}

}  // namespace orvane
