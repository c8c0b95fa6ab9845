#pragma once
// What the collection tells the window that shows it. The Editor fills these in; the collection
// itself knows no window. Unset callbacks are skipped.

#include <cstddef>
#include <functional>
#include <string>

namespace orvane {

struct CollectionView {
  std::function<void(std::size_t count)> itemCountChanged;
  std::function<void()> repaint;
  std::function<void(std::size_t row)> scrollToRow;
  std::function<void(const std::string& title)> titleChanged;
  std::function<void(bool on)> waitCursor;
  std::function<void()> statusChanged;
  std::function<long long()> focusedRow;  // -1 for none
  // After a save wrote the collection files, before the active flags are read back: the Editor
  // rebuilds the active-track list here, as the selective play rules stand above the collection.
  std::function<void()> saved;
};

// Shows the wait cursor for a scope.
class ScopedWaitCursor {
 public:
  explicit ScopedWaitCursor(const CollectionView& view) : view_(view) {
    if (view_.waitCursor) view_.waitCursor(true);
  }
  ~ScopedWaitCursor() {
    if (view_.waitCursor) view_.waitCursor(false);
  }
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

 private:
  const CollectionView& view_;
};

}  // namespace orvane
