// Appends blocks to a queue file, as one of several programs doing so at the same moment:
// queue_appender <queue file> <id> <count> appends "C:\<id>\<n>.mp3" for n = 1..count.
#include <cstdlib>
#include <string>

#include "suite/play_queue.h"

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const int count = std::atoi(argv[3]);
  for (int n = 1; n <= count; ++n) {
    const std::string path = std::string("C:\\") + argv[2] + "\\" + std::to_string(n) + ".mp3";
    if (!orvane::appendQueueBlock(argv[1], orvane::blockFromPath(path))) return 1;
  }
  return 0;
}
