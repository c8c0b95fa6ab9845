// A damaged ".dpc" of any length marks tracks without reading or writing out of range.
#include <cstddef>
#include <cstdint>

#include "editor/collection/portable/track_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  TrackCollection collection;
  std::size_t tracks = size == 0 ? 0 : data[0] % 16;
  for (std::size_t i = 0; i < tracks; ++i) collection.addRecord(TrackRecord{});
  MemoryReader source(size == 0 ? data : data + 1, size == 0 ? 0 : size - 1);
  collection.applyActiveList(source);
  return 0;
}
