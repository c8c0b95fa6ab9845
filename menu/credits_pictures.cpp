#include "menu/credits_pictures.h"

#include <string_view>

namespace orvane {
namespace {

// One row per string; '#' is drawn in the picture's colour, anything else stays black.
constexpr std::string_view kShip[] = {
    "..........#..........", ".........###.........", ".........###.........", "....#....###....#....",
    "....#...#####...#....", "..###############....", ".#################...", "###################..",
    "#####################", "#####################", "###.....#####.....###",
};
constexpr std::string_view kTopAlien[] = {
    ".......##.......", "......####......", ".....######.....", "....##.##.##....", "....########....",
    "......#..#......", ".....#.##.#.....", "....#.#..#.#....",
};
constexpr std::string_view kMiddleAlien[] = {
    "...#.......#....", "....#.....#.....", "...#########....", "..##.#####.##...", ".#############..",
    ".#.#########.#..", ".#.#.......#.#..", "....##...##.....",
};
constexpr std::string_view kLowAlien[2][8] = {
    {"....#######.....", ".############...", "###...###...###.", "###############.", "....###.###.....",
     "...##.....##....", "....##...##.....", "................"},
    {"....#######.....", ".############...", "###...###...###.", "###############.", "...####.####....",
     "..##...#...##...", ".##.........##..", "................"},
};

template <std::size_t N>
UniqueBitmap fromPattern(HDC dc, const std::string_view (&rows)[N], COLORREF colour, int scale = 1) {
  const int width = static_cast<int>(rows[0].size()) * scale, height = static_cast<int>(N) * scale;
  UniqueBitmap bitmap(::CreateCompatibleBitmap(dc, width, height));
  UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  if (!bitmap || !memory) return {};
  ScopedSelectObject select(memory.get(), bitmap.get());
  ::PatBlt(memory.get(), 0, 0, width, height, BLACKNESS);
  UniqueGdiObject brush(::CreateSolidBrush(colour));
  for (std::size_t y = 0; y < N; ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != '#') continue;
      const RECT r{static_cast<LONG>(x) * scale, static_cast<LONG>(y) * scale, static_cast<LONG>(x + 1) * scale,
                   static_cast<LONG>(y + 1) * scale};
      ::FillRect(memory.get(), &r, static_cast<HBRUSH>(brush.get()));
    }
  }
  return bitmap;
}

UniqueBitmap label(HDC dc, const char* text, COLORREF colour) {
  constexpr int kWidth = 90, kHeight = 16;
  UniqueBitmap bitmap(::CreateCompatibleBitmap(dc, kWidth, kHeight));
  UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  if (!bitmap || !memory) return {};
  ScopedSelectObject select(memory.get(), bitmap.get());
  ::PatBlt(memory.get(), 0, 0, kWidth, kHeight, BLACKNESS);
  UniqueFont font(::CreateFontA(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New"));
  ScopedSelectObject selectFont(memory.get(), font.get());
  ::SetBkMode(memory.get(), TRANSPARENT);
  ::SetTextColor(memory.get(), colour);
  ::TextOutA(memory.get(), 0, 0, text, static_cast<int>(std::string_view(text).size()));
  return bitmap;
}

}  // namespace

bool CreditsPictures::make(HDC dc) {
  ship = fromPattern(dc, kShip, RGB(80, 220, 120));
  scoreLabel = label(dc, "SCORE", RGB(120, 200, 255));
  livesLabel = label(dc, "LIVES", RGB(120, 200, 255));
  topAlien = fromPattern(dc, kTopAlien, RGB(255, 90, 200));
  middleAlien = fromPattern(dc, kMiddleAlien, RGB(90, 220, 255));
  lowAlien[0] = fromPattern(dc, kLowAlien[0], RGB(255, 210, 80));
  lowAlien[1] = fromPattern(dc, kLowAlien[1], RGB(255, 210, 80));
  return ship && scoreLabel && livesLabel && topAlien && middleAlien && lowAlien[0] && lowAlien[1];
}

}  // namespace orvane
