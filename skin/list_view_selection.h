#pragma once
// Selection changes over a large list view in one redraw. A list view repaints and walks its rows
// for every item whose state changes, so a set of thousands of rows is changed with the list held
// from painting and then invalidated once (a few rows invalidate themselves: letting a held list go
// repaints all of it); clearing all rows walks every row of the list, so a few selected rows are
// cleared one by one instead.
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

}  // namespace orvane
