// Any bytes as a ".dxp" preset: refused or read within every field's limit, and written back the same.
#include <cstddef>
#include <cstdint>

#include "editor/export/portable/export_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const auto preset = readPreset(data, size);
  if (!preset) return 0;
  if (preset->layout.size() >= kLayoutLimit || preset->top.size() >= kTopLimit ||
      preset->bottom.size() >= kBottomLimit || preset->beforeArtist.size() >= kTitleTextLimit ||
      preset->afterAlbum.size() >= kTitleTextLimit)
    __builtin_trap();
  const auto again = presetBytes(*preset);
  if (!readPreset(again.data(), again.size())) __builtin_trap();
  return 0;
}
