#pragma once
// Runs a decoder to its end, for the fuzz targets and the tests: every frame it gives, up to a
// bound, so that a stream that never ends cannot hold the caller.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec {

// The samples of up to maxFrames frames, interleaved.
inline std::vector<std::int16_t> decodeAll(SampleDecoder& decoder, std::uint64_t maxFrames) {
  std::vector<std::int16_t> samples;
  std::vector<std::int16_t> block(4096u * decoder.channels());
  std::uint64_t frames = 0;
  while (frames < maxFrames) {
    const std::size_t got = decoder.decode(block.data(), static_cast<std::size_t>(std::min<std::uint64_t>(4096, maxFrames - frames)));
    if (got == 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got * decoder.channels()));
    frames += got;
  }
  return samples;
}

// What the fuzz targets do with a decoder that opened: decode it through (a small input may claim
// hours; a minute of samples reaches every path), seek to the middle and back to the start,
// decoding a little after each.
inline void exerciseDecoder(SampleDecoder& decoder) {
  decodeAll(decoder, 48000 * 60);
  if (decoder.seek(decoder.lengthFrames() / 2)) decodeAll(decoder, 8192);
  decoder.seek(0);
  decodeAll(decoder, 8192);
}

}  // namespace orvane::codec
