#pragma once
// The bodies of the read-side entries, alike in every codec plug-in of this family: each DLL
// passes its own reader. Nothing here throws out to the caller.

#include <cstring>
#include <string>

#include "plugins/codecs/codec_plugin.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"

namespace orvane::codec {

using TagReader = bool (*)(const std::string& path, TechnicalInfo& info, TagElements& tags);

struct FormatEntry {
  const char* extension;
  const char* description;
};

struct PluginIdentity {
  const char* name;
  const char* description;
  const FormatEntry* formats;
  int formatCount;
};

inline std::string boundedPath(const char* path) {
  if (path == nullptr) return {};
  const void* nul = std::memchr(path, 0, kCodecPathChars);
  std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - path) : std::size_t{kCodecPathChars};
  return std::string(path, length);
}

inline int whatFormats(const PluginIdentity& id, int index, char* extension, char* description) {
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

inline int getTrackInfo(TagReader read, const char* path, const TrackInfoOutputs& out) {
  try {
    clearTrackInfo(out);
    TechnicalInfo info;
    TagElements tags;
    std::string file = boundedPath(path);
    bool ok = !file.empty() && read(file, info, tags);
    writeTrackInfo(out, info, tags);
    if (!ok && info.fileSize == 0 && !file.empty()) copyText(out.errorText, kCodecErrorChars, "The file could not be read");
    return ok ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

inline int getIdTagElement(TagReader read, const char* path, int index, char* name, char* value) {
  try {
    copyText(name, kCodecElementNameChars, "");
    copyText(value, kCodecElementValueChars, "");
    TechnicalInfo info;
    TagElements tags;
    if (index < 0 || !read(boundedPath(path), info, tags)) return 0;
    if (static_cast<std::size_t>(index) >= tags.items().size()) return 0;
    const TagElement& element = tags.items()[static_cast<std::size_t>(index)];
    copyText(name, kCodecElementNameChars, element.name);
    copyText(value, kCodecElementValueChars, element.value);
    return 1;
  } catch (...) {
    return 0;
  }
}

inline int getStringInfo(TagReader read, const char* path, char* text, int textChars) {
  try {
    if (text != nullptr && textChars > 0) text[0] = '\0';
    TechnicalInfo info;
    TagElements tags;
    if (text == nullptr || textChars <= 0 || !read(boundedPath(path), info, tags)) return 0;
    copyText(text, static_cast<std::size_t>(textChars), stringInfoText(info));
    return 1;
  } catch (...) {
    return 0;
  }
}

using ElementWriter = bool (*)(const std::string& path, std::string_view name, std::string_view value,
                               std::string* error);

inline int setIdTagElement(ElementWriter write, const char* path, const char* name, const char* value) {
  try {
    if (path == nullptr || name == nullptr) return 0;
    std::string nameText(name, strnlen(name, kCodecElementNameChars));
    std::string valueText = value == nullptr ? std::string() : std::string(value, strnlen(value, kCodecElementValueChars));
    return write(boundedPath(path), nameText, valueText, nullptr) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

inline std::string aboutText(const PluginIdentity& id) {
  std::string text = std::string(id.name) + "\r\n" + id.description + "\r\n\r\nFormats:";
  for (int i = 0; i < id.formatCount; ++i)
    text += std::string("\r\n") + id.formats[i].extension + "  " + id.formats[i].description;
  text += "\r\n\r\nKelmora";
  return text;
}

}  // namespace orvane::codec
