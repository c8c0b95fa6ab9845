#pragma once
// Where a report-view list view shows its rows: its client area below its header, when the
// header shows. What repaints rows leaves the header out: painting it costs more than a page.
#include <windows.h>

namespace orvane {

RECT listViewRowsArea(HWND list);

}  // namespace orvane
