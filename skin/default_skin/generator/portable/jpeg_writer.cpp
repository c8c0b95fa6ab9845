#include "skin/default_skin/generator/portable/jpeg_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace orvane::skingen {

namespace {

constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The example tables of the JPEG standard, in natural (row-major) order.
constexpr int kLumaQuant[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int kChromaQuant[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                  24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                  99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

constexpr std::uint8_t kDcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kDcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
constexpr std::uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::uint8_t kAcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
constexpr std::uint8_t kAcLumaValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr std::uint8_t kAcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
constexpr std::uint8_t kAcChromaValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

struct HuffmanTable {
  std::array<std::uint16_t, 256> code{};
  std::array<std::uint8_t, 256> length{};
};

HuffmanTable buildTable(const std::uint8_t* bits, const std::uint8_t* values) {
  HuffmanTable t;
  std::uint16_t code = 0;
  int k = 0;
  for (int len = 1; len <= 16; ++len) {
    for (int i = 0; i < bits[len - 1]; ++i) {
      t.code[values[k]] = code++;
      t.length[values[k]] = std::uint8_t(len);
      ++k;
    }
    code <<= 1;
  }
  return t;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void put(std::uint32_t bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = std::uint8_t((byte_ << 1) | ((bits >> i) & 1));
      if (++filled_ == 8) flushByte();
    }
  }
  void finish() {
    while (filled_ != 0) put(1, 1);  // pad with ones, as decoders expect
  }

 private:
  void flushByte() {
    out_.push_back(byte_);
    if (byte_ == 0xFF) out_.push_back(0x00);
    byte_ = 0;
    filled_ = 0;
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

void putWord(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v & 0xFF));
}

std::array<int, 64> scaledQuant(const int* base, int quality) {
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> q{};
  for (int i = 0; i < 64; ++i) q[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
  return q;
}

class BlockEncoder {
 public:
  BlockEncoder() {
    const double pi = 3.14159265358979323846;
    for (int u = 0; u < 8; ++u) {
      for (int x = 0; x < 8; ++x) {
        const double c = u == 0 ? std::sqrt(0.125) : 0.5;
        basis_[u][x] = c * std::cos((2 * x + 1) * u * pi / 16.0);
      }
    }
  }

  // samples: 64 level-shifted values in natural order; returns quantised coefficients in zigzag order.
  std::array<int, 64> transform(const double* samples, const std::array<int, 64>& quant) const {
    double rows[64];
    for (int y = 0; y < 8; ++y) {
      for (int u = 0; u < 8; ++u) {
        double s = 0;
        for (int x = 0; x < 8; ++x) s += basis_[u][x] * samples[y * 8 + x];
        rows[y * 8 + u] = s;
      }
    }
    std::array<int, 64> out{};
    for (int v = 0; v < 8; ++v) {
      for (int u = 0; u < 8; ++u) {
        double s = 0;
        for (int y = 0; y < 8; ++y) s += basis_[v][y] * rows[y * 8 + u];
        natural_[v * 8 + u] = int(std::lround(s / quant[v * 8 + u]));
      }
    }
    for (int i = 0; i < 64; ++i) out[i] = natural_[kZigzag[i]];
    return out;
  }

 private:
  double basis_[8][8];
  mutable int natural_[64];
};

int category(int v) {
  v = std::abs(v);
  int n = 0;
  while (v) {
    ++n;
    v >>= 1;
  }
  return n;
}

std::uint32_t magnitudeBits(int v, int size) { return std::uint32_t(v >= 0 ? v : v + (1 << size) - 1); }

void encodeBlock(BitWriter& bits, const std::array<int, 64>& coef, int& previousDc, const HuffmanTable& dc,
                 const HuffmanTable& ac) {
  const int diff = coef[0] - previousDc;
  previousDc = coef[0];
  const int dcSize = category(diff);
  bits.put(dc.code[dcSize], dc.length[dcSize]);
  if (dcSize) bits.put(magnitudeBits(diff, dcSize), dcSize);
  int run = 0;
  for (int i = 1; i < 64; ++i) {
    if (coef[i] == 0) {
      ++run;
      continue;
    }
    while (run > 15) {
      bits.put(ac.code[0xF0], ac.length[0xF0]);
      run -= 16;
    }
    const int size = category(coef[i]);
    const int symbol = (run << 4) | size;
    bits.put(ac.code[symbol], ac.length[symbol]);
    bits.put(magnitudeBits(coef[i], size), size);
    run = 0;
  }
  if (run > 0) bits.put(ac.code[0x00], ac.length[0x00]);
}

void writeHuffmanSegment(std::vector<std::uint8_t>& out, int classAndId, const std::uint8_t* bits,
                         const std::uint8_t* values) {
  int count = 0;
  for (int i = 0; i < 16; ++i) count += bits[i];
  out.push_back(0xFF);
  out.push_back(0xC4);
  putWord(out, 2 + 1 + 16 + count);
  out.push_back(std::uint8_t(classAndId));
  out.insert(out.end(), bits, bits + 16);
  out.insert(out.end(), values, values + count);
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int quality) {
  std::vector<std::uint8_t> out;
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
      rgb.size() < std::size_t(width) * height * 3) {
    return out;
  }
  const auto lumaQ = scaledQuant(kLumaQuant, quality);
  const auto chromaQ = scaledQuant(kChromaQuant, quality);

  out = {0xFF, 0xD8,                                                  // SOI
         0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01,  // APP0 JFIF 1.1
         0x01, 0x00, 0x60, 0x00, 0x60, 0x00, 0x00};                    // 96 x 96 dots per inch, no thumbnail
  for (int table = 0; table < 2; ++table) {
    const auto& q = table == 0 ? lumaQ : chromaQ;
    out.push_back(0xFF);
    out.push_back(0xDB);
    putWord(out, 67);
    out.push_back(std::uint8_t(table));
    for (int i = 0; i < 64; ++i) out.push_back(std::uint8_t(q[kZigzag[i]]));
  }
  out.insert(out.end(), {0xFF, 0xC0, 0x00, 0x11, 0x08});
  putWord(out, height);
  putWord(out, width);
  out.insert(out.end(), {0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01});
  writeHuffmanSegment(out, 0x00, kDcLumaBits, kDcValues);
  writeHuffmanSegment(out, 0x10, kAcLumaBits, kAcLumaValues);
  writeHuffmanSegment(out, 0x01, kDcChromaBits, kDcValues);
  writeHuffmanSegment(out, 0x11, kAcChromaBits, kAcChromaValues);
  out.insert(out.end(), {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});

  const HuffmanTable dcLuma = buildTable(kDcLumaBits, kDcValues);
  const HuffmanTable acLuma = buildTable(kAcLumaBits, kAcLumaValues);
  const HuffmanTable dcChroma = buildTable(kDcChromaBits, kDcValues);
  const HuffmanTable acChroma = buildTable(kAcChromaBits, kAcChromaValues);
  const BlockEncoder encoder;
  BitWriter bits(out);
  int dcY = 0, dcCb = 0, dcCr = 0;
  double y[64], cb[64], cr[64];
  for (int by = 0; by < height; by += 8) {
    for (int bx = 0; bx < width; bx += 8) {
      for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) {
          // Blocks past the edge repeat the last row and column, which costs the fewest bits.
          const int sx = std::min(bx + i, width - 1), sy = std::min(by + j, height - 1);
          const std::uint8_t* p = &rgb[(std::size_t(sy) * width + sx) * 3];
          const double r = p[0], g = p[1], b = p[2];
          y[j * 8 + i] = 0.299 * r + 0.587 * g + 0.114 * b - 128.0;
          cb[j * 8 + i] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          cr[j * 8 + i] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
      }
      encodeBlock(bits, encoder.transform(y, lumaQ), dcY, dcLuma, acLuma);
      encodeBlock(bits, encoder.transform(cb, chromaQ), dcCb, dcChroma, acChroma);
      encodeBlock(bits, encoder.transform(cr, chromaQ), dcCr, dcChroma, acChroma);
    }
  }
  bits.finish();
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

}  // namespace orvane::skingen
