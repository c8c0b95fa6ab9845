// Any bytes as a track record (unterminated texts, extreme numbers) through every cell text,
// the details text, the fitting of texts and the command line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/app/portable/command_line.h"
#include "editor/tags/portable/details_text.h"
#include "editor/app/portable/list_cells.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  TrackEntry entry{};
  std::memcpy(&entry.record, data, size < sizeof(TrackRecord) ? size : sizeof(TrackRecord));
  const std::string type(reinterpret_cast<const char*>(data), size);
  entry.typeText = &type;
  GenreTable genres;
  for (int column = 0; column < kColumnCount; ++column) {
    const std::string text = cellText(column, entry, column % 2 ? &genres : nullptr);
    const int width = static_cast<int>(size % 97);
    auto measure = [](std::string_view s) { return static_cast<int>(s.size()) * 3; };
    const std::string fitted = fitText(text, width, measure);
    if (fitted.size() > text.size() + 3) __builtin_trap();
    const FittedText lengths = fitTextTo(text, width, measure);
    if (lengths.kept > text.size() || lengths.kept + (lengths.cut ? 3 : 0) != fitted.size()) __builtin_trap();
  }
  for (bool collectionTrack : {true, false}) {
    detailsText({&entry.record, type, type, collectionTrack, type});
  }
  const int offset = size > 0 ? static_cast<std::int8_t>(data[0]) * 37 : 0;
  const int bar = size > 1 ? static_cast<std::int8_t>(data[1]) : 0;
  if (preferenceFromClick(offset, bar) > 9) __builtin_trap();
  const std::int16_t boost = volumeBoostFromClick(offset, bar);
  if (boost != kVolumeBoostAuto && (boost < 1 || boost > 1000)) __builtin_trap();
  const EditorStart start = parseEditorCommandLine(type);
  if (start.tagEditPath.size() >= kPathChars) __builtin_trap();
  return 0;
}
