#pragma once
// A bordered single-line edit box of a panel holding one number setting: shown as "%d" when the
// panel opens, and every change of its text handed to onChange as the number the text starts
// with. The box is a child of the panel, so it counts as part of it for the closing rules.

#include <windows.h>

#include <cstdint>
#include <functional>

#include "foundation/unique_handle.h"

namespace orvane {

class NumberBox {
 public:
  std::function<void(std::int32_t)> onChange;

  NumberBox() = default;
  ~NumberBox();
  NumberBox(const NumberBox&) = delete;
  NumberBox& operator=(const NumberBox&) = delete;

  bool create(HWND parent, int id, RECT place, std::int32_t value);
  // True when the message was this box's change notice (and onChange ran).
  bool handleCommand(WPARAM wParam, LPARAM lParam);
  HWND hwnd() const { return edit_; }
  void focus() const;

 private:
  HWND edit_ = nullptr;  // destroyed before its font, or with its parent
  int id_ = 0;
  UniqueFont font_;
};

}  // namespace orvane
