#pragma once
// The player's measure of a track's loudness, for the volume boost "Auto": the mean power of the
// decoded sound in blocks of 400 ms, over both channels, leaving out blocks quieter than -70 dBFS
// (silence between movements would otherwise make a track seem quieter than it sounds). The
// boost brings that level to -18 dBFS, held to the collection's range (-10 dB .. +10 dB).

#include <cstddef>
#include <cstdint>

#include "player/portable/sound_shaping.h"

namespace orvane {

class LoudnessMeter {
 public:
  static constexpr double kTargetDbfs = -18.0;
  static constexpr double kSilenceDbfs = -70.0;
  static constexpr double kBlockSeconds = 0.4;
  static constexpr double kLeastSeconds = 1.0;  // of sound, before a boost is told

  void reset();
  // Whole frames of data as the decoder gave them, before volume and equalizer.
  void add(const std::uint8_t* data, std::size_t bytes, const PcmFormat& format);

  double measuredSeconds() const;
  // The level of the sound measured, in dBFS; kSilenceDbfs when there was none.
  double levelDbfs() const;
  // The boost in the collection's units ((v - 500) / 50 dB, 1..1000); kVolumeBoostAuto
  // (4000) until kLeastSeconds of sound were measured.
  std::int16_t boost() const;

 private:
  void endBlock();

  std::uint32_t sampleRate_ = 0;
  std::uint64_t blockFrames_ = 0;  // frames in the block being summed
  double blockSum_ = 0;            // of squared samples, all channels
  std::uint64_t blockSamples_ = 0;
  double gatedSum_ = 0;  // of the mean squares of the blocks kept
  std::uint64_t gatedBlocks_ = 0;
};

}  // namespace orvane
