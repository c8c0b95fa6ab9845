#include "foundation/clipboard.h"

#include <cstring>

namespace orvane {

bool placeOnClipboard(HWND owner, UINT format, const void* data, std::size_t size) {
  if (!::OpenClipboard(owner)) return false;
  ::EmptyClipboard();
  bool placed = false;
  if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)) {
    if (void* bytes = ::GlobalLock(memory)) {
      if (size) std::memcpy(bytes, data, size);
      ::GlobalUnlock(memory);
      placed = ::SetClipboardData(format, memory) != nullptr;
    }
    if (!placed) ::GlobalFree(memory);  // the clipboard owns it only once placed
  }
  ::CloseClipboard();
  return placed;
}

}  // namespace orvane
