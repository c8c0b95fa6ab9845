#include "player/portable/sound_shaping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace orvane {
namespace {

TEST(ChannelGains, FollowVolumeBalanceMuteAndBoost) {
  struct Case {
    OutputLevels levels;
    double left;
    double right;
    const char* what;
  };
  const Case cases[] = {
      {{100, 50, false, 4000}, 1.0, 1.0, "full volume, centre, Auto boost"},
      {{50, 50, false, 4000}, 0.5, 0.5, "half volume"},
      {{100, 50, true, 4000}, 0.0, 0.0, "muted"},
      {{100, 0, false, 4000}, 1.0, 0.0, "balance hard left"},
      {{100, 75, false, 4000}, 0.5, 1.0, "balance towards the right"},
      {{100, 50, false, 500}, 1.0, 1.0, "500 is 0 dB"},
      {{100, 50, false, 600}, 1.2589, 1.2589, "600 is +2 dB"},
      {{100, 50, false, 32000}, 10.0, 10.0, "a damaged boost is held to +20 dB"},
      {{250, -30, false, 4000}, 1.0, 0.0, "out-of-range volume and balance are held"},
      {{100, 50, false, INT32_MIN}, 0.01, 0.01, "the lowest 32-bit boost is -40 dB, without overflow"},
  };
  for (const Case& c : cases) {
    const ChannelGains g = channelGains(c.levels);
    EXPECT_NEAR(g.left, c.left, 1e-3) << c.what;
    EXPECT_NEAR(g.right, c.right, 1e-3) << c.what;
  }
}

std::vector<std::uint8_t> pcm16(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes(samples.size() * 2);
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

std::int16_t sampleAt(const std::vector<std::uint8_t>& bytes, std::size_t i) {
  std::int16_t s;
  std::memcpy(&s, bytes.data() + i * 2, 2);
  return s;
}

TEST(ShapePcm, ScalesEachChannelAndClipsInsteadOfWrapping) {
  auto bytes = pcm16({10000, 10000, -20000, 30000});
  bytes.push_back(0x55);  // a torn frame at the end stays as it was
  const PcmFormat format{44100, 2, 16};
  shapePcm(bytes.data(), bytes.size(), format, ChannelGains{0.5, 2.0}, nullptr);
  EXPECT_NEAR(sampleAt(bytes, 0), 5000, 1);
  EXPECT_NEAR(sampleAt(bytes, 1), 20000, 1);
  EXPECT_NEAR(sampleAt(bytes, 2), -10000, 1);
  EXPECT_EQ(sampleAt(bytes, 3), 32767) << "clipped, not wrapped to a negative value";
  EXPECT_EQ(bytes.back(), 0x55);
}

TEST(ShapePcm, HandlesEveryIntegerWidth) {
  struct Case {
    std::uint16_t bits;
    std::vector<std::uint8_t> in;
    std::vector<std::uint8_t> halved;
  };
  const Case cases[] = {
      {8, {228}, {178}},                                  // +100 around 128 becomes +50
      {24, {0x00, 0x00, 0x40}, {0x00, 0x00, 0x20}},       // 0x400000 becomes 0x200000
      {32, {0x00, 0x00, 0x00, 0xC0}, {0x00, 0x00, 0x00, 0xE0}},  // -0x40000000 halves
  };
  for (const Case& c : cases) {
    auto bytes = c.in;
    shapePcm(bytes.data(), bytes.size(), PcmFormat{44100, 1, c.bits}, ChannelGains{0.5, 0.5}, nullptr);
    EXPECT_EQ(bytes, c.halved) << c.bits << " bits";
  }
  auto odd = pcm16({1000});
  shapePcm(odd.data(), odd.size(), PcmFormat{44100, 1, 12}, ChannelGains{0.0, 0.0}, nullptr);
  EXPECT_EQ(sampleAt(odd, 0), 1000) << "a width it cannot read is passed through";
}

double peakOfSine(double frequency, const std::int32_t (&eq)[kEqWords]) {
  const std::uint32_t rate = 44100;
  std::vector<std::int16_t> samples(rate / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(2000 * std::sin(2 * 3.14159265358979 * frequency * i / rate));
  auto bytes = pcm16(samples);
  Equalizer equalizer;
  equalizer.configure(eq, rate, 1);
  shapePcm(bytes.data(), bytes.size(), PcmFormat{rate, 1, 16}, ChannelGains{1.0, 1.0}, &equalizer);
  int peak = 0;
  for (std::size_t i = samples.size() / 2; i < samples.size(); ++i) peak = std::max(peak, std::abs(sampleAt(bytes, i)));
  return peak / 2000.0;
}

TEST(Equalizer, RaisesItsBandAndLeavesFarBandsAlone) {
  std::int32_t eq[kEqWords] = {1, 0};
  eq[2 + 5] = 200;  // band 6 of 10: 1 kHz, +12 dB
  EXPECT_NEAR(peakOfSine(1000, eq), 3.98, 0.3);
  EXPECT_NEAR(peakOfSine(62.5, eq), 1.0, 0.1);

  std::int32_t flat[kEqWords] = {1, 0};
  EXPECT_NEAR(peakOfSine(1000, flat), 1.0, 0.01);

  std::int32_t quiet[kEqWords] = {1, -100};
  EXPECT_NEAR(peakOfSine(1000, quiet), 0.1, 0.01) << "pre-amplification -100 is -20 dB";
}

TEST(Equalizer, ResetForgetsTheFiltersHistory) {
  std::int32_t eq[kEqWords] = {1, 0};
  eq[2] = -200;
  Equalizer equalizer;
  equalizer.configure(eq, 44100, 1);
  std::vector<float> loud(256, 0.9f);
  equalizer.process(loud.data(), loud.size());
  equalizer.reset();
  std::vector<float> silence(4, 0.0f);
  equalizer.process(silence.data(), silence.size());
  for (float s : silence) EXPECT_EQ(s, 0.0f);
}

TEST(Equalizer, DamagedBlockValuesAreHeldToTheirRanges) {
  std::int32_t eq[kEqWords] = {1, -50000};
  for (std::size_t i = 2; i < kEqWords; ++i) eq[i] = 1 << 30;
  const double peak = peakOfSine(1000, eq);
  EXPECT_TRUE(std::isfinite(peak));
  EXPECT_LT(peak, 16.0 * 0.1 * 4.0);
}

}  // namespace
}  // namespace orvane
