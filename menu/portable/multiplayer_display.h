#pragma once
// The Multiplayer panel's arithmetic: the texts of the playing track, the position marker and
// the seek drag, and the title marquee that scrolls one pixel per drawing.

#include <cstdint>
#include <string>

#include "foundation/portable/track_record.h"

namespace orvane {

struct TrackDisplayTexts {
  std::string title;  // at most 259 characters
  std::string channels;
  std::string sampleRate;
  std::string bitRate;
};

// "Artist - Title", the title alone without an artist, the path without either, and
// "Not Playing" when even that is empty.
TrackDisplayTexts trackDisplayTexts(const TrackRecord& track);

// "%d:%02d" of minutes and seconds.
std::string playTimeText(std::uint32_t milliseconds);

// The seek bar: a press from (77, 39) to (349, 52) starts a drag.
bool inMultiSeekBar(int x, int y);
// The percent a drag at x asks for, 0 to 100.
int multiDragPercent(int x, int markerWidth);
// Percent of the track played; 0 for an unknown length.
int multiPlayedPercent(std::uint32_t positionMs, std::uint32_t lengthMs);
// The marker's left edge for a percent (held to 0 .. 100).
int multiMarkerLeft(int percent, int markerWidth);

inline constexpr int kMarqueeWidth = 325;
inline constexpr int kMarqueeHeight = 20;

// Positions of the title's copies inside the marquee strip.
struct Marquee {
  int first = 0;
  int second = 0;
  bool hasSecond = false;

  // One drawing's move: both copies go one pixel left; a second copy starts at the right once
  // the first one's right end is left of 130; when the first has left the strip, the second
  // takes its place.
  void advance(int titleWidth);
  void cancelSecond() { hasSecond = false; }
};

}  // namespace orvane
