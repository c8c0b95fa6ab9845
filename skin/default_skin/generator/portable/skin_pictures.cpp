#include "skin/default_skin/generator/portable/skin_pictures.h"

#include <algorithm>
#include <cmath>

#include "skin/default_skin/generator/portable/pixel_font.h"

namespace orvane::skingen {

PaintFn iconPicture(Icon icon, ThemeColour colour, double inset) {
  return [=](Canvas& c, const Theme& t) {
    const double size = std::min(c.width(), c.height()) - 2 * inset;
    drawIcon(c, icon, c.width() / 2.0, c.height() / 2.0, size, colour(t));
  };
}

// A small coloured dot or badge for the track list's state column.
PaintFn stateDot(Colour colour, Icon icon) {
  return [=](Canvas& c, const Theme&) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::min(c.width(), c.height()) / 2.0 - 0.5;
    c.fill(circle(cx, cy, r), colour);
    if (icon != Icon::None) drawIcon(c, icon, cx, cy, r * 1.7, rgb(255, 255, 255));
  };
}

// Five stars across the picture.
PaintFn stars(bool lit, double gap) {
  return [=](Canvas& c, const Theme& t) {
    const double cell = c.width() / 5.0;
    for (int i = 0; i < 5; ++i) {
      const double cx = cell * i + cell / 2, cy = c.height() / 2.0, size = std::min(cell - gap, double(c.height()));
      drawIcon(c, Icon::Star, cx, cy, size, lit ? t.warm : mix(t.listBackground, t.label, 0.35));
    }
  };
}

PaintFn menuIcon(Icon icon, Colour tile) {
  return [=](Canvas& c, const Theme&) {
    c.fill(roundedRect(1, 1, 23, 23, 6), verticalGradient(1, lighten(tile, 0.12), 23, darken(tile, 0.12)));
    drawIcon(c, icon, 12, 12, 14, rgb(255, 255, 255));
  };
}

// The input selector knob turned towards one of the four lamps.
PaintFn selectorKnob(double angleDeg) {
  return [=](Canvas& c, const Theme& t) {
    const double cx = 16, cy = 16;
    c.fill(circle(cx, cy, 15.5), darken(t.buttonEdge, 0.2));
    c.fill(circle(cx, cy, 14.5), verticalGradient(1, lighten(t.buttonFace, 0.18), 31, darken(t.buttonFace, 0.2)));
    c.fill(circle(cx, cy, 10), verticalGradient(6, darken(t.buttonFace, 0.1), 26, lighten(t.buttonFace, 0.08)));
    const double a = angleDeg * 3.14159265358979323846 / 180;
    c.fill(capsule(cx + 5 * std::cos(a), cy - 5 * std::sin(a), cx + 12 * std::cos(a), cy - 12 * std::sin(a), 1.5), t.accent);
  };
}

PaintFn lamp(bool lit) {
  return [=](Canvas& c, const Theme& t) {
    c.fill(circle(3.5, 3.5, 3.5), lit ? lighten(t.warm, 0.1) : darken(t.buttonFace, 0.2));
    c.fill(circle(3.0, 2.8, 1.4), rgb(255, 255, 255), lit ? 0.6 : 0.15);
  };
}

PaintFn slimKnob(ThemeColour colour, double radius) {
  return [=](Canvas& c, const Theme& t) {
    const double w = c.width(), h = c.height();
    const Colour k = colour(t);
    c.fill(roundedRect(0, 0, w, h, radius), darken(k, 0.35));
    c.fill(roundedRect(1, 1, w - 1, h - 1, std::max(0.0, radius - 1)), verticalGradient(0, lighten(k, 0.25), h, k));
    if (h > w) c.fillPixels(int(w / 2), 3, int(w / 2) + 1, int(h) - 3, darken(k, 0.4), 0.7);
    else c.fillPixels(2, int(h / 2), int(w) - 2, int(h / 2) + 1, darken(k, 0.4), 0.7);
  };
}

PaintFn listTitle(const char* line1, const char* line2) {
  return [=](Canvas& c, const Theme& t) {
    drawText(c, 0, 1, line1, t.title);
    drawText(c, 0, 10, line2, t.accent);
  };
}

PaintFn checkBox(bool checked, ThemeColour ground) {
  return [=](Canvas& c, const Theme& t) {
    const double w = c.width(), h = c.height();
    if (checked) {
      c.fill(roundedRect(0.5, 0.5, w - 0.5, h - 0.5, 2.5), t.accent);
      drawIcon(c, Icon::Check, w / 2, h / 2, w - 1, t.iconPressed);
    } else {
      c.fill(roundedRect(0.5, 0.5, w - 0.5, h - 0.5, 2.5), mix(ground(t), t.label, 0.7));
      c.fill(roundedRect(1.5, 1.5, w - 1.5, h - 1.5, 1.5), ground(t));
    }
  };
}

// The Editor's sliders: a groove picture and its knob or its lit fill.
PaintFn sliderBack(bool wedge, bool lit) {
  return [=](Canvas& c, const Theme& t) {
    const double w = c.width(), h = c.height();
    if (wedge) {
      const Colour k = lit ? t.accent : t.groove;
      c.fill(polygon({{1, h - 4}, {w - 1, 3}, {w - 1, h - 4}}), lit ? horizontalGradient(0, t.accentDeep, w, t.accent) : solid(k));
    } else {
      c.fill(roundedRect(1, h / 2 - 2, w - 1, h / 2 + 2, 2), t.groove);
      for (int i = 0; i <= 4; ++i) {
        const int x = 2 + int((w - 5) * i / 4);
        c.fillPixels(x, int(h / 2) + 4, x + 1, int(h / 2) + 6, t.label, 0.6);
      }
    }
  };
}

}  // namespace orvane::skingen
