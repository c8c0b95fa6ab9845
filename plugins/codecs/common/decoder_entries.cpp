#include "plugins/codecs/common/decoder_entries.h"

#include <windows.h>

#include <optional>

#include "plugins/codecs/common/portable/pcm_stream.h"
#include "plugins/codecs/common/portable/silent_clock.h"
#include "plugins/codecs/common/plugin_entries.h"

using namespace orvane::codec;

namespace {

// One decoder object: sound from the library, or a silent clock when there is none.
struct DecoderObject {
  std::optional<PcmStream> stream;
  std::optional<SilentClock> clock;
};

std::uint64_t nowMs() { return ::GetTickCount64(); }

DecoderObject* asObject(void* decoder) { return static_cast<DecoderObject*>(decoder); }

}  // namespace

// Nothing is thrown across the plug-in boundary.
extern "C" {

ORVANE_CODEC_EXPORT void* ORVANE_CODEC_CALL CreateANewDecoderObject(const char* path, CodecDecoderInfo* info) {
  if (info == nullptr) return nullptr;
  *info = CodecDecoderInfo{};
  info->error = 1;
  try {
    const std::string file = boundedPath(path);
    if (file.empty()) return nullptr;
    TechnicalInfo track;
    TagElements tags;
    const bool known = thisTagPlugin().read(file, track, tags);
    auto object = std::make_unique<DecoderObject>();
    std::unique_ptr<SampleDecoder> decoder = openSampleDecoder(file);
    if (decoder) {
      object->stream.emplace(std::move(decoder));
      // A stream that opens but gives no sound at all is played as if it had no decoder.
      if (!object->stream->prime()) object->stream.reset();
    }
    if (object->stream) {
      const SampleDecoder& d = object->stream->decoder();
      info->producesWaveData = 1;
      info->format.formatTag = 1;
      info->format.channels = d.channels();
      info->format.samplesPerSec = d.sampleRate();
      info->format.blockAlign = object->stream->blockAlign();
      info->format.avgBytesPerSec = d.sampleRate() * object->stream->blockAlign();
      info->format.bitsPerSample = 16;
      info->flags = kCodecDecoderCanSeek | kCodecDecoderHasVolume;
      // The tag reader's length rules hold where it knows one; the library's otherwise.
      info->lengthMs = track.lengthMs != 0 ? static_cast<uint32_t>(track.lengthMs) : object->stream->lengthMs();
    } else if (known && track.lengthMs != 0) {
      object->clock.emplace(track.lengthMs, nowMs());
      info->flags = kCodecDecoderCanSeek;
      info->lengthMs = static_cast<uint32_t>(track.lengthMs);
    } else {
      return nullptr;
    }
    info->error = 0;
    return object.release();
  } catch (...) {
    *info = CodecDecoderInfo{};
    info->error = 1;
    return nullptr;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL DeleteADecoderObject(void* decoder) {
  try {
    delete asObject(decoder);
  } catch (...) {
  }
}

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL OutputWantsABlockOfData(void* decoder, void* block, uint32_t blockSize,
                                                                       int32_t* endReached) {
  if (endReached == nullptr) return 0;
  *endReached = 1;
  DecoderObject* d = asObject(decoder);
  if (d == nullptr) return 0;
  try {
    if (d->clock) {
      *endReached = d->clock->ended(nowMs()) ? 1 : 0;
      return 0;
    }
    if (block == nullptr) return 0;
    bool end = false;
    const uint32_t written = d->stream->read(static_cast<uint8_t*>(block), blockSize, end);
    *endReached = end ? 1 : 0;
    return written;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SkipTo(void* decoder, uint32_t positionMs) {
  DecoderObject* d = asObject(decoder);
  if (d == nullptr) return 0;
  try {
    if (d->clock) {
      d->clock->skipTo(positionMs, nowMs());
      return 1;
    }
    return d->stream->seekMs(positionMs) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetVolume(void* decoder, int32_t percent) {
  DecoderObject* d = asObject(decoder);
  if (d == nullptr || !d->stream) return 0;
  d->stream->setVolume(percent);
  return 1;
}

// A decoder with wave data has no clock of its own: the device's pause holds it.
ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL Pause(void* decoder) {
  DecoderObject* d = asObject(decoder);
  if (d == nullptr) return 0;
  if (d->clock) d->clock->pause(nowMs());
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL UnPause(void* decoder) {
  DecoderObject* d = asObject(decoder);
  if (d == nullptr) return 0;
  if (d->clock) d->clock->resume(nowMs());
  return 1;
}

}  // extern "C"
