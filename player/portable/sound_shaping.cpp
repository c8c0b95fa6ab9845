#include "player/portable/sound_shaping.h"

#include <algorithm>
#include <cmath>

#include "foundation/portable/pcm_sample.h"

namespace orvane {
namespace {

constexpr double kPi = 3.14159265358979323846;

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }


void writeSample(std::uint8_t* p, unsigned bits, float value) {
  const double v = std::clamp(static_cast<double>(value), -1.0, 1.0);
  switch (bits) {
    case 8:
      p[0] = static_cast<std::uint8_t>(std::clamp(std::lround(v * 128.0) + 128, 0L, 255L));
      break;
    case 16: {
      const long s = std::clamp(std::lround(v * 32768.0), -32768L, 32767L);
      p[0] = static_cast<std::uint8_t>(s & 0xFF);
      p[1] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
      break;
    }
    case 24: {
      const long s = std::clamp(std::lround(v * 8388608.0), -8388608L, 8388607L);
      p[0] = static_cast<std::uint8_t>(s & 0xFF);
      p[1] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
      p[2] = static_cast<std::uint8_t>((s >> 16) & 0xFF);
      break;
    }
    default: {
      const long long s = std::clamp(std::llround(v * 2147483648.0), -2147483648LL, 2147483647LL);
      const auto u = static_cast<std::uint32_t>(s);
      p[0] = static_cast<std::uint8_t>(u & 0xFF);
      p[1] = static_cast<std::uint8_t>((u >> 8) & 0xFF);
      p[2] = static_cast<std::uint8_t>((u >> 16) & 0xFF);
      p[3] = static_cast<std::uint8_t>((u >> 24) & 0xFF);
      break;
    }
  }
}

}  // namespace

ChannelGains channelGains(const OutputLevels& levels) {
  ChannelGains g{0.0, 0.0};
  if (levels.mute) return g;
  const double volume = std::clamp(levels.volume, 0, 100) / 100.0;
  double boost = 1.0;
  if (levels.volumeBoost != 4000) {
    // In double: any program may write any 32-bit number to the shared value.
    const double db = std::clamp((static_cast<double>(levels.volumeBoost) - 500.0) / 50.0, -40.0, 20.0);
    boost = dbToGain(db);
  }
  const int balance = std::clamp(levels.balance, 0, 100);
  const double left = std::min(1.0, (100 - balance) / 50.0);
  const double right = std::min(1.0, balance / 50.0);
  g.left = volume * boost * left;
  g.right = volume * boost * right;
  return g;
}

void Equalizer::configure(const std::int32_t (&words)[kEqWords], std::uint32_t sampleRate, unsigned channels) {
  stages_.clear();
  channels_ = channels == 0 ? 1 : channels;
  const int preamp = std::clamp(words[1], -100, 0);
  preampGain_ = dbToGain(preamp * 20.0 / 100.0);

  const bool tenBands = (words[0] & 0xFF) != 0;
  const int bands = tenBands ? 10 : 20;
  const double step = tenBands ? 1.0 : 0.5;  // octaves between bands
  const double q = tenBands ? 1.41 : 2.87;
  const double rate = sampleRate == 0 ? 44100.0 : static_cast<double>(sampleRate);
  for (int k = 0; k < bands; ++k) {
    const int value = std::clamp(words[2 + k], -200, 200);
    if (value == 0) continue;
    const double frequency = 31.25 * std::pow(2.0, k * step);
    if (frequency >= rate * 0.45) continue;  // above what the rate can carry
    const double a = std::pow(10.0, value * 12.0 / 200.0 / 40.0);
    const double w = 2.0 * kPi * frequency / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha / a;
    stages_.push_back(Stage{(1.0 + alpha * a) / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha * a) / a0,
                            -2.0 * std::cos(w) / a0, (1.0 - alpha / a) / a0});
  }
  history_.assign(stages_.size() * channels_ * 4, 0.0);
}

void Equalizer::reset() { std::fill(history_.begin(), history_.end(), 0.0); }

void Equalizer::process(float* samples, std::size_t frames) {
  for (std::size_t f = 0; f < frames; ++f) {
    for (unsigned c = 0; c < channels_; ++c) {
      double x = samples[f * channels_ + c] * preampGain_;
      for (std::size_t s = 0; s < stages_.size(); ++s) {
        const Stage& st = stages_[s];
        double* h = &history_[(s * channels_ + c) * 4];
        const double y = st.b0 * x + st.b1 * h[0] + st.b2 * h[1] - st.a1 * h[2] - st.a2 * h[3];
        h[1] = h[0];
        h[0] = x;
        h[3] = h[2];
        h[2] = y;
        x = y;
      }
      samples[f * channels_ + c] = static_cast<float>(x);
    }
  }
}

bool isShapeablePcm(const PcmFormat& format) {
  return format.channels != 0 && isPcmSampleWidth(format.bitsPerSample);
}

void shapePcm(std::uint8_t* data, std::size_t bytes, const PcmFormat& format, const ChannelGains& gains,
              Equalizer* equalizer) {
  if (!isShapeablePcm(format)) return;
  const unsigned bytesPerSample = format.bitsPerSample / 8;
  const unsigned channels = format.channels;
  const std::size_t frameBytes = static_cast<std::size_t>(bytesPerSample) * channels;
  const std::size_t frames = bytes / frameBytes;
  const double middle = (gains.left + gains.right) / 2.0;

  constexpr std::size_t kChunkFrames = 512;
  std::vector<float> work(kChunkFrames * channels);
  for (std::size_t first = 0; first < frames; first += kChunkFrames) {
    const std::size_t count = std::min(kChunkFrames, frames - first);
    std::uint8_t* base = data + first * frameBytes;
    for (std::size_t i = 0; i < count * channels; ++i) work[i] = static_cast<float>(readPcmSample(base + i * bytesPerSample, format.bitsPerSample));
    if (equalizer != nullptr && !equalizer->flat()) equalizer->process(work.data(), count);
    for (std::size_t f = 0; f < count; ++f) {
      for (unsigned c = 0; c < channels; ++c) {
        const double gain = c == 0 ? (channels == 1 ? middle : gains.left) : c == 1 ? gains.right : middle;
        const std::size_t i = f * channels + c;
        writeSample(base + i * bytesPerSample, format.bitsPerSample, static_cast<float>(work[i] * gain));
      }
    }
  }
}

}  // namespace orvane
