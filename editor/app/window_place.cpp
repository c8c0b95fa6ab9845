#include "editor/app/window_place.h"

#include "foundation/settings_store.h"

namespace orvane {
namespace {

// The stored place: the frame in screen pixels, or the flag of a minimised window.
constexpr const char* kX = "MMC-X";
constexpr const char* kY = "MMC-Y";
constexpr const char* kWidth = "MMC-W";
constexpr const char* kHeight = "MMC-H";
constexpr const char* kIconic = "MMC-Iconic";
constexpr const char* kPlaceSettings[] = {kX, kY, kWidth, kHeight, kIconic};

int stored(const char* name) { return static_cast<int>(settings::readNumber(name)); }
void store(const char* name, LONG value) { settings::writeNumber(static_cast<std::uint32_t>(value), name); }

}  // namespace

void placeEditorWindow(HWND window) {
  if (stored(kIconic) != 0) {
    ::ShowWindow(window, SW_SHOWMAXIMIZED);
    ::ShowWindow(window, SW_MINIMIZE);
  } else if (settings::valueExists(kX)) {
    ::MoveWindow(window, stored(kX), stored(kY), stored(kWidth), stored(kHeight), FALSE);
    ::ShowWindow(window, SW_SHOWNORMAL);
  } else {
    // Maximised, with a restored size that still holds a useful list: four fifths of the work
    // area, centred in it (the dialog's own size shows about seven rows).
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = (work.right - work.left) * 4 / 5, height = (work.bottom - work.top) * 4 / 5;
    WINDOWPLACEMENT place{};
    place.length = sizeof(place);
    ::GetWindowPlacement(window, &place);
    // The normal position counts from the work area's corner.
    const int left = (work.right - work.left - width) / 2, top = (work.bottom - work.top - height) / 2;
    place.rcNormalPosition = RECT{left, top, left + width, top + height};
    place.showCmd = SW_SHOWMAXIMIZED;
    ::SetWindowPlacement(window, &place);
  }
}

void storeEditorWindowPlace(HWND window) {
  for (const char* name : kPlaceSettings) settings::deleteValue(name);
  if (::IsIconic(window)) {
    store(kIconic, 1);
  } else if (!::IsZoomed(window)) {
    RECT place{};
    ::GetWindowRect(window, &place);
    store(kX, place.left);
    store(kY, place.top);
    store(kWidth, place.right - place.left);
    store(kHeight, place.bottom - place.top);
  }
}

}  // namespace orvane
