#include "plugins/codecs/common/portable/pcm_stream.h"

#include <algorithm>

namespace orvane::codec {

std::uint32_t PcmStream::lengthMs() const {
  if (decoder_->sampleRate() == 0) return 0;
  const std::uint64_t ms = decoder_->lengthFrames() * 1000 / decoder_->sampleRate();
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, UINT32_MAX));
}

bool PcmStream::prime() {
  constexpr std::size_t kPrimeFrames = 4096;
  const std::size_t channels = decoder_->channels();
  if (channels == 0 || decoder_->sampleRate() == 0) return false;
  primed_.resize(kPrimeFrames * channels);
  const std::size_t got = std::min(decoder_->decode(primed_.data(), kPrimeFrames), kPrimeFrames);
  primed_.resize(got * channels);
  primedAt_ = 0;
  return got != 0;
}

std::uint32_t PcmStream::read(std::uint8_t* block, std::uint32_t blockSize, bool& end) {
  const std::size_t channels = decoder_->channels();
  std::size_t wanted = channels == 0 ? 0 : blockSize / blockAlign();
  std::size_t frames = 0;
  samples_.resize(wanted * channels);
  if (channels == 0) ended_ = true;
  if (primedAt_ < primed_.size() && wanted != 0) {
    const std::size_t take = std::min(wanted * channels, primed_.size() - primedAt_);
    std::copy_n(primed_.begin() + static_cast<std::ptrdiff_t>(primedAt_), take, samples_.begin());
    primedAt_ += take;
    frames = take / channels;
  }
  // A decoder may give fewer frames than asked (one codec frame at a time): fill the block.
  while (!ended_ && frames < wanted) {
    const std::size_t got = decoder_->decode(samples_.data() + frames * channels, wanted - frames);
    if (got == 0) ended_ = true;
    frames += std::min(got, wanted - frames);
  }
  end = ended_;
  const std::size_t count = frames * channels;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int32_t s = volume_ == 100 ? samples_[i] : samples_[i] * volume_ / 100;
    block[2 * i] = static_cast<std::uint8_t>(s & 0xFF);
    block[2 * i + 1] = static_cast<std::uint8_t>((s >> 8) & 0xFF);
  }
  return static_cast<std::uint32_t>(count * 2);
}

bool PcmStream::seekMs(std::uint32_t positionMs) {
  const std::uint64_t frame = std::uint64_t{positionMs} * decoder_->sampleRate() / 1000;
  const std::uint64_t length = decoder_->lengthFrames();
  if (length != 0 && frame >= length) {
    primed_.clear();
    ended_ = true;
    return true;
  }
  ended_ = false;
  // A stream that could not go there goes on where it is.
  if (!decoder_->seek(frame)) return false;
  primed_.clear();
  primedAt_ = 0;
  return true;
}

void PcmStream::setVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }

}  // namespace orvane::codec
