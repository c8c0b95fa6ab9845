#include "menu/message_loop.h"

namespace orvane {

void runMessagesWhile(const std::function<bool()>& running, HWND dialog) {
  MSG message;
  while (running()) {
    const BOOL got = ::GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (dialog != nullptr && ::IsDialogMessageA(dialog, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

}  // namespace orvane
