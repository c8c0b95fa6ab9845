#pragma once
// Comparing decoded PCM with a reference decoder's WAV output, for the native and the Windows
// decoder tests: the WAV's samples as 16-bit, signal-to-noise, and where a piece fits best.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/sample_decoder.h"

namespace orvane::codec::testing {

struct Pcm {
  std::uint32_t rate = 0;
  std::uint16_t channels = 0;
  std::uint16_t bits = 0;
  std::vector<std::int16_t> samples;  // interleaved; wider sources as their top 16 bits
  std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// A reference decoder's WAV (PCM or WAVE_FORMAT_EXTENSIBLE PCM, 8 to 32 bits). oggdec and lame
// write the size of an unfinished stream as all ones: what is there is taken.
inline Pcm parseWav(std::span<const std::uint8_t> b) {
  Pcm pcm;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return pcm;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = loadLe32(&b[at + 4]);
    const std::size_t body = at + 8;
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && body + 16 <= b.size()) {
      pcm.channels = loadLe16(&b[body + 2]);
      pcm.rate = loadLe32(&b[body + 4]);
      pcm.bits = loadLe16(&b[body + 14]);
    } else if (std::memcmp(&b[at], "data", 4) == 0 && pcm.bits >= 8 && pcm.bits <= 32) {
      const std::size_t bytes = pcm.bits / 8u;
      const std::size_t end = body + std::min<std::size_t>(size, b.size() - body);
      for (std::size_t p = body; p + bytes <= end; p += bytes) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < bytes; ++k) v |= std::uint32_t{b[p + k]} << (8 * k);
        const auto s = static_cast<std::int32_t>(v << (32 - pcm.bits)) >> (32 - pcm.bits);
        pcm.samples.push_back(sampleTo16(s, pcm.bits));
      }
      break;
    }
    at = body + size + (size & 1);
  }
  return pcm;
}

// Signal-to-noise of b against a in dB, over their common frames, b read offsetFrames later.
inline double snrDb(std::span<const std::int16_t> a, std::span<const std::int16_t> b, std::size_t channels,
                    std::ptrdiff_t offsetFrames = 0) {
  double signal = 0, noise = 0;
  const auto framesA = static_cast<std::ptrdiff_t>(a.size() / channels);
  const auto framesB = static_cast<std::ptrdiff_t>(b.size() / channels);
  for (std::ptrdiff_t f = std::max<std::ptrdiff_t>(0, -offsetFrames); f < framesA && f + offsetFrames < framesB; ++f) {
    for (std::size_t c = 0; c < channels; ++c) {
      const double x = a[static_cast<std::size_t>(f) * channels + c];
      const double y = b[static_cast<std::size_t>(f + offsetFrames) * channels + c];
      signal += x * x;
      noise += (x - y) * (x - y);
    }
  }
  if (noise == 0) return 200.0;
  return 10.0 * std::log10(signal / noise);
}

struct Fit {
  std::ptrdiff_t offset = 0;  // frames from where the piece was meant to start
  double snrDb = -1e9;
};

// Where piece fits best in whole, near frame `at`, within ±range frames.
inline Fit bestFit(std::span<const std::int16_t> whole, std::span<const std::int16_t> piece, std::size_t channels,
                   std::size_t at, std::ptrdiff_t range) {
  Fit best;
  for (std::ptrdiff_t o = -range; o <= range; ++o) {
    const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(at) + o;
    if (start < 0 || static_cast<std::size_t>(start) * channels + piece.size() > whole.size()) continue;
    const double snr = snrDb(whole.subspan(static_cast<std::size_t>(start) * channels, piece.size()), piece, channels);
    if (snr > best.snrDb) best = {o, snr};
  }
  return best;
}

}  // namespace orvane::codec::testing
