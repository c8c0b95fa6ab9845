#include "plugins/codecs/common/plugin_entries.h"

#include <new>

#include "plugins/codecs/common/about_dialog.h"

namespace orvane::codec {

std::string aboutText(const PluginIdentity& id) {
  std::string text = std::string(id.name) + "\r\n" + id.description + "\r\n\r\nFormats:";
  for (int i = 0; i < id.formatCount; ++i)
    text += std::string("\r\n") + id.formats[i].extension + "  " + id.formats[i].description;
  text += "\r\n\r\nKelmora";
  return text;
}

void showFormatsAbout(const PluginIdentity& id) {
  showAboutDialog(std::string("About ") + id.name, 220, {{100, aboutText(id), 76}});
}

}  // namespace orvane::codec

using namespace orvane::codec;

// Nothing is thrown across the plug-in boundary.
extern "C" {

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL WhatFormats(int index, char* extension, char* description) {
  const PluginIdentity& id = thisTagPlugin().identity;
  copyText(extension, kCodecExtensionChars, "");
  copyText(description, kCodecDescriptionChars, "");
  if (index >= 0 && index < id.formatCount) {
    copyText(extension, kCodecExtensionChars, id.formats[index].extension);
    copyText(description, kCodecDescriptionChars, id.formats[index].description);
    return 1;
  }
  if (index == kCodecQueryLibrary) {
    copyText(extension, kCodecExtensionChars, id.name);
    copyText(description, kCodecDescriptionChars, id.description);
    return 1;
  }
  if (index == kCodecQueryTags) {
    copyText(description, kCodecDescriptionChars, "YES");
    return 1;
  }
  return 0;
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfoAndGenre(const char* path, int16_t* bitrateKbps,
                                                               uint32_t* sampleRate, uint8_t* channels,
                                                               uint32_t* lengthMs, uint32_t* fileSize, char* artist,
                                                               char* title, char* album, uint32_t* yearAndTrack,
                                                               uint8_t* preference, char* errorText, char* genre) {
  const TrackInfoOutputs out{bitrateKbps, sampleRate, channels,     lengthMs,   fileSize, artist,
                             title,       album,      yearAndTrack, preference, errorText};
  clearTrackInfo(out);
  copyText(genre, kCodecTagChars, "");
  try {
    const TagPlugin& plugin = thisTagPlugin();
    TechnicalInfo info;
    TagElements tags;
    std::string file = boundedPath(path);
    bool ok = !file.empty() && plugin.read(file, info, tags);
    writeTrackInfo(out, info, tags);
    copyText(genre, kCodecTagChars, tags.value("GENRE"));
    if (!ok && info.fileSize == 0 && !file.empty()) copyText(errorText, kCodecErrorChars, plugin.unreadableText);
    return ok ? 1 : 0;
  } catch (const std::bad_alloc&) {
    copyText(errorText, kCodecErrorChars, "Out of memory");
    return 0;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetTrackInfo(const char* path, int16_t* bitrateKbps, uint32_t* sampleRate,
                                                       uint8_t* channels, uint32_t* lengthMs, uint32_t* fileSize,
                                                       char* artist, char* title, char* album,
                                                       uint32_t* yearAndTrack, uint8_t* preference, char* errorText) {
  return GetTrackInfoAndGenre(path, bitrateKbps, sampleRate, channels, lengthMs, fileSize, artist, title, album,
                              yearAndTrack, preference, errorText, nullptr);
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetIDTagElement(const char* path, int index, char* name, char* value) {
  copyText(name, kCodecElementNameChars, "");
  copyText(value, kCodecElementValueChars, "");
  try {
    TechnicalInfo info;
    TagElements tags;
    if (index < 0 || !thisTagPlugin().read(boundedPath(path), info, tags)) return 0;
    if (static_cast<std::size_t>(index) >= tags.items().size()) return 0;
    const TagElement& element = tags.items()[static_cast<std::size_t>(index)];
    copyText(name, kCodecElementNameChars, element.name);
    copyText(value, kCodecElementValueChars, element.value);
    return 1;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL SetIDTagElement(const char* path, const char* name, const char* value) {
  if (path == nullptr || name == nullptr) return 0;
  try {
    // Name and value are taken whole: cutting them would report a value the file does not hold.
    return thisTagPlugin().write(boundedPath(path), name, value != nullptr ? value : "", nullptr) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT int ORVANE_CODEC_CALL GetStringInfo(const char* path, char* text, int textChars) {
  if (text == nullptr || textChars <= 0) return 0;
  text[0] = '\0';
  try {
    TechnicalInfo info;
    TagElements tags;
    if (!thisTagPlugin().read(boundedPath(path), info, tags)) return 0;
    copyText(text, static_cast<std::size_t>(textChars), stringInfoText(info));
    return 1;
  } catch (...) {
    return 0;
  }
}

ORVANE_CODEC_EXPORT void ORVANE_CODEC_CALL ShowAboutOptionsPage(void) {
  try {
    const TagPlugin& plugin = thisTagPlugin();
    plugin.showAbout(plugin.identity);
  } catch (...) {
  }
}

}  // extern "C"
