#pragma once
// Putting data on the clipboard in one format, replacing what it held.

#include <windows.h>

#include <cstddef>

namespace orvane {

// Copies size bytes into a block the clipboard takes over. False when the clipboard could not be
// opened or took nothing.
bool placeOnClipboard(HWND owner, UINT format, const void* data, std::size_t size);

}  // namespace orvane
