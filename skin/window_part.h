#pragma once
// A part of a skinned window that sees its messages before the window does and may draw into the
// window's off-screen picture: a list. The button bar sees the messages too; it paints its
// buttons over that picture.

#include <windows.h>

namespace orvane {

class WindowPart {
 public:
  virtual ~WindowPart() = default;
  // True when the part took the message; result is then the window procedure's answer.
  virtual bool filterMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  // Draws the part over the backdrop in the window's off-screen picture.
  virtual void draw(HDC canvas) {}
};

}  // namespace orvane
