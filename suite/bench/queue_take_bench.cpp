// What one take from a long queue file costs, for takeNextTrack beside the plain way of moving
// every later block forward, measured in the same run. Run by hand under Wine:
//   wine queue_take_bench.exe [blocks] [takes] [way: both, take, shift]
// Wine opens files in its server, so the bytes written are counted from outside, as the
// difference between a run with takes and one without:
//   strace -f -e trace=pwrite64,write -o log wine queue_take_bench.exe 20000 20 take
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "suite/play_queue.h"
#include "foundation/settings_store.h"
#include "foundation/standard_paths.h"
#include "testing/test_support.h"

namespace {

using namespace orvane;

double nowMs() {
  LARGE_INTEGER counter, frequency;
  ::QueryPerformanceCounter(&counter);
  ::QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The plain take: read the file, write every later block one place forward, cut the end off.
bool shiftingTake(const char* path) {
  File file(path, File::kReadWrite, File::kOpenExisting);
  if (!file.isOpen()) return false;
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  bytes.resize(file.read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), File::kFromStart));
  const std::size_t count = bytes.size() / kQueueBlockSize;
  if (count > 1)
    file.write(bytes.data() + kQueueBlockSize, static_cast<std::uint32_t>((count - 1) * kQueueBlockSize),
               File::kFromStart);
  return count > 0 && file.truncate(static_cast<std::int64_t>((count - 1) * kQueueBlockSize));
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t blocks = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20000;
  const int takes = argc > 2 ? std::atoi(argv[2]) : 20;
  const std::string only = argc > 3 ? argv[3] : "both";
  testing::TempFolder folder;
  testing::CleanSettings settings(folder.path());
  paths::PathBuffer queue;
  paths::queueFile(queue);
  std::vector<QueueBlock> queued;
  for (std::size_t i = 0; i < blocks; ++i) queued.push_back(blockFromPath("C:\\q\\" + std::to_string(i) + ".mp3"));

  struct Way {
    const char* key;
    const char* name;
    bool (*take)(const char* path);
  } ways[] = {
      {"take", "takeNextTrack", [](const char*) {
         TrackRecord out;
         return takeNextTrack(out);
       }},
      {"shift", "moving every later block (baseline)", shiftingTake},
  };
  std::printf("one take from a %zu-block queue file (%zu bytes), %d takes each\n", blocks,
              blocks * kQueueBlockSize, takes);
  for (const Way& way : ways) {
    if (only != "both" && only != way.key) continue;
    testing::writeFileBytes(queue, queued.data(), queued.size() * kQueueBlockSize);
    double ms = 0;
    int failed = 0;
    for (int i = 0; i < takes; ++i) {
      const double start = nowMs();
      if (!way.take(queue)) ++failed;
      ms += nowMs() - start;
    }
    std::printf("  %-38s %8.3f ms per take", way.name, takes > 0 ? ms / takes : 0.0);
    std::printf(failed ? ", %d takes failed\n" : "\n", failed);
  }
  return 0;
}
