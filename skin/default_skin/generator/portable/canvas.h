#pragma once
// A small anti-aliased painter for the skin pictures: shapes are signed distance functions, so
// every edge gets exact one-pixel coverage without supersampling. Pure arithmetic on doubles,
// so the same source gives the same bytes on every run.

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::skingen {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255
};

constexpr Colour rgb(int r, int g, int b) { return Colour{double(r), double(g), double(b)}; }
Colour mix(Colour a, Colour b, double t);
Colour lighten(Colour c, double t);  // towards white
Colour darken(Colour c, double t);   // towards black

// Colour of a point; lets a fill be a gradient.
using Paint = std::function<Colour(double x, double y)>;
Paint solid(Colour c);
Paint verticalGradient(double y0, Colour top, double y1, Colour bottom);
Paint horizontalGradient(double x0, Colour left, double x1, Colour right);

struct Bounds {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Negative inside, positive outside, in pixels.
struct Shape {
  std::function<double(double x, double y)> distance;
  Bounds bounds;
};

Shape roundedRect(double x0, double y0, double x1, double y1, double radius);
Shape circle(double cx, double cy, double radius);
Shape ring(double cx, double cy, double radius, double halfWidth);
Shape capsule(double ax, double ay, double bx, double by, double halfWidth);
Shape polygon(std::vector<std::pair<double, double>> points);  // any simple polygon
// Part of a ring between two angles (radians, 0 = right, counter-clockwise on screen).
Shape arc(double cx, double cy, double radius, double halfWidth, double fromAngle, double toAngle);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);

// Premultiplied RGBA pixels; a picture starts transparent or filled.
class Canvas {
 public:
  Canvas(int width, int height);
  Canvas(int width, int height, Colour fill);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const Shape& shape, const Paint& paint, double opacity = 1.0);
  void fill(const Shape& shape, Colour colour, double opacity = 1.0) { fill(shape, solid(colour), opacity); }
  void fillAll(const Paint& paint);
  // A crisp rectangle of whole pixels.
  void fillPixels(int x0, int y0, int x1, int y1, Colour colour, double opacity = 1.0);
  void blend(int x, int y, Colour colour, double alpha);
  void draw(const Canvas& picture, int x, int y);

  Colour colour(int x, int y) const;  // unpremultiplied; black where empty
  double alpha(int x, int y) const;

  // Opaque 8-bit RGB, top-down, rows of width * 3 bytes: each pixel laid over the backing colour.
  std::vector<std::uint8_t> rgbOver(Colour backing) const;

 private:
  struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
  };
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace orvane::skingen
