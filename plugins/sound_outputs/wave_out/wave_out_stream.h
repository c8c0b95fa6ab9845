#pragma once
// One output object of the "Wave Out" plug-in: a wave-out stream on the chosen device (the wave
// mapper by default) fed by pushing blocks, five slots of the chosen length in rotation,
// without callback: "ServiceCall" takes back the slots the device has played.

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <memory>

#include "foundation/portable/codec_plugin.h"
#include "foundation/portable/wave_blocks.h"

namespace orvane::waveout {

struct StreamOptions {
  UINT device = WAVE_MAPPER;
  std::uint32_t blockMilliseconds = kWaveBlockMilliseconds;
};

class WaveOutStream {
 public:
  enum class OpenResult { kOpened, kFormatRefused, kNoMemory };

  WaveOutStream() = default;
  ~WaveOutStream();
  WaveOutStream(const WaveOutStream&) = delete;
  WaveOutStream& operator=(const WaveOutStream&) = delete;

  OpenResult open(const CodecWaveFormat& format, const StreamOptions& options);
  // Slots free for new data, after taking back those the device has played.
  int service();
  // Copies at most one block of whole frames and queues it; the bytes taken, 0 when no slot is
  // free or less than a frame came.
  std::uint32_t write(const void* data, std::uint32_t bytes);
  // Bytes played, counted from the start or from the last skip's position.
  std::uint32_t bytesPlayed() const;
  // Drops the queued data and counts from that position on.
  void skipTo(std::uint32_t positionMs);
  void setVolume(int leftPercent, int rightPercent);
  void pause();
  void unpause();

 private:
  struct Slot {
    std::unique_ptr<std::uint8_t[]> data;
    WAVEHDR header{};
    bool queued = false;
  };
  void takeBack(Slot& slot);
  void close();

  HWAVEOUT device_ = nullptr;
  CodecWaveFormat format_{};
  std::uint32_t blockBytes_ = 0;
  std::uint32_t skipBase_ = 0;
  Slot slots_[kWaveSlots];
};

}  // namespace orvane::waveout
