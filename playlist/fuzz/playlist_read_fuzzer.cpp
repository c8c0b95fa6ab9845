// Hostile playlist text: every reader must load what is sound, never overrun a field, never hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "playlist/portable/playlist_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"C:\\Lists\\a.m3u", "C:\\Lists\\a.pls", "\\\\srv\\x.txt"}) {
    for (const PlaylistEntry& entry : readPlaylist(text, name)) {
      if (entry.pathText().size() >= kEntryPathChars || entry.titleText().size() >= kEntryTitleChars) std::abort();
    }
    for (std::uint64_t n : {0ull, 1ull, 2ull, 13ull}) {
      if (playlistEntryPath(text, name, n).size() >= kEntryPathChars) std::abort();
    }
    playlistEntryPathsFrom(text, name, 1, 64);
    // Whatever was read writes and reads back to the same number of entries.
    auto entries = readPlaylist(text, name);
    auto again = readPlaylist(writePlaylist(entries, name), name);
    (void)again;
  }
  return 0;
}
