#pragma once
// The export dialog's fields, their limits and defaults, and the ".dxp" preset file.
//
// A preset is, little-endian and in this order: the layout, the top and the bottom texts; a byte
// for the artist titles; the texts before and after an artist title; a byte for the album titles;
// the texts before and after an album title; a byte for "copy to clipboard"; a byte for HTML.
// Each text is a u32 n followed by n bytes, the text and its NUL (n = length + 1). Reading
// refuses the whole preset when it ends early or a text's n passes its field's limit, so that
// the dialog is never left half-loaded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Each limit counts the NUL.
inline constexpr std::size_t kLayoutLimit = 1000;
inline constexpr std::size_t kTopLimit = 10000;
inline constexpr std::size_t kBottomLimit = 10000;
inline constexpr std::size_t kTitleTextLimit = 260;

inline constexpr const char* kDefaultLayout = "[tab][tab][track number][tab][title]";
inline constexpr const char* kDefaultTop =
    "[mmc]s Music Collection[ret][ret]\r\nContaining [track count] tracks ([t size])[ret]\r\n"
    "Total Length: [t length][ret][ret]";

struct ExportSettings {
  std::string layout;
  std::string top;
  std::string bottom;
  bool artistTitles = true;
  std::string beforeArtist;
  std::string afterArtist;
  bool albumTitles = true;
  std::string beforeAlbum;
  std::string afterAlbum;
  bool toClipboard = false;
  bool html = false;

  // The first run's layout, top and title texts, put in when the stored layout is empty.
  void fillDefaultsWhenEmpty();
};

std::vector<std::uint8_t> presetBytes(const ExportSettings& settings);
// The settings of a preset; none when it is short, damaged or a text passes its limit.
std::optional<ExportSettings> readPreset(const std::uint8_t* data, std::size_t size);

}  // namespace orvane
