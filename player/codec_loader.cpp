#include "player/codec_loader.h"

#include <windows.h>

#include <string>

#include "foundation/portable/text.h"

namespace orvane {
namespace {

template <typename Entry>
Entry entry(HMODULE module, const char* name) {
  return reinterpret_cast<Entry>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

void CodecLoader::loadFolder(const char* folder) {
  const std::string pattern = std::string(folder) + "*.dll";
  WIN32_FIND_DATAA found{};
  UniqueFindFile find(::FindFirstFileA(pattern.c_str(), &found));
  if (!find) return;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::string path = std::string(folder) + found.cFileName;
    auto library = std::make_unique<Library>();
    library->module.reset(::LoadLibraryA(path.c_str()));
    if (!library->module) continue;
    HMODULE m = library->module.get();
    auto whatFormats = entry<CodecWhatFormats>(m, "WhatFormats");
    if (whatFormats == nullptr) continue;
    DecoderEntries& e = library->entries;
    e.create = entry<CodecCreateANewDecoderObject>(m, "CreateANewDecoderObject");
    e.destroy = entry<CodecDeleteADecoderObject>(m, "DeleteADecoderObject");
    e.output = entry<CodecOutputWantsABlockOfData>(m, "OutputWantsABlockOfData");
    e.skipTo = entry<CodecSkipTo>(m, "SkipTo");
    e.pause = entry<CodecPause>(m, "Pause");
    e.unpause = entry<CodecUnPause>(m, "UnPause");
    e.trackInfo = entry<CodecGetTrackInfo>(m, "GetTrackInfo");
    // A library that never ends its list must not hang the player.
    for (int index = 0; index < 1000; ++index) {
      char extension[kCodecExtensionChars] = {};
      char description[kCodecDescriptionChars] = {};
      whatFormats(index, extension, description);
      extension[kCodecExtensionChars - 1] = '\0';
      if (extension[0] == '\0') break;
      library->extensions.emplace_back(extension);
    }
    if (!library->extensions.empty()) libraries_.push_back(std::move(library));
  } while (::FindNextFileA(find.get(), &found));
}

const DecoderEntries* CodecLoader::forPath(const char* path) const {
  const std::string_view extension = extensionOf(path);
  if (extension.empty()) return nullptr;
  for (const auto& library : libraries_) {
    for (const std::string& offered : library->extensions) {
      if (equalsNoCase(offered, extension)) return &library->entries;
    }
  }
  return nullptr;
}

void CodecLoader::fillBareRecord(TrackRecord& record) const {
  if (record.artist[0] != '\0' || record.title[0] != '\0') return;
  const DecoderEntries* entries = forPath(record.path);
  if (entries == nullptr || entries->trackInfo == nullptr) return;
  std::uint32_t yearAndTrack = 0;
  std::uint8_t preference = 0;
  char error[kCodecErrorChars] = {};
  entries->trackInfo(record.path, &record.bitrateKbps, &record.sampleRate, &record.channels, &record.lengthMs,
                     &record.fileSize, record.artist, record.title, record.album, &yearAndTrack, &preference, error);
  record.artist[kTagChars - 1] = record.title[kTagChars - 1] = record.album[kTagChars - 1] = '\0';
  record.year = static_cast<std::int16_t>(yearAndTrack & 0xFFFF);
  record.trackNumber = static_cast<std::uint8_t>(yearAndTrack >> 16);
  record.preference = preference > 9 ? 9 : preference;
}

}  // namespace orvane
