#pragma once
// Test skins made at test time: an install folder with a "Skins\" folder, BMP pictures written in
// code, text files, and a clean settings store pointing at it.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/test_support.h"

namespace orvane::skintest {

using PixelAt = std::function<COLORREF(int x, int y)>;

// A 24-bit bottom-up BMP file.
std::vector<std::uint8_t> bmpBytes(int width, int height, const PixelAt& pixel);
inline PixelAt solid(COLORREF colour) {
  return [colour](int, int) { return colour; };
}

// The pixels of a bitmap, as 0x00BBGGRR values.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y);
// A screen-compatible bitmap filled by pixel.
HBITMAP makeBitmap(int width, int height, const PixelAt& pixel);

bool closeTo(COLORREF a, COLORREF b, int tolerance = 40);

// A JPEG of 64 x 48 pixels, red left half, blue right half, made at build time.
std::string testJpegPath();

class SkinFolder {
 public:
  SkinFolder();
  const std::string& installFolder() const { return temp_.path(); }
  // The full path of a file of a skin ("Default" or another), its folders made.
  std::string path(const std::string& skin, const std::string& name);
  void writeBmp(const std::string& skin, const std::string& name, int width, int height, const PixelAt& pixel);
  void writeText(const std::string& skin, const std::string& name, const std::string& text);
  void writeBytes(const std::string& skin, const std::string& name, const std::vector<std::uint8_t>& bytes);
  void setActive(const std::string& skin);

 private:
  testing::TempFolder temp_;
  testing::CleanSettings settings_;
};

}  // namespace orvane::skintest
