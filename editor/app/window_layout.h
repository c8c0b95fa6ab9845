#pragma once
// The Editor window's child parts moved to where the layout puts them for the window's size.
#include <windows.h>

#include "editor/app/portable/editor_layout.h"

namespace orvane {

struct EditorParts {
  HWND window = nullptr;
  HWND searchBox = nullptr;
  HWND list = nullptr;
  HWND separator = nullptr;
  HWND queueList = nullptr;
};

// The window's DPI: the system's per-window value where it has one, else the screen's.
int windowDpi(HWND window);

enum class PartsRedraw { kEach, kByCaller };  // kByCaller: the caller redraws the whole window next

// Lays the parts out for the window's client area at dpi and returns the layout used.
EditorLayout layoutEditorParts(const EditorParts& parts, int dpi, PartsRedraw redraw = PartsRedraw::kEach);

}  // namespace orvane
