#include "skin/default_skin/generator/portable/skin_formats.h"

#include <cmath>

#include "foundation/portable/byte_order.h"

namespace orvane::skingen {

namespace {

void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const std::vector<std::uint8_t>& rgb, int width, int height) {
  const std::uint32_t stride = (std::uint32_t(width) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = stride * std::uint32_t(height);
  std::vector<std::uint8_t> out;
  out.reserve(54 + imageSize);
  out.push_back('B');
  out.push_back('M');
  putLe(out, 54 + imageSize, 4);
  putLe(out, 0, 4);
  putLe(out, 54, 4);
  putLe(out, 40, 4);  // BITMAPINFOHEADER
  putLe(out, std::uint32_t(width), 4);
  putLe(out, std::uint32_t(height), 4);  // positive: bottom-up rows
  putLe(out, 1, 2);
  putLe(out, 24, 2);
  putLe(out, 0, 4);  // BI_RGB
  putLe(out, imageSize, 4);
  putLe(out, 3780, 4);  // 96 dots per inch
  putLe(out, 3780, 4);
  putLe(out, 0, 4);
  putLe(out, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    const std::uint8_t* row = &rgb[std::size_t(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3 + 0]);
    }
    for (std::uint32_t pad = std::uint32_t(width) * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> encodeRegion(const std::vector<Point>& points) {
  std::vector<std::uint8_t> out;
  out.reserve(points.size() * 8);
  for (const auto& [x, y] : points) {
    putLe(out, std::uint32_t(x), 4);
    putLe(out, std::uint32_t(y), 4);
  }
  return out;
}

std::vector<Point> decodeRegion(const std::vector<std::uint8_t>& bytes) {
  std::vector<Point> points;
  for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    points.emplace_back(loadSignedLe32(&bytes[i]), loadSignedLe32(&bytes[i + 4]));
  }
  return points;
}

std::vector<Point> roundedOutline(int width, int height, int radius) {
  // Corner centres and the quarter each corner's arc covers, clockwise from the top-left.
  struct Corner {
    double cx, cy, from;
  };
  const double r = radius;
  const Corner corners[] = {{r, r, 180}, {width - r, r, 270}, {width - r, height - r, 0}, {r, height - r, 90}};
  constexpr int kSteps = 6;
  const double pi = 3.14159265358979323846;
  std::vector<Point> points;
  for (const Corner& c : corners) {
    for (int i = 0; i <= kSteps; ++i) {
      const double a = (c.from + 90.0 * i / kSteps) * pi / 180.0;
      const Point p{std::int32_t(std::lround(c.cx + r * std::cos(a))), std::int32_t(std::lround(c.cy + r * std::sin(a)))};
      if (points.empty() || points.back() != p) points.push_back(p);
    }
  }
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return points;
}

std::string encodeColours(const std::vector<Colour>& colours) {
  std::string out;
  for (const Colour& c : colours) {
    for (double v : {c.r, c.g, c.b}) {
      out += std::to_string(int(std::lround(v)));
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace orvane::skingen
