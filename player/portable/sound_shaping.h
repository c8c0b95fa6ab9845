#pragma once
// What the player does to decoded PCM before it reaches the sound device: volume, balance,
// mute, the track's volume boost and the graphic equalizer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

// Levels as the suite's shared values carry them.
struct OutputLevels {
  std::int32_t volume = 100;   // "OvVolume", 0..100
  std::int32_t balance = 50;   // "OvBalance", 0 left .. 100 right
  bool mute = false;           // "evtOvMute"
  std::int32_t volumeBoost = 4000;  // "OvMPVolBoost": 4000 "Auto", else (v - 500) / 50 dB
};

struct ChannelGains {
  double left = 1.0;
  double right = 1.0;
};

// Boosts are held to -40..+20 dB so that a damaged record cannot blow the output up.
ChannelGains channelGains(const OutputLevels& levels);

// The 88-byte "OvEqPositions" block: word 0 band mode (low byte not 0: ten bands, else
// twenty), word 1 pre-amplification -100..0, words 2..21 bands -200..+200.
inline constexpr std::size_t kEqWords = 22;

// Peaking filters, one per band, octave-spaced for ten bands and half-octave for twenty.
// A band value of +-200 is +-12 dB; the pre-amplification -100 is -20 dB.
class Equalizer {
 public:
  void configure(const std::int32_t (&words)[kEqWords], std::uint32_t sampleRate, unsigned channels);
  void reset();  // forgets the filters' history (new track, seek)
  bool flat() const { return stages_.empty() && preampGain_ == 1.0; }
  // frame-interleaved samples in -1..1
  void process(float* samples, std::size_t frames);

 private:
  struct Stage {
    double b0, b1, b2, a1, a2;
  };
  std::vector<Stage> stages_;
  std::vector<double> history_;  // per stage and channel: x1, x2, y1, y2
  unsigned channels_ = 0;
  double preampGain_ = 1.0;
};

struct PcmFormat {
  std::uint32_t sampleRate = 44100;
  std::uint16_t channels = 2;
  std::uint16_t bitsPerSample = 16;  // 8, 16, 24 or 32 (integer PCM)
};

bool isShapeablePcm(const PcmFormat& format);

// Applies the gains (channel 0 left, 1 right, others the mean) and, when given, the equalizer
// to whole frames of data in place; a trailing partial frame is left alone.
void shapePcm(std::uint8_t* data, std::size_t bytes, const PcmFormat& format, const ChannelGains& gains,
              Equalizer* equalizer);

}  // namespace orvane
