#include "skin/default_skin/generator/portable/canvas.h"

#include <algorithm>
#include <cmath>

namespace orvane::skingen {

namespace {

constexpr double kPi = 3.14159265358979323846;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

Bounds grow(Bounds b, double by) { return Bounds{b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double ex = bx - ax, ey = by - ay;
  const double wx = px - ax, wy = py - ay;
  const double len = ex * ex + ey * ey;
  const double t = len > 0 ? std::clamp((wx * ex + wy * ey) / len, 0.0, 1.0) : 0.0;
  const double dx = wx - ex * t, dy = wy - ey * t;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Colour mix(Colour a, Colour b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour lighten(Colour c, double t) { return mix(c, rgb(255, 255, 255), t); }
Colour darken(Colour c, double t) { return mix(c, rgb(0, 0, 0), t); }

Paint solid(Colour c) {
  return [c](double, double) { return c; };
}

Paint verticalGradient(double y0, Colour top, double y1, Colour bottom) {
  return [=](double, double y) { return mix(top, bottom, y1 > y0 ? clamp01((y - y0) / (y1 - y0)) : 0.0); };
}

Paint horizontalGradient(double x0, Colour left, double x1, Colour right) {
  return [=](double x, double) { return mix(left, right, x1 > x0 ? clamp01((x - x0) / (x1 - x0)) : 0.0); };
}

Shape roundedRect(double x0, double y0, double x1, double y1, double radius) {
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  const double r = std::min({radius, hx, hy});
  return Shape{[=](double px, double py) {
                 const double qx = std::abs(px - cx) - (hx - r);
                 const double qy = std::abs(py - cy) - (hy - r);
                 const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
                 return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
               },
               Bounds{x0, y0, x1, y1}};
}

Shape circle(double cx, double cy, double radius) {
  return Shape{[=](double px, double py) { return std::hypot(px - cx, py - cy) - radius; },
               Bounds{cx - radius, cy - radius, cx + radius, cy + radius}};
}

Shape ring(double cx, double cy, double radius, double halfWidth) {
  const double out = radius + halfWidth;
  return Shape{[=](double px, double py) { return std::abs(std::hypot(px - cx, py - cy) - radius) - halfWidth; },
               Bounds{cx - out, cy - out, cx + out, cy + out}};
}

Shape capsule(double ax, double ay, double bx, double by, double halfWidth) {
  return Shape{[=](double px, double py) { return segmentDistance(px, py, ax, ay, bx, by) - halfWidth; },
               Bounds{std::min(ax, bx) - halfWidth, std::min(ay, by) - halfWidth, std::max(ax, bx) + halfWidth,
                      std::max(ay, by) + halfWidth}};
}

Shape polygon(std::vector<std::pair<double, double>> points) {
  Bounds b{1e9, 1e9, -1e9, -1e9};
  for (const auto& [x, y] : points) {
    b = Bounds{std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  }
  return Shape{[points](double px, double py) {
                 const std::size_t n = points.size();
                 double best = 1e18;
                 bool inside = false;
                 for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                   const auto [xi, yi] = points[i];
                   const auto [xj, yj] = points[j];
                   best = std::min(best, segmentDistance(px, py, xi, yi, xj, yj));
                   if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
                 }
                 return inside ? -best : best;
               },
               b};
}

Shape arc(double cx, double cy, double radius, double halfWidth, double fromAngle, double toAngle) {
  const double ax = cx + radius * std::cos(fromAngle), ay = cy - radius * std::sin(fromAngle);
  const double bx = cx + radius * std::cos(toAngle), by = cy - radius * std::sin(toAngle);
  const double out = radius + halfWidth;
  return Shape{[=](double px, double py) {
                 double a = std::atan2(-(py - cy), px - cx) - fromAngle;
                 while (a < 0) a += 2 * kPi;
                 while (a >= 2 * kPi) a -= 2 * kPi;
                 if (a <= toAngle - fromAngle) return std::abs(std::hypot(px - cx, py - cy) - radius) - halfWidth;
                 return std::min(std::hypot(px - ax, py - ay), std::hypot(px - bx, py - by)) - halfWidth;
               },
               Bounds{cx - out, cy - out, cx + out, cy + out}};
}

Shape subtract(Shape a, Shape b) {
  auto da = a.distance, db = b.distance;
  return Shape{[da, db](double x, double y) { return std::max(da(x, y), -db(x, y)); }, a.bounds};
}

Shape intersect(Shape a, Shape b) {
  auto da = a.distance, db = b.distance;
  const Bounds bounds{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                      std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
  return Shape{[da, db](double x, double y) { return std::max(da(x, y), db(x, y)); }, bounds};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

Canvas::Canvas(int width, int height, Colour fill) : Canvas(width, height) {
  fillAll(solid(fill));
}

void Canvas::blend(int x, int y, Colour c, double alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Pixel& p = pixels_[std::size_t(y) * width_ + x];
  const double keep = 1.0 - alpha;
  p.r = c.r * alpha + p.r * keep;
  p.g = c.g * alpha + p.g * keep;
  p.b = c.b * alpha + p.b * keep;
  p.a = alpha + p.a * keep;
}

void Canvas::fill(const Shape& shape, const Paint& paint, double opacity) {
  const Bounds b = grow(shape.bounds, 1.0);
  const int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
  const int x1 = std::min(width_, int(std::ceil(b.x1))), y1 = std::min(height_, int(std::ceil(b.y1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double coverage = clamp01(0.5 - shape.distance(px, py));
      if (coverage > 0) blend(x, y, paint(px, py), coverage * opacity);
    }
  }
}

void Canvas::fillAll(const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) blend(x, y, paint(x + 0.5, y + 0.5), 1.0);
  }
}

void Canvas::fillPixels(int x0, int y0, int x1, int y1, Colour colour, double opacity) {
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) blend(x, y, colour, opacity);
  }
}

void Canvas::draw(const Canvas& picture, int x, int y) {
  for (int py = 0; py < picture.height_; ++py) {
    for (int px = 0; px < picture.width_; ++px) {
      const double a = picture.alpha(px, py);
      if (a > 0) blend(x + px, y + py, picture.colour(px, py), a);
    }
  }
}

Colour Canvas::colour(int x, int y) const {
  const Pixel& p = pixels_[std::size_t(y) * width_ + x];
  if (p.a <= 0) return Colour{};
  return Colour{p.r / p.a, p.g / p.a, p.b / p.a};
}

double Canvas::alpha(int x, int y) const { return pixels_[std::size_t(y) * width_ + x].a; }

std::vector<std::uint8_t> Canvas::rgbOver(Colour backing) const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 3);
  auto channel = [](double v) { return std::uint8_t(std::clamp(int(std::lround(v)), 0, 255)); };
  for (const Pixel& p : pixels_) {
    const double keep = 1.0 - p.a;
    out.push_back(channel(p.r + backing.r * keep));
    out.push_back(channel(p.g + backing.g * keep));
    out.push_back(channel(p.b + backing.b * keep));
  }
  return out;
}

}  // namespace orvane::skingen
