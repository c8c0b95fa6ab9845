#include "menu/portable/multiplayer_display.h"

#include <algorithm>
#include <cstdio>

#include "foundation/portable/text.h"

namespace orvane {

TrackDisplayTexts trackDisplayTexts(const TrackRecord& track) {
  TrackDisplayTexts texts;
  const std::string_view artist = fieldText(track.artist), title = fieldText(track.title);
  if (!artist.empty()) {
    texts.title = std::string(artist) + " - " + std::string(title);
  } else if (!title.empty()) {
    texts.title = title;
  } else {
    texts.title = fieldText(track.path);
  }
  if (texts.title.empty()) texts.title = "Not Playing";
  if (texts.title.size() > kPathChars - 1) texts.title.resize(kPathChars - 1);

  char buffer[64];
  if (track.sampleRate != 0) {
    std::snprintf(buffer, sizeof(buffer), "%0.1f KHz", track.sampleRate * 0.001);
    texts.sampleRate = buffer;
  }
  if (track.bitrateKbps != 0) {
    std::snprintf(buffer, sizeof(buffer), "%d kbps", track.bitrateKbps);
    texts.bitRate = buffer;
  }
  if (track.channels != 0) texts.channels = track.channels == 1 ? "Mono" : "Stereo";
  return texts;
}

std::string playTimeText(std::uint32_t milliseconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%u:%02u", milliseconds / 60000, milliseconds / 1000 % 60);
  return buffer;
}

bool inMultiSeekBar(int x, int y) { return y >= 39 && y <= 52 && x >= 77 && x <= 349; }

int multiDragPercent(int x, int markerWidth) {
  const int span = 275 - markerWidth;
  if (span <= 0) return 0;
  const int a = std::clamp(x - markerWidth / 2 - 75, 0, span);
  return a * 100 / span;
}

int multiPlayedPercent(std::uint32_t positionMs, std::uint32_t lengthMs) {
  if (lengthMs == 0) return 0;
  return static_cast<int>(std::min<std::uint64_t>(std::uint64_t{positionMs} * 100 / lengthMs, 100));
}

int multiMarkerLeft(int percent, int markerWidth) {
  return (278 - markerWidth) * std::clamp(percent, 0, 100) / 100 + 75;
}

void Marquee::advance(int titleWidth) {
  --first;
  if (hasSecond) --second;
  if (!hasSecond && titleWidth + first < 130) {
    hasSecond = true;
    second = kMarqueeWidth;
  }
  if (first + titleWidth <= 0) {
    first = hasSecond ? second : kMarqueeWidth;
    hasSecond = false;
  }
}

}  // namespace orvane
