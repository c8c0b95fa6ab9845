#include "skin/default_skin/generator/portable/skin_backdrops.h"

#include <cmath>
#include <string>

#include "skin/default_skin/generator/portable/pixel_font.h"
#include "skin/default_skin/generator/portable/skin_widgets.h"

namespace orvane::skingen {

namespace {

void title(Canvas& c, const Theme& t, double x, double y, const std::string& text, Icon icon) {
  drawIcon(c, icon, x + 6, y + 3.5, 12, t.accent);
  drawText(c, x + 17, y, text, t.title);
}

void groove(Canvas& c, const Theme& t, double x0, double y0, double x1, double y1) {
  const double r = std::min(x1 - x0, y1 - y0) / 2;
  c.fill(roundedRect(x0, y0, x1, y1, r), t.groove);
  c.fill(roundedRect(x0, y1 - 1, x1, y1, r), lighten(t.wellEdge, 0.1), 0.5);
}

void brand(Canvas& c, const Theme& t, double x, double y) { drawText(c, x, y, "ORVANE", t.label, 1, 0.55); }

}  // namespace

void paintHistviewBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kHistviewSize;
  paintBody(c, t, r, 38);
  drawIcon(c, Icon::Clock, 26, 22, 16, t.accent);
  drawText(c, 40, 19, "HISTORY", t.label);
  // The list well holds the 18 rows (y 47 to 299), the scroll column (x 237 to 246) and its arrows.
  paintWell(c, t, 24, 42, 252, 304, 7);
  groove(c, t, 237, 63, 247, 281);
  brand(c, t, w - 56, h - 12);
}

void paintPlaylistBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kPlaylistSize;
  paintBody(c, t, r, 0);
  title(c, t, 20, 15, "PLAYLIST", Icon::PlaylistLines);
  // The playlist name is drawn at (138, 15) by the window: a quiet strip keeps it readable.
  c.fill(roundedRect(130, 9, 304, 29, 6), darken(t.faceTop, 0.12), 0.6);
  paintWell(c, t, 24, 37, 379, 296, 7);
  c.fillPixels(31, 277, 372, 278, t.wellEdge, 0.7);  // above the total line
  // The rail of the move buttons at the right of the list.
  paintWell(c, t, 381, 29, 405, 70, 6);
  brand(c, t, w - 60, h - 22);
}

void paintAmpBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kAmpSize;
  paintBody(c, t, r, 30);
  title(c, t, 12, 11, "AMP", Icon::Knob);
  brand(c, t, w - 52, 12);
  // Power and mute.
  c.fill(circle(46, 58, 16), t.groove, 0.8);
  drawTextCentred(c, 46, 79, "POWER", t.label);
  drawTextCentred(c, 126, 70, "MUTE", t.label);
  // Volume bar (139, 47) - (211, 62) and the balance track (260 to 315).
  paintWell(c, t, 136, 44, 214, 65, 4);
  drawTextCentred(c, 176, 70, "VOLUME", t.label);
  paintWell(c, t, 250, 41, 326, 65, 6);
  groove(c, t, 259, 51, 317, 55);
  c.fillPixels(287, 46, 288, 61, t.label, 0.8);  // the centre of the balance
  drawText(c, 252, 70, "L", t.label);
  drawText(c, 320, 70, "R", t.label);
  drawTextCentred(c, 288, 70, "BALANCE", t.label);
  // Input selector: the knob at (45, 144), the four lamps beside it.
  drawText(c, 30, 122, "INPUT", t.label);
  c.fill(circle(61, 160, 20), t.groove, 0.9);
  c.fill(ring(61, 160, 20, 0.7), t.wellEdge);
  drawText(c, 97, 152, "ALBUM", t.label);
  drawText(c, 97, 166, "RADIO", t.label);
  drawText(c, 90, 178, "AUX", t.label);
  // "Output To" list (176, 123) - (330, 203) and its configure button below.
  drawText(c, 176, 108, "OUTPUT TO", t.label);
  paintWell(c, t, 172, 118, 334, 208, 6);
}

void paintMultiBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kMultiSize;
  paintBody(c, t, r, 30);
  title(c, t, 12, 11, "MULTIPLAYER", Icon::Play);
  brand(c, t, w - 52, 12);
  // Position bar: the marker moves from x 75 to 353 with its top at y 36.
  drawText(c, 16, 41, "POSITION", t.label);
  paintWell(c, t, 72, 33, 357, 56, 6);
  groove(c, t, 79, 43, 350, 47);
  for (int i = 0; i <= 10; ++i) {
    const int x = 80 + i * 269 / 10;
    c.fillPixels(x, 49, x + 1, i % 5 == 0 ? 53 : 51, t.wellEdge);
  }
  // One well under the title marquee strip (24, 60, 325 x 20) and the column of track details
  // and codecs below its right end: the details are drawn from y 78, where the strip ends.
  c.fill(roundedRect(22, 58, 353, 81, 6), t.wellEdge);
  c.fill(roundedRect(205, 58, 353, 194, 6), t.wellEdge);
  c.fill(roundedRect(23, 59, 352, 80, 5), verticalGradient(58, darken(t.well, 0.04), 194, t.well));
  c.fill(roundedRect(206, 59, 352, 193, 5), verticalGradient(58, darken(t.well, 0.04), 194, t.well));
  // Transport row.
  c.fill(roundedRect(19, 86, 203, 114, 8), darken(t.faceTop, 0.18), 0.6);
  // Cross fade and gapless switches with their edit boxes.
  drawText(c, 70, 126, "CROSS FADE", t.label);
  drawText(c, 28, 176, "LENGTH", t.label);
  drawText(c, 120, 176, "SEC", t.label);
  drawText(c, 60, 204, "GAPLESS", t.label);
  drawText(c, 148, 206, "MS", t.label);
  c.fillPixels(26, 150, 196, 151, t.wellEdge, 0.5);
  c.fillPixels(26, 192, 196, 193, t.wellEdge, 0.5);
}

void paintEqBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kEqSize;
  paintBody(c, t, r, 30);
  title(c, t, 12, 11, "GRAPHIC EQUALIZER", Icon::Sliders);
  brand(c, t, w - 52, 12);
  drawText(c, 33, 86, "PRESETS", t.label);
  c.fillPixels(20, 72, 100, 73, t.wellEdge, 0.5);
  paintWell(c, t, 112, 38, 398, 174, 7);
  // Response curve area: y 44 (+200) to 81 (-200), x 126 to 346.
  for (double y : {44.0, 62.0, 81.0}) c.fillPixels(124, int(y), 349, int(y) + 1, t.wellEdge, y == 62.0 ? 0.9 : 0.45);
  // Slider tracks, zero marks and band names.
  static const char* const kBands[] = {"60", "170", "310", "600", "1K", "3K", "6K", "12K", "14K", "16K"};
  for (int k = 0; k <= 10; ++k) {
    const int x = k < 10 ? kEqBandX0 + kEqBandStep * k : kEqPreampX;
    groove(c, t, x - 1.5, kEqTop - 1, x + 1.5, kEqBottom + 1);
    c.fillPixels(x - 5, 119, x - 3, 120, t.label, 0.7);
    c.fillPixels(x + 4, 119, x + 6, 120, t.label, 0.7);
    drawTextCentred(c, x + 0.5, 157, k < 10 ? kBands[k] : "PRE", t.label);
  }
  c.fillPixels(366, 88, 367, 152, t.wellEdge, 0.7);  // sets the pre-amplification apart
  drawText(c, 115, 88, "+", t.label, 1, 0.8);
  drawText(c, 115, 144, "-", t.label, 1, 0.8);
}

void paintPlugInsBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kPlugInsSize;
  paintBody(c, t, r, 30);
  title(c, t, 12, 11, "PLUG-INS", Icon::Plug);
  brand(c, t, w - 52, 12);
  paintWell(c, t, 26, 36, 194, 172, 6);
  paintWell(c, t, 206, 36, 366, 172, 6);
  drawText(c, 30, 186, "VISUALS", t.label);
  drawText(c, 284, 186, "DSP", t.label);
}

void paintSkinsBackdrop(Canvas& c, const Theme& t) {
  const auto [w, h, r] = kSkinsSize;
  paintBody(c, t, r, 30);
  title(c, t, 12, 11, "SKINS", Icon::Palette);
  brand(c, t, w - 52, 12);
  paintWell(c, t, 26, 36, 374, 172, 6);
  // Labels of the automatic-change options at (141, 184), (215, 184) and (141, 199), and the interval box.
  drawText(c, 157, 187, "RANDOM", t.label);
  drawText(c, 231, 187, "CYCLE", t.label);
  drawText(c, 157, 202, "OFF", t.label);
  drawText(c, 297, 187, "MIN", t.label);
}

void paintEditorBand(Canvas& c, const Theme& t) {
  const double h = c.height();
  c.fillAll(verticalGradient(0, lighten(t.header, 0.04), h, darken(t.faceBottom, 0.1)));
  c.fillPixels(0, 0, c.width(), 1, rgb(255, 255, 255), 0.10);
  c.fillPixels(0, int(h) - 1, c.width(), int(h), rgb(0, 0, 0), 0.25);
}

}  // namespace orvane::skingen
