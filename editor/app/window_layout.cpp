#include "editor/app/window_layout.h"

#include <commctrl.h>

#include <algorithm>

namespace orvane {

namespace {

void moveTo(HWND part, const LayoutRect& r) { ::MoveWindow(part, r.x, r.y, r.width, r.height, TRUE); }

}  // namespace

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
