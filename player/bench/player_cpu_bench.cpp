// The player's CPU time while it plays one track under Wine, as a share of one core: started as
// the programs start it, the track handed over with "play now", measured from the moment it plays
// until it ends or the seconds given have passed. Run by scripts/player-cpu-bench.sh, once with a
// sound device (the track decoded and played through wave-out) and once without (the silent
// clock). The null sound device of the tests takes sound faster than real time, so there the
// player decodes more per second than a real device would ask: the figure is an upper bound.
//   player_cpu_bench.exe TRACK SECONDS RUNS
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/portable/text.h"
#include "foundation/portable/track_record_ops.h"
#include "suite/play_queue.h"
#include "suite/player_link.h"
#include "testing/test_support.h"

using namespace orvane;

namespace {

double cpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  auto seconds = [](const FILETIME& t) {
    return static_cast<double>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

std::string playing() {
  TrackRecord r{};
  commonSet().OvTrackPlaying.get(&r);
  return std::string(fieldText(r.path));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "player_cpu_bench: TRACK SECONDS RUNS\n");
    return 2;
  }
  const std::string track = argv[1];
  const double seconds = std::atof(argv[2]);
  const int runs = std::max(1, std::atoi(argv[3]));
  testing::CleanSettings settings(testing::installDir());
  std::vector<double> shares;
  for (int run = 0; run < runs; ++run) {
    HANDLE player = testing::startProcess(testing::installDir() + "amp.exe", "/clockspeed:1");
    if (player == nullptr || !testing::pumpUntil([] { return commonSet().evtOvAMPRunning.test(); }, std::chrono::seconds(15))) {
      std::fprintf(stderr, "player_cpu_bench: the player did not start\n");
      return 1;
    }
    resetPlayNowClock();
    playNow(recordFromPath(track));
    if (!testing::pumpUntil([&] { return playing() == track; }, std::chrono::seconds(15))) {
      std::fprintf(stderr, "player_cpu_bench: the track did not start\n");
      return 1;
    }
    const double before = cpuSeconds(player);
    const auto start = std::chrono::steady_clock::now();
    std::uint32_t played = 0;  // ms of the track
    std::uint32_t length = 0;  // as the player published it while the track played
    testing::pumpUntil(
        [&] {
          TrackTime t{};
          commonSet().OvTrackTime.get(&t);
          if (playing() != track) return true;  // ended: all of it played
          played = t.elapsedMs;
          if (t.lengthMs != 0) length = t.lengthMs;
          return false;
        },
        std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    const double cpu = cpuSeconds(player) - before;
    if (playing() != track && length != 0) played = length;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    commonSet().evtOvClose.set();
    ::WaitForSingleObject(player, 10000);
    ::CloseHandle(player);
    commonSet().evtOvClose.reset();
    if (played < 1000) {
      std::fprintf(stderr, "player_cpu_bench: the track did not play\n");
      return 1;
    }
    std::fprintf(stderr, "run %d: %.2f s of CPU over %.1f s of the track in %.1f s\n", run + 1, cpu, played / 1000.0, wall);
    shares.push_back(100.0 * cpu / wall);
  }
  std::sort(shares.begin(), shares.end());
  std::printf("figure cpu %.2f %.2f %.2f\n", shares[shares.size() / 2], shares.front(), shares.back());
  return 0;
}
