#include "skin/skin_picture.h"

#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <cstring>

#include "foundation/file.h"
#include "foundation/standard_paths.h"
#include "skin/portable/picture_header.h"
#include "skin/portable/region_file.h"

namespace orvane {

namespace {

template <typename T>
struct ComRelease {
  T* p = nullptr;
  ~ComRelease() {
    if (p != nullptr) p->Release();
  }
};

// Reads the whole file, or fails for a missing, unreadable or oversized one.
bool readWholeFile(const char* path, std::vector<std::uint8_t>& bytes) {
  if (path == nullptr || path[0] == '\0') return false;
  File file(path, File::kRead, File::kOpenExisting, /*report=*/false, /*shared=*/true);
  if (!file.isOpen()) return false;
  std::uint64_t size = file.size();
  if (size > kMaxPictureFileBytes) return false;
  bytes.resize(static_cast<std::size_t>(size));
  if (size == 0) return true;
  bool failed = false;
  std::uint32_t got = file.read(bytes.data(), static_cast<std::uint32_t>(size), File::kFromStart, &failed);
  if (failed) return false;
  bytes.resize(got);
  return true;
}

void replaceBackgroundColour(HBITMAP bitmap, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  ScopedWindowDc screen;
  if (::GetDIBits(screen.get(), bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) == 0) return;
  COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  std::uint32_t faceBits = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
  std::uint32_t background = pixels[0] & 0x00FFFFFF;
  for (auto& p : pixels) {
    if ((p & 0x00FFFFFF) == background) p = faceBits;
  }
  ::SetDIBits(screen.get(), bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

// An uncompressed BMP straight into a bitmap of the screen's format: the system picture loader
// takes several times as long for the same pixels, and a skin is made of dozens of them.
UniqueBitmap plainBmpBitmap(const std::uint8_t* data, const PlainBmp& layout) {
  // The header and palette copied to an aligned place: in the file they sit at an odd offset.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD palette[256];
  } info{};
  std::memcpy(&info, data + layout.infoOffset, std::min(sizeof(info), layout.bitsOffset - layout.infoOffset));
  ScopedWindowDc screen;
  return UniqueBitmap(::CreateDIBitmap(screen.get(), &info.header, CBM_INIT, data + layout.bitsOffset,
                                       reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS));
}

}  // namespace

std::string skinFilePath(const char* skinFileName) {
  paths::PathBuffer path{};
  paths::skinFile(path, skinFileName != nullptr ? skinFileName : "");
  return path;
}

UniqueBitmap loadPictureFromMemory(const void* data, std::size_t size, bool replaceBackground) {
  if (data == nullptr || size == 0 || size > kMaxPictureFileBytes) return {};
  // The system loader overruns its buffers on some gigantic frame sizes; such files never reach it.
  if (!pictureSizeAcceptable(static_cast<const std::uint8_t*>(data), size, kMaxPictureSide)) return {};
  if (const PlainBmp bmp = plainBmpLayout(static_cast<const std::uint8_t*>(data), size, kMaxPictureSide); bmp.plain) {
    UniqueBitmap bitmap = plainBmpBitmap(static_cast<const std::uint8_t*>(data), bmp);
    if (!bitmap) return {};
    const SIZE side = bitmapSize(bitmap.get());
    if (replaceBackground) replaceBackgroundColour(bitmap.get(), side.cx, side.cy);
    return bitmap;
  }
  // The stream owns the movable block and frees it on release.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return {};
  void* target = ::GlobalLock(block);
  if (target == nullptr) {
    ::GlobalFree(block);
    return {};
  }
  std::memcpy(target, data, size);
  ::GlobalUnlock(block);

  ComRelease<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(block, TRUE, &stream.p)) || stream.p == nullptr) {
    ::GlobalFree(block);
    return {};
  }
  ComRelease<IPicture> picture;
  if (FAILED(::OleLoadPicture(stream.p, static_cast<LONG>(size), FALSE, IID_IPicture,
                              reinterpret_cast<void**>(&picture.p))) ||
      picture.p == nullptr) {
    return {};
  }
  OLE_XSIZE_HIMETRIC himetricWidth = 0;
  OLE_YSIZE_HIMETRIC himetricHeight = 0;
  if (FAILED(picture.p->get_Width(&himetricWidth)) || FAILED(picture.p->get_Height(&himetricHeight))) return {};

  ScopedWindowDc screen;
  // Rounded: 0.01 mm units are coarser than pixels, and a cut-off quotient loses the last row or column.
  long long width = ::MulDiv(himetricWidth, ::GetDeviceCaps(screen.get(), LOGPIXELSX), 2540);
  long long height = ::MulDiv(himetricHeight, ::GetDeviceCaps(screen.get(), LOGPIXELSY), 2540);
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return {};

  UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), static_cast<int>(width), static_cast<int>(height)));
  if (!bitmap) return {};
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  if (!dc) return {};
  {
    ScopedSelectObject select(dc.get(), bitmap.get());
    if (FAILED(picture.p->Render(dc.get(), 0, 0, static_cast<int>(width), static_cast<int>(height), 0,
                                 himetricHeight, himetricWidth, -himetricHeight, nullptr))) {
      return {};
    }
  }
  if (replaceBackground) replaceBackgroundColour(bitmap.get(), static_cast<int>(width), static_cast<int>(height));
  return bitmap;
}

UniqueBitmap loadPicture(const char* path, bool replaceBackground) {
  std::vector<std::uint8_t> bytes;
  if (!readWholeFile(path, bytes)) return {};
  return loadPictureFromMemory(bytes.data(), bytes.size(), replaceBackground);
}

UniqueBitmap loadPictureResource(HINSTANCE instance, const char* name, const char* type, bool replaceBackground) {
  if (instance == nullptr) instance = ::GetModuleHandleA(nullptr);
  HRSRC resource = ::FindResourceA(instance, name, type);
  if (resource == nullptr) return {};
  DWORD size = ::SizeofResource(instance, resource);
  HGLOBAL loaded = ::LoadResource(instance, resource);
  const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return loadPictureFromMemory(data, size, replaceBackground);
}

SIZE bitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof(info), &info) == 0) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

bool applyRegion(HWND window, const char* path) {
  if (window == nullptr || path == nullptr) return false;
  File file(path, File::kRead, File::kOpenExisting, false, true);
  if (!file.isOpen()) return false;
  std::uint64_t size = file.size();
  if (size / kRegionPointBytes > kMaxRegionPoints) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0) {
    bool failed = false;
    std::uint32_t got = file.read(bytes.data(), static_cast<std::uint32_t>(size), File::kFromStart, &failed);
    if (failed) return false;
    bytes.resize(got);
  }
  std::vector<RegionPoint> corners;
  if (!parseRegionPoints(bytes.data(), bytes.size(), corners)) return false;
  // Fewer than three corners enclose nothing; an empty region would make the window invisible,
  // so such a file leaves the window rectangular like a missing one.
  if (corners.size() < 3) return false;
  std::vector<POINT> points;
  points.reserve(corners.size());
  for (const auto& c : corners) points.push_back({c.x, c.y});
  HRGN region = ::CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
  if (region == nullptr) return false;
  // The window owns the region from here on.
  if (::SetWindowRgn(window, region, TRUE) == 0) {
    ::DeleteObject(region);
    return false;
  }
  return true;
}

std::vector<ColourValue> readColours(const char* path, std::size_t count, ColourValue firstDefault, bool* found) {
  if (found != nullptr) *found = false;
  std::vector<std::uint8_t> bytes;
  // Colour files are a few lines; anything past the picture limit is not one.
  if (!readWholeFile(path, bytes)) return std::vector<ColourValue>(count, firstDefault);
  if (found != nullptr) *found = true;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return parseColours(text, count, firstDefault);
}

void composeWithMask(HBITMAP image, const char* maskPath, HBITMAP backdrop, int x, int y) {
  if (image == nullptr) return;
  composeWithMask(image, loadPicture(maskPath).get(), backdrop, x, y);
}

UniqueBitmap screenCopyForDpi(HBITMAP picture, int dpi) {
  const SIZE from = bitmapSize(picture);
  if (picture == nullptr || from.cx <= 0 || from.cy <= 0) return {};
  const int width = std::max(1, scaleToDpi(from.cx, dpi));
  const int height = std::max(1, scaleToDpi(from.cy, dpi));
  ScopedWindowDc screen;
  UniqueBitmap copy(::CreateCompatibleBitmap(screen.get(), width, height));
  UniqueMemoryDc fromDc(::CreateCompatibleDC(screen.get()));
  UniqueMemoryDc toDc(::CreateCompatibleDC(screen.get()));
  if (!copy || !fromDc || !toDc) return {};
  ScopedSelectObject selectFrom(fromDc.get(), picture);
  ScopedSelectObject selectTo(toDc.get(), copy.get());
  ::SetStretchBltMode(toDc.get(), COLORONCOLOR);
  ::StretchBlt(toDc.get(), 0, 0, width, height, fromDc.get(), 0, 0, from.cx, from.cy, SRCCOPY);
  return copy;
}

void composeWithMask(HBITMAP image, HBITMAP mask, HBITMAP backdrop, int x, int y) {
  if (image == nullptr) return;
  SIZE maskSize = bitmapSize(mask);
  if (mask == nullptr || maskSize.cx <= 0 || maskSize.cy <= 0) return;
  SIZE size = bitmapSize(image);
  if (size.cx <= 0 || size.cy <= 0) return;

  ScopedWindowDc screen;
  UniqueBitmap work(::CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
  UniqueMemoryDc workDc(::CreateCompatibleDC(screen.get()));
  UniqueMemoryDc sourceDc(::CreateCompatibleDC(screen.get()));
  if (!work || !workDc || !sourceDc) return;
  ScopedSelectObject selectWork(workDc.get(), work.get());
  if (backdrop != nullptr) {
    ScopedSelectObject select(sourceDc.get(), backdrop);
    ::BitBlt(workDc.get(), 0, 0, size.cx, size.cy, sourceDc.get(), x, y, SRCCOPY);
  } else {
    ::PatBlt(workDc.get(), 0, 0, size.cx, size.cy, BLACKNESS);
  }
  {
    ScopedSelectObject select(sourceDc.get(), mask);
    ::BitBlt(workDc.get(), 0, 0, size.cx, size.cy, sourceDc.get(), 0, 0, SRCAND);
  }
  ScopedSelectObject select(sourceDc.get(), image);
  ::BitBlt(workDc.get(), 0, 0, size.cx, size.cy, sourceDc.get(), 0, 0, SRCPAINT);
  ::BitBlt(sourceDc.get(), 0, 0, size.cx, size.cy, workDc.get(), 0, 0, SRCCOPY);
}

}  // namespace orvane
