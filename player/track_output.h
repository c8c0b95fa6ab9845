#pragma once
// Sound for the track now playing: decoded through its codec plug-in and played through
// wave-out when the plug-in gives wave data and a device opens; otherwise nothing is held
// open and the track plays silently on the player's clock (the caller's time line).

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/portable/track_record.h"
#include "foundation/codec_host.h"
#include "player/portable/loudness_meter.h"
#include "player/portable/sound_shaping.h"

namespace orvane {

class TrackOutput {
 public:
  TrackOutput() = default;
  ~TrackOutput() { close(); }
  TrackOutput(const TrackOutput&) = delete;
  TrackOutput& operator=(const TrackOutput&) = delete;

  // False when the track cannot be played at all: the file is missing, its plug-in's decoder
  // cannot open it, or silent play knows no length (from the decoder, the plug-in's track
  // information or the record). lengthMs gets the length to time it by (0 = unknown, only
  // with sound: the decoder then says when it ends).
  bool open(CodecRegistry& codecs, const TrackRecord& record, bool allowSound, std::uint32_t& lengthMs);
  void close();

  bool withSound() const { return device_ != nullptr; }
  // Keeps the device fed; true once the decoder gave its last data and the device drained.
  bool pump();
  void pause();
  void resume();
  void seek(std::uint32_t positionMs);

  void setLevels(const OutputLevels& levels) { gains_ = channelGains(levels); }
  // The loudness of what the decoder gave since the track was opened.
  const LoudnessMeter& loudness() const { return loudness_; }
  void setEqualizer(const std::int32_t (&words)[kEqWords], bool on);

  // Each block as it goes to the device, after volume and equalizer.
  std::function<void(const void* data, std::uint32_t bytes, const CodecWaveFormat& format)> onSound;

 private:
  static constexpr int kBuffers = 4;
  struct Buffer {
    WAVEHDR header{};
    std::vector<std::uint8_t> data;
    bool queued = false;
  };
  void closeDecoder();
  bool fill(Buffer& buffer);

  const CodecPlugin* plugin_ = nullptr;
  void* decoder_ = nullptr;
  HWAVEOUT device_ = nullptr;
  Buffer buffers_[kBuffers];
  PcmFormat format_;
  CodecWaveFormat waveFormat_{};
  bool endReached_ = false;
  bool eqOn_ = false;
  ChannelGains gains_;
  Equalizer equalizer_;
  LoudnessMeter loudness_;
};

}  // namespace orvane
