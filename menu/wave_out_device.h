#pragma once
// An open wave-out stream on the default device (the wave mapper), without callback: five
// rotating slots of 600 ms each, fed by polling. One thread uses a device at a time.

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <memory>

#include "foundation/portable/codec_plugin.h"
#include "foundation/portable/wave_blocks.h"

namespace orvane {

class WaveOutDevice {
 public:
  enum class OpenResult { kOpened, kFormatRefused, kNoMemory };

  WaveOutDevice() = default;
  ~WaveOutDevice();
  WaveOutDevice(const WaveOutDevice&) = delete;
  WaveOutDevice& operator=(const WaveOutDevice&) = delete;

  OpenResult open(const CodecWaveFormat& format);
  // Stops output, releases the headers, closes the device and frees the blocks.
  void close();
  bool isOpen() const { return device_ != nullptr; }
  const CodecWaveFormat& format() const { return format_; }
  bool sameFormat(const CodecWaveFormat& format) const;

  // Releases the headers the device is done with; reports the last free slot's block and size
  // (null when none is free) and whether all five are free.
  bool freeBuffers(void*& block, std::uint32_t& size);
  // Queues the slot of that block with its filled count; 0 queues nothing.
  void queueBuffer(void* block, std::uint32_t filled);
  void pause();
  void restart();
  // Stops output and releases every header.
  void reset();
  void setVolume(int leftPercent, int rightPercent);
  // Bytes played.
  std::uint32_t position() const;

 private:
  struct Slot {
    std::unique_ptr<std::uint8_t[]> data;
    std::uint32_t filled = 0;
    WAVEHDR header{};
    bool queued = false;
  };
  void release(Slot& slot);

  HWAVEOUT device_ = nullptr;
  CodecWaveFormat format_{};
  std::uint32_t blockBytes_ = 0;
  Slot slots_[kWaveSlots];
};

}  // namespace orvane
