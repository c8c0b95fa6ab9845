#pragma once
// The tag entries every codec plug-in exports ("WhatFormats", "GetTrackInfo", "GetTrackInfoAndGenre",
// "GetIDTagElement", "SetIDTagElement", "GetStringInfo", "ShowAboutOptionsPage"), written once in
// plugin_entries.cpp over what each DLL tells about its format through thisTagPlugin().

#include <cstring>
#include <string>
#include <string_view>

#include "foundation/portable/codec_plugin.h"
#include "plugins/codecs/common/portable/tag_elements.h"
#include "plugins/codecs/common/portable/technical_info.h"

namespace orvane::codec {

// True when the file was recognised; info and tags hold what could be read either way.
using TagReader = bool (*)(const std::string& path, TechnicalInfo& info, TagElements& tags);
using ElementWriter = bool (*)(const std::string& path, std::string_view name, std::string_view value,
                               std::string* error);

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

struct TagPlugin {
  PluginIdentity identity;
  TagReader read;
  ElementWriter write;
  const char* unreadableText;  // "GetTrackInfo" error text when not a byte could be read
  void (*showAbout)(const PluginIdentity& identity);
};

// Defined by each DLL.
const TagPlugin& thisTagPlugin();

// The about page of a plug-in: its name, description and formats.
void showFormatsAbout(const PluginIdentity& identity);
std::string aboutText(const PluginIdentity& identity);

inline std::string boundedPath(const char* path) {
  if (path == nullptr) return {};
  const void* nul = std::memchr(path, 0, kCodecPathChars);
  std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - path) : std::size_t{kCodecPathChars};
  return std::string(path, length);
}

}  // namespace orvane::codec
