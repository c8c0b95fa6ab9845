#include "skin/default_skin/generator/portable/skin_widgets.h"

#include <algorithm>
#include <cmath>

#include "skin/default_skin/generator/portable/pixel_font.h"

namespace orvane::skingen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Icons are laid out on a 16 x 16 grid centred on (8, 8) and scaled to the size asked for.
struct Grid {
  double cx, cy, u;
  double x(double gx) const { return cx + (gx - 8) * u; }
  double y(double gy) const { return cy + (gy - 8) * u; }
  double len(double g) const { return g * u; }
  Shape line(double ax, double ay, double bx, double by, double w = 1.6) const {
    return capsule(x(ax), y(ay), x(bx), y(by), std::max(0.7, len(w) / 2));
  }
  Shape poly(std::initializer_list<std::pair<double, double>> pts) const {
    std::vector<std::pair<double, double>> out;
    for (auto [px, py] : pts) out.emplace_back(x(px), y(py));
    return polygon(out);
  }
  Shape box(double x0, double y0, double x1, double y1, double r) const {
    return roundedRect(x(x0), y(y0), x(x1), y(y1), len(r));
  }
  Shape disc(double gx, double gy, double r) const { return circle(x(gx), y(gy), len(r)); }
  Shape hoop(double gx, double gy, double r, double w = 1.6) const {
    return ring(x(gx), y(gy), len(r), std::max(0.7, len(w) / 2));
  }
  Shape bow(double gx, double gy, double r, double fromDeg, double toDeg, double w = 1.6) const {
    return arc(x(gx), y(gy), len(r), std::max(0.7, len(w) / 2), fromDeg * kPi / 180, toDeg * kPi / 180);
  }
};

void star(Canvas& c, const Grid& g, Colour colour) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = (i % 2 == 0) ? 7.6 : 3.3;
    pts.emplace_back(g.x(8 + r * std::cos(a)), g.y(8.6 + r * std::sin(a)));
  }
  c.fill(polygon(pts), colour);
}

}  // namespace

void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size, Colour k) {
  const Grid g{cx, cy, size / 16.0};
  switch (icon) {
    case Icon::None:
      break;
    case Icon::Play:
      c.fill(g.poly({{4.5, 2.5}, {13, 8}, {4.5, 13.5}}), k);
      break;
    case Icon::Pause:
      c.fill(g.box(3.5, 3, 6.8, 13, 1), k);
      c.fill(g.box(9.2, 3, 12.5, 13, 1), k);
      break;
    case Icon::Stop:
      c.fill(g.box(3.5, 3.5, 12.5, 12.5, 1.5), k);
      break;
    case Icon::Previous:
      c.fill(g.box(2.5, 3, 4.8, 13, 0.8), k);
      c.fill(g.poly({{13.5, 3}, {5.2, 8}, {13.5, 13}}), k);
      break;
    case Icon::Next:
      c.fill(g.poly({{2.5, 3}, {10.8, 8}, {2.5, 13}}), k);
      c.fill(g.box(11.2, 3, 13.5, 13, 0.8), k);
      break;
    case Icon::Shuffle:
      c.fill(g.line(2, 4.5, 5, 4.5), k);
      c.fill(g.line(5, 4.5, 10, 11.5), k);
      c.fill(g.line(10, 11.5, 12, 11.5), k);
      c.fill(g.line(2, 11.5, 5, 11.5), k);
      c.fill(g.line(5, 11.5, 10, 4.5), k);
      c.fill(g.line(10, 4.5, 12, 4.5), k);
      c.fill(g.poly({{11.5, 1.8}, {15, 4.5}, {11.5, 7.2}}), k);
      c.fill(g.poly({{11.5, 8.8}, {15, 11.5}, {11.5, 14.2}}), k);
      break;
    case Icon::Filter:
      c.fill(g.poly({{2, 3}, {14, 3}, {9.3, 8.6}, {9.3, 13.5}, {6.7, 12.2}, {6.7, 8.6}}), k);
      break;
    case Icon::Speaker:
    case Icon::SpeakerMuted:
      c.fill(g.poly({{1.8, 5.8}, {4.6, 5.8}, {8.4, 2.4}, {8.4, 13.6}, {4.6, 10.2}, {1.8, 10.2}}), k);
      if (icon == Icon::Speaker) {
        c.fill(g.bow(8.4, 8, 3.2, -50, 50, 1.4), k);
        c.fill(g.bow(8.4, 8, 5.8, -50, 50, 1.4), k);
      } else {
        c.fill(g.line(10.5, 5.5, 14.5, 10.5, 1.5), k);
        c.fill(g.line(14.5, 5.5, 10.5, 10.5, 1.5), k);
      }
      break;
    case Icon::Knob:
      c.fill(g.hoop(8, 8, 5.6, 1.7), k);
      c.fill(g.line(8, 8, 11.2, 4.8, 1.8), k);
      break;
    case Icon::MenuLines:
      for (double y : {4.0, 8.0, 12.0}) c.fill(g.line(3, y, 13, y, 1.8), k);
      break;
    case Icon::PlaylistLines:
      for (double y : {3.5, 7.0, 10.5}) c.fill(g.line(2, y, 9.5, y, 1.6), k);
      c.fill(g.line(2, 14, 6.5, 14, 1.6), k);
      c.fill(g.poly({{10.2, 8.8}, {15, 11.9}, {10.2, 15}}), k);
      break;
    case Icon::LockOpen:
    case Icon::LockClosed:
      c.fill(g.box(3, 7.4, 13, 14.2, 1.6), k);
      if (icon == Icon::LockClosed) {
        c.fill(g.bow(8, 6.6, 3.4, 0, 180, 1.7), k);
        c.fill(g.line(4.6, 6.6, 4.6, 7.8, 1.7), k);
        c.fill(g.line(11.4, 6.6, 11.4, 7.8, 1.7), k);
      } else {
        c.fill(g.bow(11, 5.2, 3.0, 0, 180, 1.7), k);
        c.fill(g.line(14, 5.2, 14, 6.6, 1.7), k);
      }
      break;
    case Icon::Search:
    case Icon::SearchNext:
    case Icon::SearchOptions:
      c.fill(g.hoop(6.6, 6.6, 4.2, 1.8), k);
      c.fill(g.line(9.8, 9.8, 13.6, 13.6, 2.2), k);
      if (icon == Icon::SearchNext) c.fill(g.poly({{12, 1}, {15.6, 4}, {12, 7}}), k);
      if (icon == Icon::SearchOptions) c.fill(g.poly({{11, 2}, {15.6, 2}, {13.3, 5}}), k);
      break;
    case Icon::AddNote:
      c.fill(g.disc(4.8, 12, 2.6), k);
      c.fill(g.line(7, 12, 7, 2.6, 1.5), k);
      c.fill(g.line(7, 2.6, 10, 4.4, 1.5), k);
      c.fill(g.line(9.5, 9.5, 15, 9.5, 1.7), k);
      c.fill(g.line(12.25, 6.8, 12.25, 12.2, 1.7), k);
      break;
    case Icon::ChevronDown:
      c.fill(g.poly({{3, 5.5}, {13, 5.5}, {8, 11}}), k);
      break;
    case Icon::ChevronUp:
      c.fill(g.poly({{3, 10.5}, {13, 10.5}, {8, 5}}), k);
      break;
    case Icon::ChevronRight:
      c.fill(g.poly({{5.5, 3}, {11, 8}, {5.5, 13}}), k);
      break;
    case Icon::CheckList:
      c.fill(g.line(1.8, 4.4, 3.4, 6, 1.5), k);
      c.fill(g.line(3.4, 6, 6, 2.6, 1.5), k);
      c.fill(g.line(8, 4.5, 14.5, 4.5, 1.6), k);
      c.fill(g.line(2.2, 9, 4.8, 9, 1.6), k);
      c.fill(g.line(8, 9, 14.5, 9, 1.6), k);
      c.fill(g.line(2.2, 13, 4.8, 13, 1.6), k);
      c.fill(g.line(8, 13, 14.5, 13, 1.6), k);
      break;
    case Icon::Library:
      c.fill(g.box(2, 3, 4.6, 14, 0.6), k);
      c.fill(g.box(5.8, 3, 8.4, 14, 0.6), k);
      c.fill(g.poly({{9.5, 4.2}, {11.9, 3.3}, {15.2, 13.2}, {12.8, 14.1}}), k);
      break;
    case Icon::Cross:
      c.fill(g.line(4, 4, 12, 12, 2), k);
      c.fill(g.line(12, 4, 4, 12, 2), k);
      break;
    case Icon::Power:
      c.fill(g.bow(8, 8.6, 5.2, 125, 415, 1.8), k);
      c.fill(g.line(8, 1.8, 8, 7.4, 1.9), k);
      break;
    case Icon::Eject:
      c.fill(g.poly({{8, 2.5}, {14, 9}, {2, 9}}), k);
      c.fill(g.box(2, 11, 14, 13.5, 0.6), k);
      break;
    case Icon::Check:
      c.fill(g.line(3, 8.4, 6.6, 12, 2.1), k);
      c.fill(g.line(6.6, 12, 13.2, 4.2, 2.1), k);
      break;
    case Icon::Sliders:
      for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + 4.5 * i, knobX = i == 1 ? 10.5 : (i == 0 ? 5.0 : 7.5);
        c.fill(g.line(2, y, 14, y, 1.3), k);
        c.fill(g.disc(knobX, y, 1.9), k);
      }
      break;
    case Icon::EyeHidden: {
      Shape upper = g.bow(8, 13, 8, 35, 145, 1.5);
      Shape lower = g.bow(8, 3, 8, 215, 325, 1.5);
      c.fill(upper, k);
      c.fill(lower, k);
      c.fill(g.disc(8, 8, 2.2), k);
      c.fill(g.line(2.5, 13.5, 13.5, 2.5, 1.6), k);
      break;
    }
    case Icon::Cycle:
      c.fill(g.bow(8, 8, 5, 20, 160, 1.7), k);
      c.fill(g.bow(8, 8, 5, 200, 340, 1.7), k);
      c.fill(g.poly({{0.8, 7.2}, {6.2, 7.2}, {3.5, 10.8}}), k);
      c.fill(g.poly({{15.2, 8.8}, {9.8, 8.8}, {12.5, 5.2}}), k);
      break;
    case Icon::Plus:
      c.fill(g.line(8, 3, 8, 13, 2), k);
      c.fill(g.line(3, 8, 13, 8, 2), k);
      break;
    case Icon::Minus:
      c.fill(g.line(3.5, 8, 12.5, 8, 2.2), k);
      break;
    case Icon::Star:
      star(c, g, k);
      break;
    case Icon::Note:
      c.fill(g.disc(5, 12, 2.8), k);
      c.fill(g.disc(11.6, 10.6, 2.8), k);
      c.fill(g.line(7.3, 12, 7.3, 3, 1.5), k);
      c.fill(g.line(13.9, 10.6, 13.9, 1.8, 1.5), k);
      c.fill(g.poly({{6.55, 2.4}, {14.65, 1.0}, {14.65, 3.6}, {6.55, 5.0}}), k);
      break;
    case Icon::Palette:
    {
      // A painter's palette: the thumb hole and three paint wells cut out of a disc.
      Shape palette = subtract(g.disc(8, 8, 6.9), g.disc(10.8, 11.0, 1.9));
      for (auto [x, y] : {std::pair{4.6, 7.0}, {7.4, 4.2}, {11.2, 5.6}}) palette = subtract(palette, g.disc(x, y, 1.35));
      c.fill(palette, k);
    }
      break;
    case Icon::Plug:
      c.fill(g.box(4, 5.5, 12, 10.5, 1.5), k);
      c.fill(g.line(6, 1.8, 6, 5.5, 1.5), k);
      c.fill(g.line(10, 1.8, 10, 5.5, 1.5), k);
      c.fill(g.line(8, 10.5, 8, 14.5, 1.8), k);
      break;
    case Icon::Clock:
      c.fill(g.hoop(8, 8, 6, 1.5), k);
      c.fill(g.line(8, 4.2, 8, 8.2, 1.5), k);
      c.fill(g.line(8, 8.2, 10.8, 9.8, 1.5), k);
      break;
    case Icon::Alert:
      c.fill(g.line(8, 3.2, 8, 9.2, 2.2), k);
      c.fill(g.disc(8, 12.6, 1.3), k);
      break;
  }
}

void paintButton(Canvas& c, const Theme& t, const ButtonLook& look, ButtonState state) {
  const double w = c.width(), h = c.height();
  const bool pressed = state == ButtonState::Pressed;
  Colour face = state == ButtonState::Hover ? t.buttonHover : t.buttonFace;
  Colour ink = state == ButtonState::Hover ? t.iconHover : t.icon;
  if (pressed) {
    face = t.accent;
    ink = t.iconPressed;
  }
  const Shape outer = look.round ? circle(w / 2, h / 2, std::min(w, h) / 2) : roundedRect(0, 0, w, h, look.radius);
  const Shape inner = look.round ? circle(w / 2, h / 2, std::min(w, h) / 2 - 1)
                                 : roundedRect(1, 1, w - 1, h - 1, std::max(0.0, look.radius - 1));
  if (!look.flat || state != ButtonState::Normal) {
    c.fill(outer, pressed ? t.accentDeep : t.buttonEdge);
    c.fill(inner, verticalGradient(0, lighten(face, pressed ? 0.10 : 0.06), h, darken(face, pressed ? 0.08 : 0.10)));
  }
  const Icon icon = pressed && look.pressedIcon != Icon::None ? look.pressedIcon : look.icon;
  const int textW = textWidth(look.label);
  const double iconSize = look.flat ? std::min(w, h) : std::min(h - 6.0, 14.0);
  const double gap = (icon != Icon::None && !look.label.empty()) ? 4 : 0;
  const double contentW = (icon != Icon::None ? iconSize : 0) + gap + textW;
  double x = std::floor((w - contentW) / 2);
  const double offset = pressed ? 0.5 : 0.0;  // pressed content sits a little lower
  if (icon != Icon::None) {
    drawIcon(c, icon, x + iconSize / 2, h / 2 + offset, iconSize, look.flat && !pressed && state == ButtonState::Normal ? t.icon : ink);
    x += iconSize + gap;
  }
  if (!look.label.empty()) drawText(c, x, std::floor((h - kGlyphHeight) / 2 + offset), look.label, ink);
}

void paintBody(Canvas& c, const Theme& t, int radius, int headerHeight) {
  const double w = c.width(), h = c.height();
  c.fillAll(solid(t.outside));
  c.fill(roundedRect(0, 0, w, h, radius), t.rim);
  c.fill(roundedRect(1, 1, w - 1, h - 1, radius - 1), verticalGradient(0, t.faceTop, h, t.faceBottom));
  if (headerHeight > 0) {
    const Shape headerShape = intersect(roundedRect(1, 1, w - 1, h - 1, radius - 1), roundedRect(0, 0, w, headerHeight, 0));
    c.fill(headerShape, verticalGradient(0, lighten(t.header, 0.05), headerHeight, t.header));
    c.fillPixels(1, headerHeight, int(w) - 1, headerHeight + 1, darken(t.faceTop, 0.35));
    c.fillPixels(1, headerHeight + 1, int(w) - 1, headerHeight + 2, lighten(t.faceTop, 0.04), 0.6);
  }
  // A faint sheen along the top edge gives the body some depth.
  c.fill(intersect(roundedRect(1, 1, w - 1, h - 1, radius - 1), roundedRect(0, 0, w, 2, 0)), rgb(255, 255, 255), 0.07);
}

void paintWell(Canvas& c, const Theme& t, double x0, double y0, double x1, double y1, double radius) {
  c.fill(roundedRect(x0, y0, x1, y1, radius), t.wellEdge);
  c.fill(roundedRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, std::max(0.0, radius - 1)),
         verticalGradient(y0, darken(t.well, 0.04), y1, t.well));
}

void paintLabel(Canvas& c, const Theme& t, double x, double y, const std::string& text) {
  drawText(c, x, y, text, t.label);
}

}  // namespace orvane::skingen
