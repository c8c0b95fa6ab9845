#include "histview/histview_app.h"

#include <objbase.h>

#include <algorithm>

#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "foundation/unique_handle.h"
#include "histview/histview_window.h"
#include "skin/popup_place.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"

namespace orvane {
namespace {

constexpr UINT kTimerMilliseconds = 2000;

constexpr PopupPlaceSettings kPlaceSettings{"Vrx-Histview-X", "Vrx-Histview-Y"};

// The window that opened us is the one in front at our start. The control it was opened from is
// its child window under the pointer or, for buttons drawn on the window itself, the strip of the
// window between the nearest child windows above and below the pointer.
struct Opener {
  Box window, control;
};

struct StripSearch {
  HWND parent;
  POINT pointer;
  Box strip;
};

BOOL CALLBACK narrowStrip(HWND child, LPARAM param) {
  auto& search = *reinterpret_cast<StripSearch*>(param);
  if (::GetAncestor(child, GA_PARENT) != search.parent || !::IsWindowVisible(child)) return TRUE;
  RECT rect{};
  ::GetWindowRect(child, &rect);
  if (rect.bottom <= search.pointer.y) search.strip.top = std::max<int>(search.strip.top, rect.bottom);
  if (rect.top > search.pointer.y) search.strip.bottom = std::min<int>(search.strip.bottom, rect.top);
  return TRUE;
}

Opener openerAt(POINT pointer) {
  Opener opener;
  HWND front = ::GetForegroundWindow();
  if (!front || !::IsWindowVisible(front) || ::IsIconic(front)) return opener;
  RECT rect{};
  ::GetWindowRect(front, &rect);
  opener.window = boxOf(rect);
  HWND under = ::WindowFromPoint(pointer);
  if (!under || ::GetAncestor(under, GA_ROOT) != front) return opener;
  while (under != front && ::GetAncestor(under, GA_PARENT) != front) under = ::GetAncestor(under, GA_PARENT);
  if (under != front) {
    ::GetWindowRect(under, &rect);
    opener.control = boxOf(rect);
    return opener;
  }
  StripSearch search{front, pointer, opener.window};
  ::EnumChildWindows(front, narrowStrip, reinterpret_cast<LPARAM>(&search));
  opener.control = search.strip;
  return opener;
}

}  // namespace

void connectToPlayer(HistviewWindow& window) {
  window.onPlay = [](const TrackRecord& record) { playNow(record); };
  window.onEnqueue = [&window](const TrackRecord& record) {
    paths::PathBuffer queue;
    paths::queueFile(queue);
    appendQueueBlock(queue, blockFromRecord(record));
    play();
    // Our own change must not make the list reload.
    window.setLastChangeCount(commonSet().OvPlayListChanged.number());
  };
  window.reloadPreviouslyPlayed = readPreviouslyPlayed;
}

int runHistview(HINSTANCE instance) {
  settings::setDefaults(HKEY_CURRENT_USER, settings::kSettingsKey);
  ScopedComInit com;
  openCommonSet();
  CommonSet& link = commonSet();
  const HistoryMode mode = historyModeFromSetting(settings::readNumber("HistviewLastSel"));

  POINT pointer{};
  ::GetCursorPos(&pointer);
  const Opener opener = openerAt(pointer);  // before our own window can come to the front
  HistoryLists lists = readHistoryLists();
  const Box area = workAreaBox();
  HistviewWindow window;
  if (!window.open(instance, mode, std::move(lists), area.left, area.bottom)) return 1;
  window.setLastChangeCount(link.OvPlayListChanged.number());

  RECT frame{};
  ::GetWindowRect(window.hwnd(), &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const Place stored = storedPopupPlace(kPlaceSettings);
  const Place target = popupBesideOpener(pointer.x, pointer.y, width, height, area, opener.window, opener.control,
                                         stored.x, stored.y);

  bool closing = false;
  connectToPlayer(window);
  window.onClose = [&](HistviewClose why) {
    if (closing) return;
    closing = true;
    storePopupPlace(window.hwnd(), why == HistviewClose::kByUser, kPlaceSettings);
    ::PostQuitMessage(0);
  };

  // Slide up from the bottom edge of the work area, 25 pixels every 25 ms.
  const int bottom = area.bottom;
  window.moveAndSize(target.x, bottom, -1, -1);
  window.show();
  ::SetForegroundWindow(window.hwnd());
  window.slideTo(target.y, [bottom](DWORD elapsed) { return slideTop(bottom, -1, elapsed); });
  runPopupLoop(window, kTimerMilliseconds,
               [&] { window.onTimerTick(link.OvPlayListChanged.number(), link.evtOvClose.test()); });
  RECT place{};
  ::GetWindowRect(window.hwnd(), &place);
  const int top = place.top;
  window.slideTo(std::max<int>(top, area.bottom), [top](DWORD elapsed) { return slideTop(top, +1, elapsed); });
  const HistoryMode last = window.mode();
  window.destroy();
  settings::writeNumber(static_cast<std::uint32_t>(last), "HistviewLastSel");
  closeCommonSet();
  return 0;
}

}  // namespace orvane
