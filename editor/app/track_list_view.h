#pragma once
// The track list as the Editor's window drives it: the selection, the focus and scrolling to a
// row (its new page painted once, after the keystroke, and its scroll bar after the page), the
// columns, the wheel, and what a click on a row's preference or volume-boost bar changes.

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/app/list_columns.h"
#include "editor/app/track_list.h"
#include "skin/portable/colour_file.h"
#include "editor/collection/portable/track_collection.h"
#include "foundation/unique_handle.h"
#include "skin/header_item_drawing.h"
#include "skin/window_proc_hook.h"

namespace orvane {

class TrackListView {
 public:
  // Watches the list's messages until it goes.
  void attach(HWND list, TrackCollection& collection);
  HWND hwnd() const { return list_; }
  ListColumns& columns() { return columns_; }
  const ListColumns& columns() const { return columns_; }

  std::vector<std::size_t> selectedRows() const;
  // The selection calls below change many rows at once: while one runs, changingSelection() is
  // true and the caller shows the status once afterwards instead of at every row's notice.
  bool changingSelection() const { return changingSelection_ > 0; }
  void selectRows(std::size_t first, std::size_t last);
  void selectRowList(const std::vector<std::size_t>& rows);
  void clearSelection();
  long long focusedRow() const;
  int firstSelected() const;
  // Selects and focuses only row and scrolls it into view.
  void scrollToRow(std::size_t row);
  // Repaints the rows only: the list's header has its own changes to repaint it, and drawing it
  // takes longer than a page of rows.
  void invalidateRows();

  // The shell's small file icons, the background colour, info tips and header drag and drop.
  void setLook(ColourValue background);
  // A click on a column's header sorts by it, the other way round when it was the last one clicked.
  void sortByHeader(int listColumn);
  // Sorts by album and selects every row of the focused row's album, the first focused.
  void selectFocusedAlbum();
  // Paints one row through painter in the columns now shown; look names the rest.
  void drawRow(const DRAWITEMSTRUCT& item, const TrackListPainter& painter, RowLook look);
  // The highlight flag (0 for none) on the selected rows.
  void setHighlight(std::uint32_t flag);

  // Whether the point of a row is on its preference or volume-boost bar.
  bool onBar(int row, POINT client) const;
  // A click on a bar of the row that had the focus before the press: every selected row takes the
  // value clicked, and the playing track's boost goes to the player. False when nothing changed.
  bool setFromBarClick(int row, POINT client, int preferenceWidth, int boostWidth, const std::string& playingPath);

 private:
  static LRESULT onMessage(void* owner, HWND, UINT, WPARAM, LPARAM);
  // Draws the vertical scroll bar again, as a scroll held from painting left it.
  void drawScrollBar();
  // Keeps the list's update region for later; false when it cannot be kept.
  bool holdPaint();
  // Paints the rows in the update area, and the background below and beside them, into a picture
  // of the list and copies it to the screen at once: one copy instead of a draw per row and cell.
  // The rows are drawn by the list's owner from WM_DRAWITEM as the list itself asks; the header
  // paints itself. False when the list paints itself instead (no rows, a button held on it, or no
  // picture to draw in).
  bool paintPage();
  // The picture paintPage draws in, at least the client's size; nullptr when none can be made.
  HDC pageDc(SIZE client);

  HWND list_ = nullptr;
  TrackCollection* collection_ = nullptr;
  ListColumns columns_;
  long long focusAtPress_ = -1;
  int lastClickedColumn_ = -1;
  bool paintHeld_ = false;
  bool scrollBarStale_ = false;  // left undrawn by a held scroll, drawn after the next page
  bool pagePainting_ = false;
  int changingSelection_ = 0;
  // The rows selectRows chose last, cleared by clearSelection without searching the list for
  // them; the user may have changed the selection since, which clearing finds out.
  std::optional<std::pair<std::size_t, std::size_t>> selectedRange_;
  UniqueRegion heldRegion_;
  UniqueBitmap pagePicture_;
  // Declared after the picture, so it is freed first: a picture selected in a DC cannot be.
  UniqueMemoryDc pageDc_;
  SIZE pageSize_{0, 0};
  HeaderItemDrawing headerDrawing_;
  WindowProcHook listHook_;
};

}  // namespace orvane
