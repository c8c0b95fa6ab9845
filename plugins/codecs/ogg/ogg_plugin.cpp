// The Ogg Vorbis codec plug-in: reads and writes tags; decoding is the player's own affair.
#include "plugins/codecs/codec_plugin.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"
#include "plugins/codecs/ogg/win32/about_dialog.h"
#include "plugins/codecs/ogg/win32/plugin_entries.h"

using namespace orvane::codec;

namespace {
constexpr FormatEntry kFormats[] = {{".ogg", "Ogg Vorbis Audio File"}};
constexpr PluginIdentity kIdentity{"Orvane Ogg Vorbis Input", "Reads Ogg Vorbis files and their comment tags", kFormats, 1};
bool readTags(const std::string& path, TechnicalInfo& info, TagElements& tags) {
  return ogg::readOggVorbisTags(path, info, tags);
}
}  // namespace

extern "C" {

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL WhatFormats(int index, char* extension, char* description) {
  return whatFormats(kIdentity, index, extension, description);
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfo(const char* path, int16_t* bitrateKbps, uint32_t* sampleRate,
                                                       uint8_t* channels, uint32_t* lengthMs, uint32_t* fileSize,
                                                       char* artist, char* title, char* album,
                                                       uint32_t* yearAndTrack, uint8_t* preference, char* errorText) {
  return getTrackInfo(readTags, path,
                      {bitrateKbps, sampleRate, channels, lengthMs, fileSize, artist, title, album, yearAndTrack,
                       preference, errorText});
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetIDTagElement(const char* path, int index, char* name, char* value) {
  return getIdTagElement(readTags, path, index, name, value);
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetIDTagElement(const char* path, const char* name, const char* value) {
  return setIdTagElement(ogg::setOggVorbisElement, path, name, value);
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetStringInfo(const char* path, char* text, int textChars) {
  return getStringInfo(readTags, path, text, textChars);
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowAboutOptionsPage(void) {
  try {
    showAboutDialog(kIdentity.name, aboutText(kIdentity));
  } catch (...) {
  }
}

}  // extern "C"
