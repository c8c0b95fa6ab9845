// The Playlist program's speed under Wine over a 20,000-entry playlist, with the real window:
// loading the file until the rows have painted, "By Artist" until the sorted rows have painted,
// and saving beside a plain write of the same bytes (and one flushed, as the save is). Run by
// scripts/playlist-bench.sh.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "playlist/app/playlist_window.h"
#include "playlist/bench/portable/speed_playlist.h"
#include "playlist/playlist_files.h"
#include "testing/test_support.h"

namespace {

double msSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now{}, frequency{};
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER now() {
  LARGE_INTEGER at{};
  ::QueryPerformanceCounter(&at);
  return at;
}

// A plain write of the bytes; flushed, as a save flushes before it replaces the file.
bool writePlain(const std::string& path, const std::string& bytes, bool flushed = false) {
  orvane::File file(path.c_str(), orvane::File::kWrite, orvane::File::kCreateAlways);
  return file.isOpen() && file.write(bytes.data(), static_cast<std::uint32_t>(bytes.size())) &&
         (!flushed || file.flush());
}

void paintNow(HWND window) { ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  if (!testing::skinnedInstallReady()) {
    std::fprintf(stderr, "playlist bench: no skins to copy\n");
    return 1;
  }
  testing::CleanSettings settings(testing::skinnedInstall().path());
  testing::TempFolder folder;
  const std::string list = folder.file("speed.m3u"), plain = folder.file("plain.m3u");
  const std::string content = bench::speedPlaylistM3u(count);
  if (!writePlain(list, content)) return 1;

  PlaylistWindow window;
  if (!window.open(::GetModuleHandleA(nullptr), 40, 40)) return 1;
  ::ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
  std::vector<double> load, byArtist, save, plainWrite, flushedWrite;
  for (int run = 0; run < runs; ++run) {
    window.playlist().clear();
    window.rebuild();
    paintNow(window.hwnd());

    LARGE_INTEGER start = now();
    window.playlist().setCurrentPlaylistPath(list);
    loadPlaylist(window.playlist());
    window.rebuild();
    paintNow(window.hwnd());
    load.push_back(msSince(start));
    if (window.playlist().size() != count) return 1;

    start = now();
    window.command(CMD_SORT_BY_ARTIST);
    paintNow(window.hwnd());
    byArtist.push_back(msSince(start));

    start = now();
    const bool saved = savePlaylist(window.playlist());
    save.push_back(msSince(start));
    start = now();
    const bool written = writePlain(plain, content);
    plainWrite.push_back(msSince(start));
    start = now();
    const bool flushed = writePlain(plain, content, true);
    flushedWrite.push_back(msSince(start));
    if (!saved || !written || !flushed) return 1;
    // The next run reads the file in its first order again.
    if (!writePlain(list, content)) return 1;
  }
  bench::printFigure("load_and_first_paint", load);
  bench::printFigure("by_artist", byArtist);
  bench::printFigure("save", save);
  bench::printFigure("plain_write", plainWrite);
  bench::printFigure("flushed_write", flushedWrite);
  return 0;
}
