#include "menu/wave_out_device.h"

#include <cstring>
#include <new>

namespace orvane {

static_assert(sizeof(CodecWaveFormat) == sizeof(WAVEFORMATEX), "the decoder's format is WAVEFORMATEX's bytes");

WaveOutDevice::~WaveOutDevice() { close(); }

bool WaveOutDevice::sameFormat(const CodecWaveFormat& format) const {
  return std::memcmp(&format, &format_, sizeof(format)) == 0;
}

WaveOutDevice::OpenResult WaveOutDevice::open(const CodecWaveFormat& format) {
  close();
  WAVEFORMATEX wave{};
  std::memcpy(&wave, &format, sizeof(wave));
  wave.cbSize = 0;  // the decoder's format carries no extra bytes
  if (::waveOutOpen(&device_, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    device_ = nullptr;
    return OpenResult::kFormatRefused;
  }
  format_ = format;
  blockBytes_ = waveBlockBytes(format.blockAlign, format.samplesPerSec);
  for (Slot& slot : slots_) {
    slot.data.reset(new (std::nothrow) std::uint8_t[blockBytes_ == 0 ? 1 : blockBytes_]);
    if (!slot.data) {
      close();
      return OpenResult::kNoMemory;
    }
  }
  return OpenResult::kOpened;
}

void WaveOutDevice::release(Slot& slot) {
  if (slot.queued && device_ != nullptr) ::waveOutUnprepareHeader(device_, &slot.header, sizeof(slot.header));
  slot.queued = false;
  slot.filled = 0;
}

void WaveOutDevice::close() {
  if (device_ != nullptr) {
    ::waveOutReset(device_);
    for (Slot& slot : slots_) release(slot);
    ::waveOutClose(device_);
    device_ = nullptr;
  }
  for (Slot& slot : slots_) {
    slot.data.reset();
    slot.queued = false;
  }
}

bool WaveOutDevice::freeBuffers(void*& block, std::uint32_t& size) {
  bool free[kWaveSlots] = {};
  for (int i = 0; i < kWaveSlots; ++i) {
    Slot& slot = slots_[i];
    if (slot.queued && (slot.header.dwFlags & WHDR_DONE)) release(slot);
    free[i] = !slot.queued;
  }
  const FreeSlot pick = pickFreeSlot(free);
  block = pick.slot >= 0 ? slots_[pick.slot].data.get() : nullptr;
  size = pick.slot >= 0 ? blockBytes_ : 0;
  return pick.allFree;
}

void WaveOutDevice::queueBuffer(void* block, std::uint32_t filled) {
  if (filled == 0 || block == nullptr) return;
  for (Slot& slot : slots_) {
    if (slot.data.get() != block || slot.queued) continue;
    slot.filled = filled < blockBytes_ ? filled : blockBytes_;
    if (device_ == nullptr) return;
    slot.header = WAVEHDR{};
    slot.header.lpData = reinterpret_cast<LPSTR>(slot.data.get());
    slot.header.dwBufferLength = slot.filled;
    if (::waveOutPrepareHeader(device_, &slot.header, sizeof(slot.header)) != MMSYSERR_NOERROR) return;
    if (::waveOutWrite(device_, &slot.header, sizeof(slot.header)) != MMSYSERR_NOERROR) {
      ::waveOutUnprepareHeader(device_, &slot.header, sizeof(slot.header));
      return;
    }
    slot.queued = true;
    return;
  }
}

void WaveOutDevice::pause() {
  if (device_ != nullptr) ::waveOutPause(device_);
}

void WaveOutDevice::restart() {
  if (device_ != nullptr) ::waveOutRestart(device_);
}

void WaveOutDevice::reset() {
  if (device_ == nullptr) return;
  ::waveOutReset(device_);
  for (Slot& slot : slots_) release(slot);
}

void WaveOutDevice::setVolume(int leftPercent, int rightPercent) {
  if (device_ != nullptr) ::waveOutSetVolume(device_, waveVolumeWord(leftPercent, rightPercent));
}

std::uint32_t WaveOutDevice::position() const {
  if (device_ == nullptr) return 0;
  MMTIME time{};
  time.wType = TIME_BYTES;
  if (::waveOutGetPosition(device_, &time, sizeof(time)) != MMSYSERR_NOERROR || time.wType != TIME_BYTES) return 0;
  return time.u.cb;
}

}  // namespace orvane
