#include "editor/app/window_layout.h"

#include <commctrl.h>

#include <algorithm>

#include "foundation/unique_handle.h"

namespace orvane {

namespace {

using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);

HDWP moveTo(HDWP moves, HWND part, const LayoutRect& r, UINT flags) {
  if (moves == nullptr) return nullptr;
  return ::DeferWindowPos(moves, part, nullptr, r.x, r.y, r.width, r.height, flags);
}

}  // namespace

int windowDpi(HWND window) {
  // Looked up at run time: older systems have no per-window DPI.
  static const auto entry = reinterpret_cast<GetDpiForWindowEntry>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (entry != nullptr) {
    if (const UINT dpi = entry(window); dpi > 0) return static_cast<int>(dpi);
  }
  const ScopedWindowDc dc(window);
  const int dpi = dc ? ::GetDeviceCaps(dc.get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : kDesignDpi;
}

EditorLayout layoutEditorParts(const EditorParts& parts, int dpi, PartsRedraw redraw) {
  RECT client{};
  ::GetClientRect(parts.window, &client);
  const EditorLayout layout = editorLayout(client.right, client.bottom, dpi);
  // Moved in one batch, and unpainted when the caller redraws the whole window next: under Wine
  // every move of a shown window's part costs a redraw of the window.
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (redraw == PartsRedraw::kByCaller ? SWP_NOREDRAW : 0);
  HDWP moves = ::BeginDeferWindowPos(4);
  moves = moveTo(moves, parts.searchBox, layout.searchBox, flags);
  moves = moveTo(moves, parts.list, layout.list, flags);
  moves = moveTo(moves, parts.separator, layout.separator, flags);
  moves = moveTo(moves, parts.queueList, layout.queueList, flags);
  if (moves != nullptr) ::EndDeferWindowPos(moves);
  // Its one column fills the panel, never narrower than the 480 pixels its texts are cut to.
  RECT queueClient{};
  ::GetClientRect(parts.queueList, &queueClient);
  ListView_SetColumnWidth(parts.queueList, 0, std::max<int>(scaleToDpi(480, dpi), queueClient.right));
  return layout;
}

}  // namespace orvane
