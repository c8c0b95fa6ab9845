#pragma once
// A window's whole text (an edit box, a combo box's edit field, a caption), however long.
#include <windows.h>

#include <algorithm>
#include <string>

namespace orvane {

inline std::string windowText(HWND window) {
  const int length = ::GetWindowTextLengthA(window);
  std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  const int copied = ::GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

}  // namespace orvane
