// The "Wave Out" sound-output plug-in: the entries of foundation/portable/sound_output_plugin.h
// over WaveOutStream. Nothing leaves an entry as an exception; a failure is a 0 or a null.

#include <memory>

#include "foundation/portable/sound_output_plugin.h"
#include "plugins/sound_outputs/wave_out/wave_out_options.h"
#include "plugins/sound_outputs/wave_out/wave_out_stream.h"

using orvane::waveout::WaveOutStream;

namespace {

WaveOutStream* streamOf(void* output) { return static_cast<WaveOutStream*>(output); }

}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT void* ORVANE_CODEC_CALL CreateANewSoundOutObject(const CodecWaveFormat* format, int32_t* error) {
  if (error != nullptr) *error = 0;
  try {
    if (format == nullptr) {
      if (error != nullptr) *error = 1;
      return nullptr;
    }
    auto stream = std::make_unique<WaveOutStream>();
    const auto opened = stream->open(*format, orvane::waveout::streamOptions(orvane::waveout::readSettings()));
    if (opened != WaveOutStream::OpenResult::kOpened) {
      if (error != nullptr) *error = opened == WaveOutStream::OpenResult::kNoMemory ? 2 : 1;
      return nullptr;
    }
    return stream.release();
  } catch (...) {
    if (error != nullptr) *error = 2;
    return nullptr;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL DeleteASoundOutObject(void* output) { delete streamOf(output); }

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL ServiceCall(void* output) {
  return output == nullptr ? 0 : streamOf(output)->service();
}

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL ANewDataBlockArrived(void* output, const void* data, uint32_t bytes) {
  return output == nullptr ? 0 : streamOf(output)->write(data, bytes);
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowAboutOptionsPage(void) {
  try {
    orvane::waveout::showOptionsPage();
  } catch (...) {
  }
}

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL HowManyBytesHaveBeenWritten(void* output) {
  return output == nullptr ? 0 : streamOf(output)->bytesPlayed();
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SkipTo(void* output, uint32_t positionMs) {
  if (output == nullptr) return 0;
  streamOf(output)->skipTo(positionMs);
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetVolume(void* output, int32_t leftPercent, int32_t rightPercent) {
  if (output == nullptr) return 0;
  streamOf(output)->setVolume(leftPercent, rightPercent);
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL Pause(void* output) {
  if (output == nullptr) return 0;
  streamOf(output)->pause();
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL UnPause(void* output) {
  if (output == nullptr) return 0;
  streamOf(output)->unpause();
  return 1;
}

}  // extern "C"
