#include "menu/number_box.h"

#include <string>

#include "menu/menu_panel.h"
#include "menu/portable/box_number.h"

namespace orvane {

NumberBox::~NumberBox() {
  if (edit_ != nullptr && ::IsWindow(edit_)) ::DestroyWindow(edit_);
}

bool NumberBox::create(HWND parent, int id, RECT place, std::int32_t value) {
  id_ = id;
  edit_ = ::CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", std::to_string(value).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
  if (edit_ == nullptr) return false;
  font_ = makePanelFont();
  ::SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  ::SendMessageA(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  return true;
}

bool NumberBox::handleCommand(WPARAM wParam, LPARAM lParam) {
  if (edit_ == nullptr || reinterpret_cast<HWND>(lParam) != edit_ || LOWORD(wParam) != id_ ||
      HIWORD(wParam) != EN_CHANGE) {
    return false;
  }
  char text[64] = {};
  ::GetWindowTextA(edit_, text, sizeof(text));
  if (onChange) onChange(leadingNumber(text));
  return true;
}

void NumberBox::focus() const {
  if (edit_ != nullptr) ::SetFocus(edit_);
}

}  // namespace orvane
