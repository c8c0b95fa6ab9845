#include "editor/app/window_layout.h"

#include <commctrl.h>

#include <algorithm>

#include "foundation/unique_handle.h"

namespace orvane {

namespace {

using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);

void moveTo(HWND part, const LayoutRect& r) { ::MoveWindow(part, r.x, r.y, r.width, r.height, TRUE); }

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

EditorLayout layoutEditorParts(const EditorParts& parts, int dpi) {
  RECT client{};
  ::GetClientRect(parts.window, &client);
  const EditorLayout layout = editorLayout(client.right, client.bottom, dpi);
  moveTo(parts.searchBox, layout.searchBox);
  moveTo(parts.list, layout.list);
  moveTo(parts.separator, layout.separator);
  moveTo(parts.queueList, layout.queueList);
  // Its one column fills the panel, never narrower than the 480 pixels its texts are cut to.
  RECT queueClient{};
  ::GetClientRect(parts.queueList, &queueClient);
  ListView_SetColumnWidth(parts.queueList, 0, std::max<int>(scaleToDpi(480, dpi), queueClient.right));
  return layout;
}

}  // namespace orvane
