#include "player/track_output.h"

#include <cstring>

#include "foundation/file_helpers.h"

namespace orvane {

bool TrackOutput::open(CodecRegistry& codecs, const TrackRecord& record, bool allowSound,
                       std::uint32_t& lengthMs) {
  close();
  lengthMs = 0;
  loudness_.reset();
  char path[kPathChars];
  std::memcpy(path, record.path, kPathChars);
  path[kPathChars - 1] = '\0';
  if (!fileExists(path)) return false;
  const CodecPlugin* plugin = codecs.pluginForPath(path);
  if (plugin == nullptr || plugin->createANewDecoderObject == nullptr || plugin->deleteADecoderObject == nullptr ||
      plugin->outputWantsABlockOfData == nullptr) {
    // Without a decoder the track plays on the clock, timed by what is known of its length.
    lengthMs = record.lengthMs;
    if (plugin != nullptr && plugin->getTrackInfo != nullptr) {
      std::uint32_t known = 0;
      plugin->getTrackInfo(path, nullptr, nullptr, nullptr, &known, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr);
      if (known != 0) lengthMs = known;
    }
    return lengthMs != 0;
  }

  CodecDecoderInfo info{};
  void* decoder = plugin->createANewDecoderObject(path, &info);
  if (decoder == nullptr || info.error != 0) {
    if (decoder != nullptr) plugin->deleteADecoderObject(decoder);
    return false;
  }
  plugin_ = plugin;
  decoder_ = decoder;
  lengthMs = info.lengthMs != 0 ? info.lengthMs : record.lengthMs;

  const CodecWaveFormat& f = info.format;
  format_ = PcmFormat{f.samplesPerSec, f.channels, f.bitsPerSample};
  waveFormat_ = f;
  if (allowSound && info.producesWaveData != 0 && f.formatTag == WAVE_FORMAT_PCM && isShapeablePcm(format_) &&
      f.blockAlign != 0 && f.avgBytesPerSec != 0) {
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = f.channels;
    wave.nSamplesPerSec = f.samplesPerSec;
    wave.nAvgBytesPerSec = f.avgBytesPerSec;
    wave.nBlockAlign = f.blockAlign;
    wave.wBitsPerSample = f.bitsPerSample;
    HWAVEOUT device = nullptr;
    if (::waveOutOpen(&device, WAVE_MAPPER, &wave, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR) {
      device_ = device;
      // A quarter of a second per buffer, in whole frames.
      const std::uint32_t bytes = (f.avgBytesPerSec / 4 / f.blockAlign + 1) * f.blockAlign;
      for (Buffer& b : buffers_) {
        b.data.assign(bytes, 0);
        b.header = WAVEHDR{};
        b.header.lpData = reinterpret_cast<LPSTR>(b.data.data());
        b.header.dwBufferLength = bytes;
        ::waveOutPrepareHeader(device_, &b.header, sizeof(WAVEHDR));
        b.queued = false;
      }
      equalizer_.reset();
      return true;
    }
  }
  // Silent play needs nothing of the decoder but what it told about the track.
  closeDecoder();
  return lengthMs != 0;
}

void TrackOutput::closeDecoder() {
  if (decoder_ != nullptr && plugin_ != nullptr) plugin_->deleteADecoderObject(decoder_);
  decoder_ = nullptr;
}

void TrackOutput::close() {
  if (device_ != nullptr) {
    ::waveOutReset(device_);
    for (Buffer& b : buffers_) {
      ::waveOutUnprepareHeader(device_, &b.header, sizeof(WAVEHDR));
      b.queued = false;
    }
    ::waveOutClose(device_);
    device_ = nullptr;
  }
  closeDecoder();
  plugin_ = nullptr;
  endReached_ = false;
}

bool TrackOutput::fill(Buffer& b) {
  std::int32_t end = 0;
  std::uint32_t got = plugin_->outputWantsABlockOfData(decoder_, b.data.data(), static_cast<std::uint32_t>(b.data.size()), &end);
  if (got > b.data.size()) got = static_cast<std::uint32_t>(b.data.size());
  if (end != 0) endReached_ = true;
  if (got == 0) return false;
  loudness_.add(b.data.data(), got, format_);
  shapePcm(b.data.data(), got, format_, gains_, eqOn_ ? &equalizer_ : nullptr);
  if (onSound) onSound(b.data.data(), got, waveFormat_);
  b.header.dwBufferLength = got;
  b.header.dwFlags &= ~WHDR_DONE;
  if (::waveOutWrite(device_, &b.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
    endReached_ = true;  // a device that refuses data would otherwise hold the track for ever
    return false;
  }
  b.queued = true;
  return true;
}

bool TrackOutput::pump() {
  if (device_ == nullptr) return false;
  bool anyQueued = false;
  for (Buffer& b : buffers_) {
    if (b.queued && (b.header.dwFlags & WHDR_DONE)) b.queued = false;
    if (!b.queued && !endReached_) fill(b);
    anyQueued = anyQueued || b.queued;
  }
  return endReached_ && !anyQueued;
}

void TrackOutput::pause() {
  if (device_ != nullptr) ::waveOutPause(device_);
}

void TrackOutput::resume() {
  if (device_ != nullptr) ::waveOutRestart(device_);
}

void TrackOutput::seek(std::uint32_t positionMs) {
  if (device_ == nullptr) return;
  ::waveOutReset(device_);
  for (Buffer& b : buffers_) b.queued = false;
  endReached_ = false;
  // A decoder that cannot seek goes on from where it is; the time line still moves.
  if (plugin_->skipTo != nullptr) plugin_->skipTo(decoder_, positionMs);
  equalizer_.reset();
}

void TrackOutput::setEqualizer(const std::int32_t (&words)[kEqWords], bool on) {
  eqOn_ = on;
  equalizer_.configure(words, format_.sampleRate, format_.channels);
}

}  // namespace orvane
