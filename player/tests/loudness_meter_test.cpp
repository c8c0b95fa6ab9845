#include "player/portable/loudness_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/portable/track_record.h"

namespace orvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// seconds of a 1 kHz sine of the given peak (0 = silence) in the format's little-endian samples.
std::vector<std::uint8_t> sine(const PcmFormat& f, double seconds, double peak) {
  std::vector<std::uint8_t> bytes;
  const auto frames = static_cast<std::size_t>(seconds * f.sampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    const double v = peak * std::sin(2 * kPi * 1000.0 * static_cast<double>(i) / f.sampleRate);
    for (unsigned c = 0; c < f.channels; ++c) {
      if (f.bitsPerSample == 8) {
        bytes.push_back(static_cast<std::uint8_t>(std::lround(v * 127.0) + 128));
        continue;
      }
      const long scale = f.bitsPerSample == 16 ? 32767L : f.bitsPerSample == 24 ? 8388607L : 2147483647L;
      const auto s = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * static_cast<double>(scale))));
      for (unsigned b = 0; b < f.bitsPerSample / 8u; ++b) bytes.push_back(static_cast<std::uint8_t>(s >> (8 * b)));
    }
  }
  return bytes;
}

void feed(LoudnessMeter& meter, const PcmFormat& f, const std::vector<std::uint8_t>& bytes) {
  // In wave-out sized pieces that do not fall on block edges.
  for (std::size_t at = 0; at < bytes.size(); at += 4404 * f.channels * (f.bitsPerSample / 8u)) {
    meter.add(bytes.data() + at, std::min<std::size_t>(bytes.size() - at, 4404 * f.channels * (f.bitsPerSample / 8u)), f);
  }
}

TEST(LoudnessMeter, BoostBringsTheLevelToTheTarget) {
  const PcmFormat stereo{44100, 2, 16};
  struct Case {
    double peak;
    std::int16_t boost;  // (v - 500) / 50 dB
    const char* what;
  };
  // A sine's power is half its peak squared: peak p is 20 log10(p) - 3.01 dBFS.
  const Case cases[] = {
      {0.1259 * std::sqrt(2.0), 500, "a sine at -18 dBFS needs no boost"},
      {0.5, 500 - 449, "a sine of peak 0.5 (-9 dBFS) is lowered 9 dB"},
      {0.0355 * std::sqrt(2.0), 500 + 500, "one at -29 dBFS is raised the most there is, +10 dB"},
      {1.0, 1, "full scale is lowered the most there is, -10 dB"},
  };
  for (const Case& c : cases) {
    LoudnessMeter meter;
    feed(meter, stereo, sine(stereo, 4, c.peak));
    EXPECT_NEAR(meter.boost(), c.boost, 2) << c.what;
  }
}

TEST(LoudnessMeter, TheSameSoundMeasuresTheSameInEveryFormat) {
  LoudnessMeter reference;
  feed(reference, {44100, 2, 16}, sine({44100, 2, 16}, 2, 0.25));
  const PcmFormat formats[] = {{44100, 1, 16}, {22050, 2, 16}, {48000, 2, 24}, {44100, 2, 32}, {8000, 1, 8}};
  for (const PcmFormat& f : formats) {
    LoudnessMeter meter;
    feed(meter, f, sine(f, 2, 0.25));
    EXPECT_NEAR(meter.levelDbfs(), reference.levelDbfs(), 0.2) << f.sampleRate << " Hz, " << f.channels << " channels, "
                                                              << f.bitsPerSample << " bits";
  }
}

TEST(LoudnessMeter, SilenceIsLeftOutAndTooLittleSoundTellsNoBoost) {
  const PcmFormat f{44100, 2, 16};
  LoudnessMeter loud;
  feed(loud, f, sine(f, 6, 0.5));
  LoudnessMeter withPauses;
  feed(withPauses, f, sine(f, 5, 0.0));
  feed(withPauses, f, sine(f, 6, 0.5));
  feed(withPauses, f, sine(f, 5, 0.0));
  EXPECT_NEAR(withPauses.levelDbfs(), loud.levelDbfs(), 0.5) << "silence between parts does not count";
  EXPECT_NEAR(withPauses.measuredSeconds(), 6.0, 0.5);

  LoudnessMeter silent;
  feed(silent, f, sine(f, 10, 0.0));
  EXPECT_EQ(silent.boost(), kVolumeBoostAuto) << "silence has no loudness";
  LoudnessMeter brief;
  feed(brief, f, sine(f, 0.5, 0.5));
  EXPECT_EQ(brief.boost(), kVolumeBoostAuto) << "half a second is too little to tell";
  brief.reset();
  EXPECT_EQ(brief.measuredSeconds(), 0.0);

  LoudnessMeter odd;
  const std::uint8_t partial[3] = {1, 2, 3};
  odd.add(partial, sizeof partial, f);  // less than a frame: nothing
  odd.add(partial, sizeof partial, PcmFormat{44100, 0, 16});
  EXPECT_EQ(odd.measuredSeconds(), 0.0);
}

}  // namespace
}  // namespace orvane
