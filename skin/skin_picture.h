#pragma once
// Loading the files of a skin: pictures through the system picture loader, region files, colour
// files, and composing a button image over its backdrop with the image's mask.

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/unique_handle.h"
#include "skin/portable/colour_file.h"
#include "skin/portable/dpi_scale.h"

namespace orvane {

// The full path of a skin file: the active skin's, else the "Default" skin's.
std::string skinFilePath(const char* skinFileName);

// Bigger files or pictures than these are damaged or hostile; they give no bitmap.
inline constexpr std::size_t kMaxPictureFileBytes = 64u * 1024 * 1024;
inline constexpr int kMaxPictureSide = 8192;

// A device-dependent bitmap of the screen's format, or none when any step fails. With
// replaceBackground every pixel of the colour at (0, 0) becomes the button-face colour.
UniqueBitmap loadPicture(const char* path, bool replaceBackground = false);
UniqueBitmap loadPictureFromMemory(const void* data, std::size_t size, bool replaceBackground = false);
UniqueBitmap loadPictureResource(HINSTANCE instance, const char* name, const char* type,
                                 bool replaceBackground = false);

SIZE bitmapSize(HBITMAP bitmap);  // 0 x 0 for none

// Gives the window the polygon of the region file (alternate fill). False, leaving the window as it
// was, when the file is missing, unreadable, too large or has fewer than three corners.
bool applyRegion(HWND window, const char* path);

// count colours from a colour file; found (if given) tells whether the file could be read. A
// missing file gives count copies of firstDefault.
std::vector<ColourValue> readColours(const char* path, std::size_t count, ColourValue firstDefault = 0,
                                     bool* found = nullptr);

// Puts the backdrop's area at (x, y) around the image's shape: the mask is white where the
// backdrop shows and black where the image shows. A missing or empty mask leaves the image as is.
void composeWithMask(HBITMAP image, const char* maskPath, HBITMAP backdrop, int x, int y);
void composeWithMask(HBITMAP image, HBITMAP mask, HBITMAP backdrop, int x, int y);

// A copy of a 96-DPI picture in the screen's format, stretched to dpi by repeating pixels, so
// that a mask stretched alike still matches its image exactly.
UniqueBitmap screenCopyForDpi(HBITMAP picture, int dpi);

}  // namespace orvane
