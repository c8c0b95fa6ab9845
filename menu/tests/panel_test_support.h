#pragma once
// What the Menu's panel tests share: mouse messages at client points, pressing a skinned
// button, and an install folder of the test's own with the Default skin's panel files, so a
// test may add plug-ins and skins without touching the other tests' install.

#include <windows.h>

#include <string>

#include "skin/bitmap_button.h"
#include "skin/skinned_list.h"
#include "testing/test_support.h"

namespace orvane::testing {

inline LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

inline void clickAt(HWND window, int x, int y) {
  ::SendMessageA(window, WM_MOUSEMOVE, 0, at(x, y));
  ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
  ::SendMessageA(window, WM_LBUTTONUP, 0, at(x, y));
}

inline POINT buttonCentre(const BitmapButton* button) {
  const RECT r = button->rect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void pressButton(HWND panel, const BitmapButton* button) {
  const POINT p = buttonCentre(button);
  clickAt(panel, p.x, p.y);
}

inline bool makeOwnInstall(const TempFolder& folder) {
  const std::string from = skinnedInstall().path() + "Skins\\";
  const std::string to = folder.file("Skins\\");
  // The two skins' panel files and markers are all the panels read (the second for switching);
  // copying less keeps each test quick.
  return ::CreateDirectoryA(to.c_str(), nullptr) && ::CreateDirectoryA((to + "Default").c_str(), nullptr) &&
         ::CreateDirectoryA((to + "Daylight").c_str(), nullptr) &&
         copyFolder(from + "Default\\menu", to + "Default\\menu") &&
         copyFolder(from + "Daylight\\menu", to + "Daylight\\menu") &&
         ::CopyFileA((from + "Default\\Orvane.ovskin").c_str(), (to + "Default\\Orvane.ovskin").c_str(), FALSE) &&
         ::CopyFileA((from + "Daylight\\Orvane.ovskin").c_str(), (to + "Daylight\\Orvane.ovskin").c_str(), FALSE);
}

// A list row's check box and its text, as the pointer finds them.
inline POINT rowCheckBox(const SkinnedList& list, int row) {
  return {list.area().left + 3, list.area().top + row * 14 + 7};
}
inline POINT rowText(const SkinnedList& list, int row) {
  return {list.area().left + 40, list.area().top + row * 14 + 7};
}

struct OwnInstall {
  TempFolder folder;
  bool ready = makeOwnInstall(folder);
  const std::string& path() const { return folder.path(); }
};

}  // namespace orvane::testing
