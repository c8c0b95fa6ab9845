#include "skin/popup_place.h"

#include <cstdint>

#include "foundation/settings_store.h"
#include "skin/tooltip_manager.h"

namespace orvane {

Box workAreaBox() {
  RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return boxOf(area);
}

// The values are DWORDs: a place left of or above the screen is stored in two's complement.
Place storedPopupPlace(const PopupPlaceSettings& names) {
  return {static_cast<int>(settings::readNumber(names.x)), static_cast<int>(settings::readNumber(names.y))};
}

void storePopupPlace(HWND window, bool closedByUser, const PopupPlaceSettings& names) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const PlaceToStore stored = placeToStore(closedByUser, boxOf(frame));
  settings::writeNumber(static_cast<std::uint32_t>(stored.x), names.x);
  if (stored.y) settings::writeNumber(static_cast<std::uint32_t>(*stored.y), names.y);
}

void runPopupLoop(SkinnedWindow& window, UINT timerMilliseconds,
                  const std::function<void()>& onTick) {
  constexpr UINT_PTR kTimerId = 1;
  ::SetTimer(window.hwnd(), kTimerId, timerMilliseconds, nullptr);
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == window.hwnd() && message.wParam == kTimerId) {
      if (onTick) onTick();
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  ::KillTimer(window.hwnd(), kTimerId);
  if (window.tooltips()) window.tooltips()->hide();
}

}  // namespace orvane
