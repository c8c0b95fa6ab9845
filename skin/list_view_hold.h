#pragma once
// A shown list view held from painting while it changes, for its lifetime. Under Wine a list view
// paints and sets its scroll bars for each change (each scroll bar drawn anew costs more than a
// page of rows), so a change of many rows, or a scroll, is made held and its rows invalidated once
// afterwards. The header and the frame are not painted again: nothing such a change makes shows
// on them, and painting the header costs more than a page. What waited to be painted before the
// hold still does afterwards. A list not shown is left as it is.
#include <windows.h>

#include "foundation/unique_handle.h"

namespace orvane {

class ListViewHold {
 public:
  explicit ListViewHold(HWND list);
  ~ListViewHold();
  ListViewHold(const ListViewHold&) = delete;
  ListViewHold& operator=(const ListViewHold&) = delete;

 private:
  // Letting the window go marks all of the list for painting under Wine, its frame and scroll bars
  // too. That is taken back afterwards, so a frame that waited to be painted is painted first.
  void paintWaitingFrame();

  HWND list_;
  bool windowHeld_ = false;
  bool frameDone_ = false;  // painted before the hold: letting go need not paint it again
  HWND header_ = nullptr;
  UniqueRegion listPending_;
  UniqueRegion headerPending_;
};

}  // namespace orvane
