#pragma once
// The window backdrops. Sizes and the places of wells, tracks and captions follow the fixed
// pixel positions of each window's buttons, lists and drawn texts.

#include "skin/default_skin/generator/portable/canvas.h"
#include "skin/default_skin/generator/portable/skin_theme.h"

namespace orvane::skingen {

struct BackdropSize {
  int width, height, radius;
};

constexpr BackdropSize kHistviewSize{280, 320, 14};
constexpr BackdropSize kPlaylistSize{410, 336, 14};
constexpr BackdropSize kAmpSize{352, 244, 12};
constexpr BackdropSize kMultiSize{370, 232, 12};
constexpr BackdropSize kEqSize{410, 180, 12};
constexpr BackdropSize kPlugInsSize{390, 212, 12};
constexpr BackdropSize kSkinsSize{400, 222, 12};
constexpr int kEditorBandWidth = 256;
constexpr int kEditorBandHeight = 64;

void paintHistviewBackdrop(Canvas& c, const Theme& t);
void paintPlaylistBackdrop(Canvas& c, const Theme& t);
void paintAmpBackdrop(Canvas& c, const Theme& t);
void paintMultiBackdrop(Canvas& c, const Theme& t);
void paintEqBackdrop(Canvas& c, const Theme& t);
void paintPlugInsBackdrop(Canvas& c, const Theme& t);
void paintSkinsBackdrop(Canvas& c, const Theme& t);
void paintEditorBand(Canvas& c, const Theme& t);

// The equalizer's slider columns, shared with its knob pictures.
constexpr int kEqBandX0 = 128, kEqBandStep = 24, kEqPreampX = 383, kEqTop = 91, kEqBottom = 147;

}  // namespace orvane::skingen
