#pragma once
// A SampleDecoder as the decoder entries hand it out: blocks of whole 16-bit frames in the
// little-endian byte order of wave-out, the volume applied, positions in milliseconds.

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec {

class PcmStream {
 public:
  explicit PcmStream(std::unique_ptr<SampleDecoder> decoder) : decoder_(std::move(decoder)) {}

  // Decodes the first frames ahead; false when the stream gives none at all (the caller then
  // has no sound to play).
  bool prime();

  const SampleDecoder& decoder() const { return *decoder_; }
  std::uint16_t blockAlign() const { return static_cast<std::uint16_t>(2 * decoder_->channels()); }
  std::uint32_t lengthMs() const;

  // Fills block with up to blockSize bytes of whole frames; end becomes true once the last frame
  // was given (with this block or before it).
  std::uint32_t read(std::uint8_t* block, std::uint32_t blockSize, bool& end);
  // Past the end, the next read reports the end. False when the decoder cannot seek.
  bool seekMs(std::uint32_t positionMs);
  void setVolume(int percent);

 private:
  std::unique_ptr<SampleDecoder> decoder_;
  std::vector<std::int16_t> samples_;
  std::vector<std::int16_t> primed_;  // decoded by prime(), given before anything else
  std::size_t primedAt_ = 0;
  int volume_ = 100;
  bool ended_ = false;
};

}  // namespace orvane::codec
