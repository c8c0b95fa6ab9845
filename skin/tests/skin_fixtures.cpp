#include "skin/tests/skin_fixtures.h"

#include <cstdlib>

#include "foundation/settings_store.h"
#include "foundation/unique_handle.h"

namespace orvane::skintest {

namespace {
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void makeFolders(const std::string& path) {
  for (std::size_t i = 3; i < path.size(); ++i) {
    if (path[i] == '\\') ::CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  }
}
}  // namespace

std::vector<std::uint8_t> bmpBytes(int width, int height, const PixelAt& pixel) {
  int stride = (width * 3 + 3) & ~3;
  std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * height;
  std::vector<std::uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  put32(b, 54 + imageSize);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, width);
  put32(b, height);
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);
  put32(b, imageSize);
  put32(b, 3780);  // 96 dpi
  put32(b, 3780);
  put32(b, 0);
  put32(b, 0);
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      COLORREF c = pixel(x, row);
      b.push_back(GetBValue(c));
      b.push_back(GetGValue(c));
      b.push_back(GetRValue(c));
    }
    for (int pad = width * 3; pad < stride; ++pad) b.push_back(0);
  }
  return b;
}

COLORREF bitmapPixel(HBITMAP bitmap, int x, int y) {
  HDC screen = ::GetDC(nullptr);
  UniqueMemoryDc dc(::CreateCompatibleDC(screen));
  ::ReleaseDC(nullptr, screen);
  ScopedSelectObject select(dc.get(), bitmap);
  return ::GetPixel(dc.get(), x, y);
}

HBITMAP makeBitmap(int width, int height, const PixelAt& pixel) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  UniqueMemoryDc dc(::CreateCompatibleDC(screen));
  ::ReleaseDC(nullptr, screen);
  ScopedSelectObject select(dc.get(), bitmap);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) ::SetPixel(dc.get(), x, y, pixel(x, y));
  }
  return bitmap;
}

bool closeTo(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string testJpegPath() { return SKIN_TEST_JPEG; }

SkinFolder::SkinFolder() : settings_(temp_.path()) {}

std::string SkinFolder::path(const std::string& skin, const std::string& name) {
  std::string full = temp_.path() + "Skins\\" + skin + "\\" + name;
  makeFolders(full);
  return full;
}

void SkinFolder::writeBmp(const std::string& skin, const std::string& name, int width, int height,
                          const PixelAt& pixel) {
  auto bytes = bmpBytes(width, height, pixel);
  testing::writeFileBytes(path(skin, name), bytes.data(), bytes.size());
}

void SkinFolder::writeText(const std::string& skin, const std::string& name, const std::string& text) {
  testing::writeFileBytes(path(skin, name), text.data(), text.size());
}

void SkinFolder::writeBytes(const std::string& skin, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  testing::writeFileBytes(path(skin, name), bytes.data(), bytes.size());
}

void SkinFolder::setActive(const std::string& skin) {
  settings::writeText(skin.c_str(), "[SetActive]", HKEY_CURRENT_USER, settings::kSkinKey);
}

}  // namespace orvane::skintest
