#include "skin/list_view_rows.h"

#include <commctrl.h>

#include <algorithm>

namespace orvane {

RECT listViewRowsArea(HWND list) {
  RECT rows{};
  ::GetClientRect(list, &rows);
  RECT header{};
  if (HWND h = ListView_GetHeader(list); h && ::IsWindowVisible(h) && ::GetWindowRect(h, &header)) {
    ::MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&header), 2);
    rows.top = std::min(rows.bottom, std::max(rows.top, header.bottom));
  }
  return rows;
}

}  // namespace orvane
