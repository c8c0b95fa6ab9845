#include "skin/list_view_hold.h"

#include <commctrl.h>

#include "skin/list_view_rows.h"

namespace orvane {
namespace {

// The window's update region in its client coordinates, none when it has nothing to paint.
UniqueRegion updateRegion(HWND window) {
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  if (!window || !region || ::GetUpdateRgn(window, region.get(), FALSE) <= NULLREGION) return {};
  return region;
}

}  // namespace

ListViewHold::ListViewHold(HWND list) : list_(list) {
  // Holding and letting go validates the list and its header; what waited to be painted is kept.
  header_ = ListView_GetHeader(list_);
  listPending_ = updateRegion(list_);
  headerPending_ = updateRegion(header_);
  // The list's own hold keeps each row from invalidating itself; letting it go sets its scroll
  // bars again. The window's own hold (the default one, which takes WS_VISIBLE off without hiding
  // it) keeps the scroll bars from being drawn meanwhile.
  windowHeld_ = (::GetWindowLongPtrW(list_, GWL_STYLE) & WS_VISIBLE) != 0;
  if (windowHeld_) paintWaitingFrame();
  ::SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  if (windowHeld_) ::DefWindowProcW(list_, WM_SETREDRAW, FALSE, 0);
}

ListViewHold::~ListViewHold() {
  ::SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  if (windowHeld_) ::DefWindowProcW(list_, WM_SETREDRAW, TRUE, 0);
  // The list invalidated itself and its header whole.
  ::RedrawWindow(list_, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN | (frameDone_ ? RDW_NOFRAME : 0));
  const RECT rows = listViewRowsArea(list_);
  if (headerPending_) ::InvalidateRgn(header_, headerPending_.get(), TRUE);
  if (listPending_) ::InvalidateRgn(list_, listPending_.get(), TRUE);
  ::InvalidateRect(list_, &rows, FALSE);
}

// A pending erase is dropped here and given back with the rows that waited.
void ListViewHold::paintWaitingFrame() {
  const UniqueRegion nothing(::CreateRectRgn(0, 0, 0, 0));
  frameDone_ = nothing && ::RedrawWindow(list_, nullptr, nothing.get(),
                                         RDW_VALIDATE | RDW_NOERASE | RDW_ERASENOW | RDW_NOCHILDREN);
}

}  // namespace orvane
