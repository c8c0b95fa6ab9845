#include "plugins/sound_outputs/wave_out/wave_out_stream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace orvane::waveout {

static_assert(sizeof(CodecWaveFormat) == sizeof(WAVEFORMATEX), "the decoder's format is WAVEFORMATEX's bytes");

WaveOutStream::~WaveOutStream() { close(); }

WaveOutStream::OpenResult WaveOutStream::open(const CodecWaveFormat& format, const StreamOptions& options) {
  close();
  // Some drivers take a format without channels or rate, which then plays nothing for ever.
  if (format.channels == 0 || format.samplesPerSec == 0) return OpenResult::kFormatRefused;
  WAVEFORMATEX wave{};
  std::memcpy(&wave, &format, sizeof(wave));
  wave.cbSize = 0;  // the decoder's format carries no extra bytes
  if (::waveOutOpen(&device_, options.device, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return OpenResult::kFormatRefused;
  }
  format_ = format;
  blockBytes_ = waveBlockBytes(format.blockAlign, format.samplesPerSec, options.blockMilliseconds);
  for (Slot& slot : slots_) {
    slot.data.reset(new (std::nothrow) std::uint8_t[std::max<std::uint32_t>(blockBytes_, 1)]);
    if (!slot.data) {
      close();
      return OpenResult::kNoMemory;
    }
  }
  return OpenResult::kOpened;
}

void WaveOutStream::takeBack(Slot& slot) {
  if (slot.queued && device_ != nullptr) ::waveOutUnprepareHeader(device_, &slot.header, sizeof(slot.header));
  slot.queued = false;
}

void WaveOutStream::close() {
  if (device_ != nullptr) {
    ::waveOutReset(device_);
    for (Slot& slot : slots_) takeBack(slot);
    ::waveOutClose(device_);
    device_ = nullptr;
  }
  for (Slot& slot : slots_) slot.data.reset();
}

int WaveOutStream::service() {
  int free = 0;
  for (Slot& slot : slots_) {
    if (slot.queued && (slot.header.dwFlags & WHDR_DONE)) takeBack(slot);
    free += !slot.queued && slot.data;
  }
  return free;
}

std::uint32_t WaveOutStream::write(const void* data, std::uint32_t bytes) {
  if (device_ == nullptr || data == nullptr || bytes == 0) return 0;
  const std::uint32_t align = format_.blockAlign == 0 ? 4 : format_.blockAlign;
  // Whole frames only: a cut frame would shift every later sample.
  bytes = std::min(bytes, blockBytes_);
  bytes -= bytes % align;
  if (bytes == 0) return 0;
  for (Slot& slot : slots_) {
    if (slot.queued || !slot.data) continue;
    std::memcpy(slot.data.get(), data, bytes);
    slot.header = WAVEHDR{};
    slot.header.lpData = reinterpret_cast<LPSTR>(slot.data.get());
    slot.header.dwBufferLength = bytes;
    if (::waveOutPrepareHeader(device_, &slot.header, sizeof(slot.header)) != MMSYSERR_NOERROR) return 0;
    if (::waveOutWrite(device_, &slot.header, sizeof(slot.header)) != MMSYSERR_NOERROR) {
      ::waveOutUnprepareHeader(device_, &slot.header, sizeof(slot.header));
      return 0;
    }
    slot.queued = true;
    return bytes;
  }
  return 0;
}

std::uint32_t WaveOutStream::bytesPlayed() const {
  if (device_ == nullptr) return skipBase_;
  MMTIME time{};
  time.wType = TIME_BYTES;
  if (::waveOutGetPosition(device_, &time, sizeof(time)) != MMSYSERR_NOERROR || time.wType != TIME_BYTES) {
    return skipBase_;
  }
  return skipBase_ + time.u.cb;
}

void WaveOutStream::skipTo(std::uint32_t positionMs) {
  if (device_ != nullptr) {
    // A reset also sets the device's own count back to 0.
    ::waveOutReset(device_);
    for (Slot& slot : slots_) takeBack(slot);
  }
  const std::uint32_t align = format_.blockAlign == 0 ? 4 : format_.blockAlign;
  const std::uint64_t frames = std::uint64_t{format_.samplesPerSec} * positionMs / 1000;
  skipBase_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * align, 0xFFFFFFFF - 0xFFFFFFFF % align));
}

void WaveOutStream::setVolume(int leftPercent, int rightPercent) {
  if (device_ != nullptr) ::waveOutSetVolume(device_, waveVolumeWord(leftPercent, rightPercent));
}

void WaveOutStream::pause() {
  if (device_ != nullptr) ::waveOutPause(device_);
}

void WaveOutStream::unpause() {
  if (device_ != nullptr) ::waveOutRestart(device_);
}

}  // namespace orvane::waveout
