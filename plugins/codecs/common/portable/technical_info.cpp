#include "plugins/codecs/common/portable/technical_info.h"

#include <algorithm>

#include "foundation/portable/text.h"
#include "foundation/portable/codec_plugin.h"

namespace orvane::codec {

std::string stringInfoText(const TechnicalInfo& info) {
  std::string text;
  for (const auto& [name, value] : info.facts) {
    if (!text.empty()) text += "\r\n";
    text += name;
    text += ": ";
    text += value;
  }
  return text;
}

void copyText(char* dest, std::size_t chars, std::string_view text) {
  if (dest != nullptr) copyBounded(dest, chars, text);
}

void clearTrackInfo(const TrackInfoOutputs& out) {
  if (out.bitrateKbps) *out.bitrateKbps = 0;
  if (out.sampleRate) *out.sampleRate = 0;
  if (out.channels) *out.channels = 0;
  if (out.lengthMs) *out.lengthMs = 0;
  if (out.fileSize) *out.fileSize = 0;
  copyText(out.artist, kCodecTagChars, "");
  copyText(out.title, kCodecTagChars, "");
  copyText(out.album, kCodecTagChars, "");
  if (out.yearAndTrack) *out.yearAndTrack = 0;
  if (out.preference) *out.preference = 0;
  copyText(out.errorText, kCodecErrorChars, "");
}

void writeTrackInfo(const TrackInfoOutputs& out, const TechnicalInfo& info, const TagElements& tags) {
  if (out.bitrateKbps) *out.bitrateKbps = static_cast<std::int16_t>(std::min<std::uint32_t>(info.bitrateKbps, 32767));
  if (out.sampleRate) *out.sampleRate = info.sampleRate;
  if (out.channels) *out.channels = static_cast<std::uint8_t>(std::min<std::uint32_t>(info.channels, 255));
  if (out.lengthMs) *out.lengthMs = static_cast<std::uint32_t>(std::min<std::uint64_t>(info.lengthMs, UINT32_MAX));
  if (out.fileSize) *out.fileSize = static_cast<std::uint32_t>(std::min<std::uint64_t>(info.fileSize, UINT32_MAX));
  copyText(out.artist, kCodecTagChars, tags.value(kElementArtist));
  copyText(out.title, kCodecTagChars, tags.value(kElementTitle));
  copyText(out.album, kCodecTagChars, tags.value(kElementAlbum));
  if (out.yearAndTrack) {
    auto year = static_cast<std::uint32_t>(std::clamp(yearOf(tags.value(kElementYear)), 0, 0xFFFF));
    auto track = static_cast<std::uint32_t>(std::clamp(trackNumberOf(tags.value(kElementTrack)), 0, 0xFFFF));
    *out.yearAndTrack = year | track << 16;
  }
  copyText(out.errorText, kCodecErrorChars, info.recognised ? "" : "The file's format was not recognised");
}

}  // namespace orvane::codec
