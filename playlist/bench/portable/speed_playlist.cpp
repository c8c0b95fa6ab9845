#include "playlist/bench/portable/speed_playlist.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace orvane::bench {

std::string speedPlaylistM3u(std::size_t count) {
  static const char* const kArtists[] = {"Tallow Bay", "Marrow Sound", "Quiet Hands", "Ash Cove", "The Lanterns",
                                         "Harbour Lights", "North Quay", "Salt & Iron"};
  static const char* const kWords[] = {"Lanterns", "Cove", "Harbour", "Low Tide", "Kite", "Ember", "Fathom", "Drift"};
  std::string text = "#EXTM3U\r\n";
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  char line[512];
  for (std::size_t i = 0; i < count; ++i) {
    const char* artist = kArtists[next() % 8];
    const char* a = kWords[next() % 8];
    const char* b = kWords[next() % 8];
    const unsigned album = next() % 40, track = next() % 20 + 1, seconds = next() % 400 + 60;
    std::snprintf(line, sizeof line, "#EXTINF:%u,%s - %s %s %u\r\n%s\\Album %u\\%02u - %s %s.mp3\r\n", seconds, artist, a,
                  b, static_cast<unsigned>(i), artist, album, track, a, b);
    text += line;
  }
  return text;
}

void printFigure(const char* name, std::vector<double> runsMs) {
  if (runsMs.empty()) return;
  std::sort(runsMs.begin(), runsMs.end());
  std::printf("figure %s %.2f %.2f %.2f\n", name, runsMs[runsMs.size() / 2], runsMs.front(), runsMs.back());
  std::fflush(stdout);
}

}  // namespace orvane::bench
