// The portable core's share of the Playlist program's timed work, natively, over the same
// 20,000-entry playlist as the Windows run: reading it, "By Artist", and writing it beside a
// plain write of the same bytes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "playlist/bench/portable/speed_playlist.h"
#include "playlist/portable/playlist_format.h"
#include "playlist/portable/playlist_model.h"
#include "playlist/portable/playlist_sort.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// A plain write of the bytes; flushed to the disk, as a save is.
bool writeBytes(const std::string& path, const std::string& bytes, bool flushed = false) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (flushed) ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && ok;
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::string content = bench::speedPlaylistM3u(count);
  const std::string folder = "C:\\Lists\\";
  const std::string scratch = "/tmp/orvane-playlist-speed.m3u";
  std::vector<double> load, byArtist, save, plain, flushedPlain;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    const std::vector<PlaylistEntry> entries = readM3u(content, folder);
    load.push_back(msSince(start));

    PlaylistModel model;
    model.assign(entries);
    start = Clock::now();
    sortByArtist(model);
    byArtist.push_back(msSince(start));

    start = Clock::now();
    const bool saved = writeBytes(scratch, writeModelPlaylist(model, folder + "speed.m3u"), true);
    save.push_back(msSince(start));
    start = Clock::now();
    const bool written = writeBytes(scratch, content);
    plain.push_back(msSince(start));
    start = Clock::now();
    const bool flushed = writeBytes(scratch, content, true);
    flushedPlain.push_back(msSince(start));
    if (!saved || !written || !flushed || entries.size() != count) return 1;
  }
  std::remove(scratch.c_str());
  bench::printFigure("load_and_first_paint", load);
  bench::printFigure("by_artist", byArtist);
  bench::printFigure("save", save);
  bench::printFigure("plain_write", plain);
  bench::printFigure("flushed_write", flushedPlain);
  return 0;
}
