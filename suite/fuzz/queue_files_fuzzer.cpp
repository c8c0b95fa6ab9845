// Hostile or damaged queue, ".Previously Played", collection and active-list bytes: the readers
// take whole records only, the rows and the random pick never read past a field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "suite/portable/queue_block.h"
#include "suite/portable/queue_list.h"
#include "suite/portable/random_pick.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);

  QueueListInput input;
  const auto records = recordsFromBytes(bytes.data(), bytes.size());
  if (!records.empty()) input.playing = records.front();
  for (const QueueBlock& block : blocksFromBytes(bytes.data(), bytes.size()))
    input.queued.push_back({block, {std::string(recordPath(block.record))}});
  input.randomPlay = size % 2 == 1;
  input.selectivePlay = true;
  input.activeCollection = std::string(bytes.substr(0, 300));
  queueListRows(input);

  MemoryCandidates candidates(bytes.substr(split), bytes.substr(0, split));
  const PlayedPaths played(records);
  std::uint32_t state = 2463534242u ^ static_cast<std::uint32_t>(size);
  RandomBelow random = [&state](std::uint32_t bound) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state % bound;
  };
  TrackRecord out{};
  pickRandomTrack(candidates, played, random, out);
  return 0;
}
