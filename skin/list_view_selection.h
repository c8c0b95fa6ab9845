#pragma once
// Selection changes over a large list view in one redraw. A list view repaints and walks its rows
// for every item whose state changes, so a set of thousands of rows is changed with the list held
// from painting and then its rows invalidated once, its header and scroll bars left alone (a few
// rows invalidate themselves: letting a held list go repaints all of it); clearing all rows walks
// every row of the list, so a few selected rows are cleared one by one instead. What waited to be
// painted before a change still is afterwards.
//
// What the list's parent hears: while one of these calls runs, the list's LVN_ITEMCHANGED for each
// row is answered before it reaches the parent's own procedure (a dialog's routing, for each of
// thousands of rows, cost as much as the change itself); afterwards, if any row changed, the parent
// is sent one LVN_ITEMCHANGED with iItem -1, as an owner-data list sends for a change of all its
// rows: uChanged LVIF_STATE, uNewState and uOldState the selection states rows went to and came
// from. LVN_ITEMCHANGING still reaches the parent, which may refuse a row as before.
#include <windows.h>

#include <cstddef>
#include <vector>

namespace orvane {

// Afterwards exactly the given rows are selected (rows past the list's end are ignored); the
// focus and the selection mark stay where they were.
void setListViewSelection(HWND list, const std::vector<std::size_t>& rows);
// Selects rows as well as those selected already.
void addListViewSelection(HWND list, const std::vector<std::size_t>& rows);
// Selects first..last inclusive, cut to the list, and nothing else.
void selectListViewRange(HWND list, std::size_t first, std::size_t last);
void clearListViewSelection(HWND list);
// The same, for a caller that selected first..last itself: when no more rows are selected than
// that range holds, and at least half as many, its rows are cleared without looking for them, and
// only if some selected row is left elsewhere is the list searched. A stale range costs time,
// never a wrong result.
void clearListViewSelection(HWND list, std::size_t knownFirst, std::size_t knownLast);

}  // namespace orvane
