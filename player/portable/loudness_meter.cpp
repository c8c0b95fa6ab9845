#include "player/portable/loudness_meter.h"

#include <algorithm>
#include <cmath>

#include "foundation/portable/pcm_sample.h"
#include "foundation/portable/track_record.h"

namespace orvane {

void LoudnessMeter::reset() { *this = LoudnessMeter{}; }

void LoudnessMeter::add(const std::uint8_t* data, std::size_t bytes, const PcmFormat& format) {
  if (!isShapeablePcm(format) || format.sampleRate == 0) return;
  if (format.sampleRate != sampleRate_) {
    if (blockSamples_ != 0) endBlock();
    sampleRate_ = format.sampleRate;
  }
  const std::size_t sampleBytes = format.bitsPerSample / 8u;
  const std::size_t frameBytes = sampleBytes * format.channels;
  const std::uint64_t perBlock = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(sampleRate_ * kBlockSeconds));
  for (std::size_t at = 0; at + frameBytes <= bytes; at += frameBytes) {
    for (std::size_t c = 0; c < format.channels; ++c) {
      const double s = readPcmSample(data + at + c * sampleBytes, format.bitsPerSample);
      blockSum_ += s * s;
    }
    blockSamples_ += format.channels;
    if (++blockFrames_ == perBlock) endBlock();
  }
}

void LoudnessMeter::endBlock() {
  const double meanSquare = blockSamples_ != 0 ? blockSum_ / static_cast<double>(blockSamples_) : 0.0;
  // Full scale is a square wave at 1.0 (mean square 1), so 0 dBFS is the loudest there is.
  if (meanSquare > 0 && 10.0 * std::log10(meanSquare) >= kSilenceDbfs) {
    gatedSum_ += meanSquare;
    ++gatedBlocks_;
  }
  blockSum_ = 0;
  blockSamples_ = 0;
  blockFrames_ = 0;
}

double LoudnessMeter::measuredSeconds() const { return static_cast<double>(gatedBlocks_) * kBlockSeconds; }

double LoudnessMeter::levelDbfs() const {
  if (gatedBlocks_ == 0) return kSilenceDbfs;
  return 10.0 * std::log10(gatedSum_ / static_cast<double>(gatedBlocks_));
}

std::int16_t LoudnessMeter::boost() const {
  if (measuredSeconds() < kLeastSeconds) return kVolumeBoostAuto;
  const double db = kTargetDbfs - levelDbfs();
  return static_cast<std::int16_t>(std::clamp(500L + std::lround(db * 50.0), 1L, 1000L));
}

}  // namespace orvane
