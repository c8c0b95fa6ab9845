#include "plugins/codecs/wav/portable/wav_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvane::codec::wav {

namespace {

std::int16_t clampTo16(double sample) {
  if (!(sample == sample)) return 0;  // NaN
  double scaled = std::round(sample * 32767.0);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

bool WavDecoder::open(std::unique_ptr<ByteSource> source) {
  source_ = std::move(source);
  if (!source_ || !readWav(*source_, file_) || !file_.hasFormat || !file_.hasData) return false;
  const WavFormat& f = file_.format;
  if (f.channels == 0 || f.sampleRate == 0 || f.channels > 8) return false;
  std::uint32_t containerBytes = f.blockAlign / f.channels;
  bool supported = false;
  if (f.formatTag == kPcm) supported = (f.bitsPerSample >= 1 && f.bitsPerSample <= 32) &&
                                       (containerBytes >= 1 && containerBytes <= 4);
  if (f.formatTag == kIeeeFloat) supported = f.bitsPerSample == 32 || f.bitsPerSample == 64;
  if (f.formatTag == kIeeeFloat && containerBytes * 8 != f.bitsPerSample) supported = false;
  if (!supported || f.blockAlign != containerBytes * f.channels) return false;
  output_.channels = f.channels;
  output_.sampleRate = f.sampleRate;
  output_.bitsPerSample = f.formatTag == kPcm && containerBytes == 1 ? 8 : 16;
  frames_ = file_.sampleFrames();
  nextFrame_ = 0;
  return true;
}

bool WavDecoder::open(const std::string& path) {
  auto source = std::make_unique<FileSource>(path);
  if (!source->isOpen()) return false;
  return open(std::move(source));
}

void WavDecoder::seekMs(std::uint32_t positionMs) {
  nextFrame_ = std::min<std::uint64_t>(frames_, std::uint64_t{positionMs} * output_.sampleRate / 1000);
}

void WavDecoder::setVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }

std::uint32_t WavDecoder::read(std::uint8_t* block, std::uint32_t blockSize, bool& end) {
  end = false;
  if (!source_ || output_.blockAlign() == 0) {
    end = true;
    return 0;
  }
  const WavFormat& f = file_.format;
  std::uint64_t frames = std::min<std::uint64_t>(blockSize / output_.blockAlign(), frames_ - nextFrame_);
  bool wanted = frames != 0;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(frames * f.blockAlign));
  std::size_t got = source_->readAt(file_.dataOffset + nextFrame_ * f.blockAlign, raw.data(), raw.size());
  frames = got / f.blockAlign;
  nextFrame_ += frames;
  if (nextFrame_ >= frames_ || (wanted && frames == 0)) end = true;  // a file cut short ends early

  std::uint32_t containerBytes = f.blockAlign / f.channels;
  std::size_t samples = static_cast<std::size_t>(frames) * f.channels;
  for (std::size_t i = 0; i < samples; ++i) {
    const std::uint8_t* in = raw.data() + i * containerBytes;
    if (output_.bitsPerSample == 8) {
      int centred = in[0] - 128;
      block[i] = static_cast<std::uint8_t>(128 + centred * volume_ / 100);
      continue;
    }
    std::int32_t sample16;
    if (f.formatTag == kIeeeFloat) {
      double value;
      if (containerBytes == 4) {
        float v;
        std::memcpy(&v, in, 4);
        value = v;
      } else {
        std::memcpy(&value, in, 8);
      }
      sample16 = clampTo16(value);
    } else {
      // Left-justified integer in 2, 3 or 4 bytes: its top 16 bits.
      std::uint32_t word = 0;
      for (std::uint32_t b = 0; b < containerBytes; ++b) word |= std::uint32_t{in[b]} << (8 * (4 - containerBytes + b));
      sample16 = static_cast<std::int16_t>(word >> 16);
    }
    sample16 = sample16 * volume_ / 100;
    block[2 * i] = static_cast<std::uint8_t>(sample16 & 0xFF);
    block[2 * i + 1] = static_cast<std::uint8_t>((sample16 >> 8) & 0xFF);
  }
  return static_cast<std::uint32_t>(samples * (output_.bitsPerSample / 8));
}

}  // namespace orvane::codec::wav
