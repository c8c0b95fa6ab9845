#include "editor/app/window_layout.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>

#include "foundation/unique_handle.h"

namespace orvane {

namespace {

using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);

struct PartPlace {
  HWND part;
  const LayoutRect& place;
};

// In one batch; should the system fail to make or run it, each part moves on its own.
void moveParts(std::initializer_list<PartPlace> parts, UINT flags) {
  HDWP moves = ::BeginDeferWindowPos(static_cast<int>(parts.size()));
  for (const PartPlace& p : parts) {
    if (moves == nullptr) break;
    moves = ::DeferWindowPos(moves, p.part, nullptr, p.place.x, p.place.y, p.place.width, p.place.height, flags);
  }
  if (moves != nullptr && ::EndDeferWindowPos(moves)) return;
  for (const PartPlace& p : parts)
    ::SetWindowPos(p.part, nullptr, p.place.x, p.place.y, p.place.width, p.place.height, flags);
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
  moveParts({{parts.searchBox, layout.searchBox},
             {parts.list, layout.list},
             {parts.separator, layout.separator},
             {parts.queueList, layout.queueList}},
            flags);
  // Its one column fills the panel, never narrower than the 480 pixels its texts are cut to.
  RECT queueClient{};
  ::GetClientRect(parts.queueList, &queueClient);
  ListView_SetColumnWidth(parts.queueList, 0, std::max<int>(scaleToDpi(480, dpi), queueClient.right));
  return layout;
}

}  // namespace orvane
