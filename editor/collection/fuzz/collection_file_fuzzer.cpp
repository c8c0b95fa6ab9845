// A damaged ".mcc" loads what is whole, sorts on any column and saves without overrun.
#include <cstddef>
#include <cstdint>

#include "editor/collection/portable/track_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  if (size < 2) return 0;
  int column = data[0] % (kColumnCount + 2) - 1;
  bool descending = data[1] & 1;
  bool withGenres = data[1] & 2;
  TrackCollection collection;
  if (withGenres) {
    collection.genres().findGenre("Rock", true);
    collection.genres().findGenre("pop", true);
  }
  MemoryReader source(data + 2, size - 2);
  collection.loadRecords(source);
  collection.sortState() = {column, descending, data[1] >> 4 == 0 ? -1 : (data[1] >> 4)};
  collection.sortCollection(-1, -1, true, true);
  VectorSink sink;
  collection.writeRecords(sink);
  return 0;
}
