#include "skin/popup_menu.h"

#include "foundation/unique_handle.h"

namespace orvane {

bool showPopupMenu(HINSTANCE instance, int menuId, HWND owner, POINT screen,
                   const std::function<void(HMENU)>& prepare) {
  UniqueMenu menu(::LoadMenuA(instance, MAKEINTRESOURCEA(menuId)));
  HMENU popup = menu ? ::GetSubMenu(menu.get(), 0) : nullptr;
  if (popup == nullptr) return false;
  if (prepare) prepare(popup);
  ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
  return true;
}

}  // namespace orvane
