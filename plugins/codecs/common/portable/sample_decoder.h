#pragma once
// What a decoder library gives the plug-ins, in one shape for every format: interleaved 16-bit
// samples, one or two channels (more are mixed down by the decoder), sample-exact seeking.
// A damaged part of a stream is skipped by the decoder; decode() gives 0 only at the end.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"

namespace orvane::codec {

class SampleDecoder {
 public:
  virtual ~SampleDecoder() = default;

  std::uint32_t sampleRate() const { return sampleRate_; }
  std::uint16_t channels() const { return channels_; }  // 1 or 2
  // Frames in the stream as its headers tell; 0 when unknown.
  std::uint64_t lengthFrames() const { return lengthFrames_; }

  // Decodes up to maxFrames frames into out (maxFrames * channels() samples); returns how many
  // frames it wrote, 0 once the stream has ended.
  virtual std::size_t decode(std::int16_t* out, std::size_t maxFrames) = 0;
  // The next decode() starts at this frame; false when the stream cannot go there.
  virtual bool seek(std::uint64_t frame) = 0;

 protected:
  std::uint32_t sampleRate_ = 0;
  std::uint16_t channels_ = 0;
  std::uint64_t lengthFrames_ = 0;
};

// A 16-bit sample from a signed integer sample of bits bits (1..32): the top 16 bits, or the
// sample moved up when it has fewer.
inline std::int16_t sampleTo16(std::int32_t sample, unsigned bits) {
  if (bits > 16) return static_cast<std::int16_t>(sample >> (bits - 16));
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(sample) << (16 - bits));
}

// Where each channel of a stream of more than two sits, for the mix down to two.
enum class ChannelRole : std::uint8_t { kLeft, kRight, kCentre, kLfe, kRearLeft, kRearRight, kRearCentre };

// Mixes one frame of many channels to stereo: the fronts as they are, the centre and the
// surrounds at -3 dB, the low-frequency channel left out; scaled so that it cannot clip.
void mixDownToStereo(std::span<const std::int32_t> frame, std::span<const ChannelRole> roles, std::int32_t& left,
                     std::int32_t& right);

// A decoder of type D (with bool open(std::unique_ptr<ByteSource>)) over source; null when there is
// no source or it does not open.
template <class D>
std::unique_ptr<SampleDecoder> openDecoder(std::unique_ptr<ByteSource> source) {
  if (!source) return nullptr;
  auto decoder = std::make_unique<D>();
  if (!decoder->open(std::move(source))) return nullptr;
  return decoder;
}

// The file at path as a source for a decoder; null when it cannot be opened.
std::unique_ptr<ByteSource> openFileSource(const std::string& path);

}  // namespace orvane::codec
