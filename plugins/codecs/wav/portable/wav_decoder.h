#pragma once
// Turns the data chunk of a WAV file into blocks of integer PCM for wave-out: 8- and 16-bit
// PCM as they are, 24- and 32-bit PCM and IEEE float as 16-bit.

#include <cstdint>
#include <memory>
#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/wav/portable/wav_file.h"

namespace orvane::codec::wav {

struct PcmFormat {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;  // 8 or 16
  std::uint16_t blockAlign() const { return static_cast<std::uint16_t>(channels * (bitsPerSample / 8)); }
  std::uint32_t avgBytesPerSec() const { return sampleRate * blockAlign(); }
};

class WavDecoder {
 public:
  // Takes the source; false when it holds no samples this decoder can turn into PCM.
  bool open(std::unique_ptr<ByteSource> source);
  bool open(const std::string& path);

  const PcmFormat& format() const { return output_; }
  std::uint32_t lengthMs() const { return file_.lengthMs(); }

  // Fills block with whole output frames; end becomes true once the last frame was given.
  std::uint32_t read(std::uint8_t* block, std::uint32_t blockSize, bool& end);
  // Moves to a position; past the end, the next read reports the end.
  void seekMs(std::uint32_t positionMs);
  // 0..100, applied to the samples.
  void setVolume(int percent);

 private:
  std::unique_ptr<ByteSource> source_;
  WavFile file_;
  PcmFormat output_;
  std::uint64_t frames_ = 0;
  std::uint64_t nextFrame_ = 0;
  int volume_ = 100;
};

}  // namespace orvane::codec::wav
