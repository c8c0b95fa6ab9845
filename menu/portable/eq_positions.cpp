#include "menu/portable/eq_positions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/portable/byte_order.h"

namespace orvane {
namespace {

int clampBand(std::int32_t v) { return std::clamp<std::int32_t>(v, kEqBandMin, kEqBandMax); }

}  // namespace

bool readDeq(std::span<const std::uint8_t> bytes, EqPositions& out) {
  if (bytes.size() < kDeqBytes) return false;
  EqPositions eq;
  eq.bandMode = loadSignedLe32(bytes.data());
  eq.preamp = loadSignedLe32(bytes.data() + 4);
  for (int k = 0; k < kEqBands; ++k) eq.bands[k] = loadSignedLe32(bytes.data() + 8 + 4 * k);
  out = eq;
  return true;
}

int eqfBandValue(std::uint8_t c) {
  const int byte = std::min<int>(c, 63);
  return 200 - (byte * 400) / 63;
}

int eqfPreampValue(std::uint8_t c) {
  const int byte = std::min<int>(c, 63);
  if (byte <= 32) return 0;  // above 0 dB: the block cannot amplify
  return -((byte - 32) * 100) / 31;
}

bool importEqf(std::span<const std::uint8_t> bytes, EqPositions& out) {
  if (bytes.size() < kEqfTailBytes) return false;
  const std::uint8_t* tail = bytes.data() + bytes.size() - kEqfTailBytes;
  EqPositions eq;
  eq.bandMode = 1;
  for (int k = 0; k < kEqShownBands; ++k) eq.bands[k] = eqfBandValue(tail[k]);
  eq.preamp = eqfPreampValue(tail[kEqShownBands]);
  out = eq;
  return true;
}

void resetEq(EqPositions& eq) {
  const std::int32_t mode = eq.bandMode;
  eq = EqPositions{};
  eq.bandMode = mode;
}

int eqBandKnobX(int band) { return 128 + 24 * band; }

int eqKnobY(int value) { return 147 - (clampBand(value) + 200) * 56 / 400; }

int eqPreampKnobY(int preamp) {
  return eqKnobY(4 * std::clamp(preamp, kEqPreampMin, kEqPreampMax) + 200);
}

int eqSliderAt(int x, int y) {
  if (y <= 90 || y > 147) return -1;
  if (x >= 376 && x <= 389) return kEqPreampSlider;
  for (int k = 0; k < kEqShownBands; ++k) {
    if (x >= 121 + 24 * k && x <= 135 + 24 * k) return k;
  }
  return -1;
}

int eqSliderValue(int y) {
  const int a = (147 - y) * 400 / 56;
  if (a < 0) return kEqBandMin;
  if (a > 400) return kEqBandMax;
  if (a > 180 && a < 220) return 0;
  return a - 200;
}

int eqPreampFromSliderValue(int value) { return value / 4 - 50; }

void setEqSlider(EqPositions& eq, int slider, int value) {
  if (slider == kEqPreampSlider) {
    eq.preamp = eqPreampFromSliderValue(value);
  } else if (slider >= 0 && slider < kEqShownBands) {
    eq.bands[slider] = value;
  }
}

void eqResponseCurve(const EqPositions& eq, double (&points)[kEqCurvePoints]) {
  const int segments = isTenBand(eq) ? kEqShownBands - 1 : kEqBands - 1;
  const double segmentLength = static_cast<double>(kEqCurvePoints) / segments;
  for (int i = 0; i < kEqCurvePoints; ++i) {
    const int s = std::min(segments * i / kEqCurvePoints, segments - 1);
    const double f = std::fmod(static_cast<double>(i), segmentLength) * 100.0 / segmentLength;
    const double left = clampBand(eq.bands[s]);
    const double right = clampBand(eq.bands[s + 1]);
    points[i] = left + f * (right - left) / 100.0;
  }
  constexpr int n = kEqCurvePoints / 30;  // 7
  for (int i = n; i < kEqCurvePoints; ++i) {
    double sum = 0.0;
    int count = 0;
    for (int j = 0; j < n; ++j) {
      if (i + j < kEqCurvePoints) {
        sum += points[i + j];
        ++count;
      }
      sum += points[i - j];
      ++count;
    }
    points[i] = std::clamp(sum / count, static_cast<double>(kEqBandMin), static_cast<double>(kEqBandMax));
  }
}

int eqCurveY(double value) {
  // The averaging leaves a whole value a hair below itself (199.999999...); truncation must not
  // take a pixel off it.
  const int v = std::clamp(static_cast<int>(value + std::copysign(1e-6, value)), kEqBandMin, kEqBandMax);
  return 81 - (v + 200) * 37 / 400;
}

}  // namespace orvane
