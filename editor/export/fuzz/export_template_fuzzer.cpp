// Any template over any track record: the expansion ends and stays within its bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/export/portable/export_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  TrackRecord track{};
  const std::size_t recordBytes = size < sizeof track ? size : sizeof track;
  std::memcpy(&track, data, recordBytes);
  const std::string_view text(reinterpret_cast<const char*>(data + recordBytes), size - recordBytes);
  ExportTotals totals{"1 seconds", "1 bytes", 1, "c", nullptr};
  std::string out;
  expandTemplate(out, (size & 1) ? &track : nullptr, text, (size & 2) != 0, totals);
  // Each character of the template gives at most one suffix's worth of output.
  if (out.size() > (text.size() + 1) * (kMaxFieldWidth + 6)) __builtin_trap();
  return 0;
}
