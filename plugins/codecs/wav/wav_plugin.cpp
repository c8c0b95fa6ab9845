// The WAV codec plug-in: reads and writes LIST/INFO tags and decodes PCM for wave-out.
#include <memory>

#include "plugins/codecs/common/plugin_entries.h"
#include "plugins/codecs/wav/portable/wav_decoder.h"
#include "plugins/codecs/wav/portable/wav_tags.h"

namespace orvane::codec {

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {{".wav", "Wave Audio File"}};
  static constexpr TagPlugin kPlugin{
      {"Orvane WAV Input", "Plays RIFF WAVE files (PCM and IEEE float) and reads their INFO tags", kFormats, 1},
      wav::readWavTags, wav::setWavElement, "The file could not be read", showFormatsAbout};
  return kPlugin;
}

}  // namespace orvane::codec

using namespace orvane::codec;

extern "C" {

ORVANE_CODEC_EXPORT void* ORVANE_CODEC_CALL CreateANewDecoderObject(const char* path, CodecDecoderInfo* info) {
  if (info == nullptr) return nullptr;
  *info = {};
  info->error = 1;
  try {
    auto decoder = std::make_unique<wav::WavDecoder>();
    if (path == nullptr || !decoder->open(boundedPath(path))) return nullptr;
    const wav::PcmFormat& f = decoder->format();
    info->error = 0;
    info->producesWaveData = 1;
    info->format.formatTag = 1;
    info->format.channels = f.channels;
    info->format.samplesPerSec = f.sampleRate;
    info->format.avgBytesPerSec = f.avgBytesPerSec();
    info->format.blockAlign = f.blockAlign();
    info->format.bitsPerSample = f.bitsPerSample;
    info->flags = kCodecDecoderCanSeek | kCodecDecoderHasVolume;
    info->lengthMs = decoder->lengthMs();
    return decoder.release();
  } catch (...) {
    info->error = 1;
    return nullptr;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL DeleteADecoderObject(void* decoder) {
  delete static_cast<wav::WavDecoder*>(decoder);
}

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL OutputWantsABlockOfData(void* decoder, void* block, uint32_t blockSize,
                                                                      int32_t* endReached) {
  if (endReached == nullptr) return 0;
  *endReached = 1;
  if (decoder == nullptr || block == nullptr) return 0;
  try {
    bool end = false;
    uint32_t written = static_cast<wav::WavDecoder*>(decoder)->read(static_cast<uint8_t*>(block), blockSize, end);
    *endReached = end ? 1 : 0;
    return written;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SkipTo(void* decoder, uint32_t positionMs) {
  if (decoder == nullptr) return 0;
  static_cast<wav::WavDecoder*>(decoder)->seekMs(positionMs);
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetVolume(void* decoder, int32_t percent) {
  if (decoder == nullptr) return 0;
  static_cast<wav::WavDecoder*>(decoder)->setVolume(percent);
  return 1;
}

}  // extern "C"
