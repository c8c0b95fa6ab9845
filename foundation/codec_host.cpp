#include "foundation/codec_host.h"

#include <algorithm>
#include <cstring>

#include "foundation/portable/text.h"
#include "foundation/standard_paths.h"

namespace orvane {

namespace {

template <typename Entry>
void lookUp(HMODULE module, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

std::string codecFolder() {
  paths::PathBuffer folder;
  paths::codecPluginFolder(folder);
  return folder;
}

std::string_view fileNameOf(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

CodecRegistry& CodecRegistry::instance() {
  static CodecRegistry registry{std::string()};
  return registry;
}

CodecRegistry::CodecRegistry(std::string folder) : folder_(std::move(folder)) {}

void CodecRegistry::ensureLoaded() { std::call_once(loaded_, [this] { load(); }); }

void CodecRegistry::load() {
  std::string folder = folder_.empty() ? codecFolder() : folder_;
  if (folder.empty()) return;
  if (folder.back() != '\\') folder += '\\';
  WIN32_FIND_DATAA found;
  UniqueFindFile search(FindFirstFileA((folder + "*.dll").c_str(), &found));
  if (!search) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string path = folder + found.cFileName;
    if (path.size() >= kPathChars) continue;  // its path would not fit the format records
    // A broken library must not stop the others or bring up a system error box.
    UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // A plug-in's own libraries are found beside it (the MP3 plug-in's LGPL decoder DLL).
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    SetErrorMode(oldMode);
    if (module == nullptr) continue;
    auto plugin = std::make_unique<CodecPlugin>();
    copyBounded(plugin->file, path);
    plugin->module.reset(module);
    lookUp(module, "WhatFormats", plugin->whatFormats);
    lookUp(module, "GetTrackInfo", plugin->getTrackInfo);
    lookUp(module, "GetTrackInfoAndGenre", plugin->getTrackInfoAndGenre);
    lookUp(module, "CreateANewDecoderObject", plugin->createANewDecoderObject);
    lookUp(module, "DeleteADecoderObject", plugin->deleteADecoderObject);
    lookUp(module, "OutputWantsABlockOfData", plugin->outputWantsABlockOfData);
    lookUp(module, "ShowAboutOptionsPage", plugin->showAboutOptionsPage);
    lookUp(module, "SkipTo", plugin->skipTo);
    lookUp(module, "SetVolume", plugin->setVolume);
    lookUp(module, "Pause", plugin->pause);
    lookUp(module, "UnPause", plugin->unPause);
    lookUp(module, "GetStringInfo", plugin->getStringInfo);
    lookUp(module, "SetIDTagElement", plugin->setIDTagElement);
    lookUp(module, "GetIDTagElement", plugin->getIDTagElement);
    if (plugin->whatFormats != nullptr) {
      // A plug-in that never answers with an empty extension must not hang the host.
      for (int index = 0; index < kCodecQueryLibrary; ++index) {
        CodecFormat format;
        // One more than the interface widths, so a plug-in that fills a buffer without its NUL
        // still leaves a terminated text.
        char extension[kCodecExtensionChars + 1] = {};
        char description[kCodecDescriptionChars + 1] = {};
        plugin->whatFormats(index, extension, description);
        if (extension[0] == '\0') break;
        copyBounded(format.extension, extension);
        copyBounded(format.description, description);
        copyBounded(format.pluginFile, plugin->file);
        formats_.push_back(format);
      }
    }
    plugins_.push_back(std::move(plugin));
  } while (FindNextFileA(search.get(), &found));
}

const std::vector<std::unique_ptr<CodecPlugin>>& CodecRegistry::plugins() {
  ensureLoaded();
  return plugins_;
}

const std::vector<CodecFormat>& CodecRegistry::formats() {
  ensureLoaded();
  return formats_;
}

const CodecPlugin* CodecRegistry::pluginForExtension(std::string_view extension) {
  ensureLoaded();
  for (const auto& format : formats_) {
    if (!equalsNoCase(format.extension, extension)) continue;
    for (const auto& plugin : plugins_) {
      if (equalsNoCase(plugin->file, format.pluginFile)) return plugin.get();
    }
  }
  return nullptr;
}

const CodecPlugin* CodecRegistry::pluginForPath(std::string_view path) {
  std::string_view extension = extensionOf(path);
  return extension.empty() ? nullptr : pluginForExtension(extension);
}

bool CodecRegistry::isSupported(std::string_view extension) {
  ensureLoaded();
  for (const auto& format : formats_) {
    if (equalsNoCase(format.extension, extension)) return true;
  }
  return false;
}

bool CodecRegistry::isSupportedPath(std::string_view path) {
  std::string_view extension = extensionOf(path);
  return !extension.empty() && isSupported(extension);
}

std::string CodecRegistry::extensionList() {
  ensureLoaded();
  std::string list;
  for (const auto& format : formats_) {
    if (!list.empty()) list += ';';
    list += '*';
    list += format.extension;
  }
  return list;
}

std::string CodecRegistry::filterPairs() {
  ensureLoaded();
  std::string pairs;
  for (const auto& format : formats_) {
    pairs += format.description;
    pairs += '\0';
    pairs += '*';
    pairs += format.extension;
    pairs += '\0';
  }
  return pairs;
}

std::string CodecRegistry::musicFilesFilter() {
  std::string filter = "Music Files and Playlists";
  filter += '\0';
  filter += extensionList() + ";*.m3u;*.pls";
  filter += '\0';
  filter += filterPairs();
  filter += '\0';
  return filter;
}

void trackNamesFromPath(std::string_view path, char (&artist)[kTagChars], char (&title)[kTagChars]) {
  std::string_view name = fileNameOf(path);
  if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) {
    copyBounded(title, name);
    return;
  }
  // Cut to the field first, then trimmed.
  copyBounded(artist, name.substr(0, dash));
  copyBounded(title, name.substr(dash + 1));
  trim(artist);
  trim(title);
}

std::string CodecRegistry::genreByElements(const CodecPlugin& plugin, const char* path) {
  constexpr int kMaxTagElements = 256;  // a damaged tag must not keep the loop going
  if (plugin.getIDTagElement == nullptr) return {};
  for (int index = 0; index < kMaxTagElements; ++index) {
    char name[kCodecElementNameChars] = {};
    char value[kCodecElementValueChars] = {};
    plugin.getIDTagElement(path, index, name, value);
    name[sizeof name - 1] = value[sizeof value - 1] = '\0';
    if (name[0] == '\0') break;
    if (equalsNoCase(name, "GENRE")) return std::string(value, std::min<std::size_t>(std::strlen(value), kTagChars - 1));
  }
  return {};
}

void CodecRegistry::fillTrackInfo(TrackRecord& record, char* errorText, std::string* genreName) {
  if (errorText != nullptr) errorText[0] = '\0';
  if (genreName != nullptr) genreName->clear();
  char path[kPathChars];
  copyBounded(path, fieldText(record.path));
  const CodecPlugin* plugin = pluginForPath(path);
  // With both entries the plug-in reads the file once for the record and its genre.
  const bool together = genreName != nullptr && plugin != nullptr && plugin->getTrackInfoAndGenre != nullptr;
  char genre[kCodecTagChars] = {};
  if (record.artist[0] != '\0' || record.title[0] != '\0') {
    if (together) {
      plugin->getTrackInfoAndGenre(path, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, genre);
      genre[kCodecTagChars - 1] = '\0';
      genreName->assign(genre);
    } else if (genreName != nullptr && plugin != nullptr) {
      *genreName = genreByElements(*plugin, path);
    }
    return;
  }
  std::memset(&record, 0, sizeof record);
  copyBounded(record.path, path);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  record.dateAdded = static_cast<std::uint64_t>(now.dwHighDateTime) << 32 | now.dwLowDateTime;

  if (plugin != nullptr && (together || plugin->getTrackInfo != nullptr)) {
    std::int16_t bitrate = 0;
    std::uint32_t sampleRate = 0, lengthMs = 0, fileSize = 0, yearAndTrack = 0;
    std::uint8_t channels = 0, preference = 0;
    // The plug-in writes at most kCodecTagChars into each; the record's fields are that wide.
    static_assert(kCodecTagChars == kTagChars);
    char error[kCodecErrorChars] = {};
    if (together) {
      plugin->getTrackInfoAndGenre(path, &bitrate, &sampleRate, &channels, &lengthMs, &fileSize, record.artist,
                                   record.title, record.album, &yearAndTrack, &preference, error, genre);
      genre[kCodecTagChars - 1] = '\0';
      genreName->assign(genre);
    } else {
      plugin->getTrackInfo(path, &bitrate, &sampleRate, &channels, &lengthMs, &fileSize, record.artist, record.title,
                           record.album, &yearAndTrack, &preference, error);
    }
    record.artist[kTagChars - 1] = record.title[kTagChars - 1] = record.album[kTagChars - 1] = '\0';
    record.bitrateKbps = bitrate;
    record.sampleRate = sampleRate;
    record.channels = channels;
    record.lengthMs = lengthMs;
    record.fileSize = fileSize;
    record.year = static_cast<std::int16_t>(yearAndTrack & 0xFFFF);
    record.trackNumber = static_cast<std::uint8_t>(std::min<std::uint32_t>(yearAndTrack >> 16, 255));
    record.preference = preference;
    error[kCodecErrorChars - 1] = '\0';
    if (errorText != nullptr) copyBounded(errorText, kCodecErrorChars, error);
  }
  if (genreName != nullptr && !together && plugin != nullptr) *genreName = genreByElements(*plugin, path);
  if (record.artist[0] == '\0' && record.title[0] == '\0') trackNamesFromPath(path, record.artist, record.title);
}

}  // namespace orvane
