#pragma once
// The plain dialog of a collection tool: its setup on WM_INITDIALOG and its commands, the rest
// left to WindowBase.

#include <windows.h>

#include "foundation/message_box.h"
#include "foundation/window_base.h"

namespace orvane {

class ToolDialog : public WindowBase {
 protected:
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_INITDIALOG: onInit(); return TRUE;
      case WM_COMMAND: onCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
      default: return WindowBase::handleMessage(message, wParam, lParam);
    }
  }
  virtual void onInit() {}
  // id: the control or menu item; code: its notification.
  virtual void onCommand(int id, int code) {}

  HWND item(int id) const { return GetDlgItem(hwnd(), id); }

  // Says why what was typed cannot be taken and puts the caret on the control at fault; false.
  bool refuse(const char* message, int focusId) {
    showMessage(hwnd(), message, kCaption, MB_OK | MB_ICONSTOP);
    SetFocus(item(focusId));
    return false;
  }
};

}  // namespace orvane
