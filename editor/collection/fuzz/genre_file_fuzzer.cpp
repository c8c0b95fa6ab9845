// A damaged ".mcg" loads whole entries; the genre operations stay within their buffers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/collection/portable/genre_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  std::uint16_t ids[kMaxGenresPerTrack] = {};
  std::size_t head = size < sizeof ids ? size : sizeof ids;
  std::memcpy(ids, data, head);
  MemoryReader source(data + head, size - head);
  GenreTable table;
  table.load(source);
  table.genreText(ids);
  table.cleanGenreIds(ids);
  if (!table.entries().empty()) {
    table.findGenre(table.entries().front().name, true);
    table.deleteGenre(table.entries().back().id);
  }
  table.findGenre("new genre", true);
  VectorSink sink;
  table.save(sink);
  return 0;
}
