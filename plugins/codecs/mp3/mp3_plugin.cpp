// "mp3.dll": the codec plug-in entries over the portable MPEG reader and writer. Decoding is not
// offered: the decoder reports that it produces no wave data and keeps time on a clock.
#include <windows.h>

#include <string>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/silent_clock.h"
#include "plugins/codecs/common/win32/about_dialog.h"
#include "plugins/codecs/common/win32/plugin_entries.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"

namespace orvane::codec {
namespace {

bool readTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  FileSource source(path);
  if (!source.isOpen()) return false;
  mp3::Mp3File file = mp3::readMp3(source);
  info = std::move(file.info);
  tags = std::move(file.tags);
  return info.recognised;
}

void showAbout(const PluginIdentity& id) {
  showAboutDialog(std::string("About ") + id.name, 200, {{1001, id.name, 10}, {1002, id.description, 30}});
}

}  // namespace

const TagPlugin& thisTagPlugin() {
  static constexpr FormatEntry kFormats[] = {
      {".mp3", "MPEG Audio Layer III (MP3)"},
      {".mp2", "MPEG Audio Layer II (MP2)"},
  };
  static constexpr TagPlugin kPlugin{
      {"Orvane MPEG Audio", "Reads MPEG 1, 2 and 2.5 audio files and their ID3v1, ID3v2 and APE tags", kFormats, 2},
      readTags, mp3::setMp3Element, "The file could not be opened", showAbout};
  return kPlugin;
}

}  // namespace orvane::codec

using namespace orvane::codec;

namespace {

struct Decoder {
  SilentClock clock;
};

std::uint64_t nowMs() { return GetTickCount64(); }

}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT void* ORVANE_CODEC_CALL CreateANewDecoderObject(const char* path, CodecDecoderInfo* info) {
  if (info == nullptr) return nullptr;
  *info = CodecDecoderInfo{};
  try {
    TechnicalInfo track;
    TagElements tags;
    if (path == nullptr || !thisTagPlugin().read(boundedPath(path), track, tags)) {
      info->error = 1;
      return nullptr;
    }
    info->producesWaveData = 0;
    info->flags = kCodecDecoderCanSeek;
    info->lengthMs = static_cast<uint32_t>(track.lengthMs);
    return new Decoder{SilentClock(track.lengthMs, nowMs())};
  } catch (...) {
    info->error = 1;
    return nullptr;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL DeleteADecoderObject(void* decoder) { delete static_cast<Decoder*>(decoder); }

ORVANE_CODEC_EXPORT uint32_t ORVANE_CODEC_CALL OutputWantsABlockOfData(void* decoder, void*, uint32_t,
                                                                       int32_t* endReached) {
  auto* d = static_cast<Decoder*>(decoder);
  if (endReached != nullptr) *endReached = d == nullptr || d->clock.ended(nowMs()) ? 1 : 0;
  return 0;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SkipTo(void* decoder, uint32_t positionMs) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.skipTo(positionMs, nowMs());
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetVolume(void*, int32_t) { return 0; }

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL Pause(void* decoder) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.pause(nowMs());
  return 1;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL UnPause(void* decoder) {
  if (decoder == nullptr) return 0;
  static_cast<Decoder*>(decoder)->clock.resume(nowMs());
  return 1;
}

}  // extern "C"
