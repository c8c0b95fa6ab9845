#pragma once
// What the ways of adding tracks and the collection commands need from the Editor's window, beyond what
// the collection's CollectionView already tells it (item count, repaint, scroll, status, wait
// cursor, focused row).

#include <windows.h>

#include <cstddef>
#include <vector>

namespace orvane {

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual HWND owner() const = 0;
  // Selected rows of the track list, ascending.
  virtual std::vector<std::size_t> selectedRows() const = 0;
  // Makes first..last (inclusive) the selection, replacing what was selected.
  virtual void selectRows(std::size_t first, std::size_t last) = 0;
  virtual void clearSelection() = 0;
  // Makes the rows given (ascending) the selection, replacing what was selected.
  virtual void selectRowList(const std::vector<std::size_t>& rows) = 0;
  virtual void bringToForeground() = 0;
};

}  // namespace orvane
