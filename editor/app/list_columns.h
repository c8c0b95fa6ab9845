#pragma once
// The track list's columns: which show, in what order and how wide (the "MMC-ColumnOdr%d" and
// "MMC-ColumnW%d" settings), the header's sort mark, and the copy of the shown order and widths
// that rows are drawn from (asking the header for them is slow, so header changes mark it stale).

#include <windows.h>

#include <vector>

#include "editor/app/portable/list_cells.h"
#include "editor/collection/portable/track_collection.h"
#include "skin/window_proc_hook.h"

namespace orvane {

class ListColumns {
 public:
  // The list and the collection whose sort the header marks. The header is watched until the
  // list goes.
  void attach(HWND list, const TrackCollection& collection);

  // The stored layout; a missing value keeps the default.
  void readSettings();
  // The shown columns in their display order and every column's width.
  void storeSettings() const;
  // Makes the list's columns from the layout read last.
  void insertColumns();

  // Column ids by display position, as the list shows them now.
  std::vector<int> displayed() const;
  // The column id of a list column index; -1 when there is none.
  int idOf(int listColumn) const;
  // The column id under a point of a row and the point's offset into that cell; -1 when none.
  int idAt(int row, POINT client, int* offset) const;

  // What rows are drawn from: read again from the header after a change.
  void markStale() { stale_ = true; }
  void refreshShown();
  const std::vector<int>& shownIds() const { return shownIds_; }
  const std::vector<int>& shownWidths() const { return shownWidths_; }

  // Repaints the header so that its arrow follows the sort.
  void showSortMark() const;

 private:
  static LRESULT onHeaderMessage(void* owner, HWND, UINT, WPARAM, LPARAM);
  void drawSortMark(HWND header, HDC dc) const;

  HWND list_ = nullptr;
  const TrackCollection* collection_ = nullptr;
  ColumnLayout layout_{};
  std::vector<int> listColumnIds_;  // column id of each list column index
  bool stale_ = true;
  std::vector<int> shownIds_;
  std::vector<int> shownWidths_;
  WindowProcHook headerHook_;
};

}  // namespace orvane
