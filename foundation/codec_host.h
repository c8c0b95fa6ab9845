#pragma once
// The codec plug-in host: the libraries in "Multiplayer\Input\", the formats they offer, and
// the track information read through them. One registry per process, built on first use and
// kept until exit, when every library is freed.

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/portable/track_record.h"
#include "foundation/unique_handle.h"
#include "foundation/portable/codec_plugin.h"

namespace orvane {

struct CodecPlugin {
  char file[kPathChars] = {};
  UniqueModule module;
  // Each entry is null when the library does not export it.
  CodecWhatFormats whatFormats = nullptr;
  CodecGetTrackInfo getTrackInfo = nullptr;
  CodecGetTrackInfoAndGenre getTrackInfoAndGenre = nullptr;
  CodecCreateANewDecoderObject createANewDecoderObject = nullptr;
  CodecDeleteADecoderObject deleteADecoderObject = nullptr;
  CodecOutputWantsABlockOfData outputWantsABlockOfData = nullptr;
  CodecShowAboutOptionsPage showAboutOptionsPage = nullptr;
  CodecSkipTo skipTo = nullptr;
  CodecSetVolume setVolume = nullptr;
  CodecPause pause = nullptr;
  CodecUnPause unPause = nullptr;
  CodecGetStringInfo getStringInfo = nullptr;
  CodecSetIDTagElement setIDTagElement = nullptr;
  CodecGetIDTagElement getIDTagElement = nullptr;
};

struct CodecFormat {
  char extension[kCodecExtensionChars] = {};  // with its leading dot
  char description[kCodecDescriptionChars] = {};
  char pluginFile[kPathChars] = {};
};

class CodecRegistry {
 public:
  // The process's registry over the codec plug-in folder of the install folder.
  static CodecRegistry& instance();
  // A registry over another folder (ending in "\"), for tools and tests.
  explicit CodecRegistry(std::string folder);
  ~CodecRegistry() = default;
  CodecRegistry(const CodecRegistry&) = delete;
  CodecRegistry& operator=(const CodecRegistry&) = delete;

  void ensureLoaded();

  const std::vector<std::unique_ptr<CodecPlugin>>& plugins();
  const std::vector<CodecFormat>& formats();

  // The plug-in that offers the extension (".mp3", any case); the first listed wins.
  const CodecPlugin* pluginForExtension(std::string_view extension);
  const CodecPlugin* pluginForPath(std::string_view path);
  bool isSupported(std::string_view extension);
  bool isSupportedPath(std::string_view path);

  // "*.mp3;*.mp2;..." for the first entry of an open-file filter.
  std::string extensionList();
  // description, NUL, "*" + extension, NUL, for every format (the rest of a filter).
  std::string filterPairs();
  // The whole open-file filter for music: "Music Files and Playlists" with every extension and
  // the playlists first, then one entry per format.
  std::string musicFilesFilter();

  // Unless the record already has an artist or title: clears it but its path, stamps the date
  // added, fills it from the plug-in that reads the path's extension and falls back to the file
  // name for artist and title. errorText holds kCodecErrorChars when given. genreName (when
  // given) receives the file's genre, cut to kTagChars - 1, or empty; with a plug-in that has
  // "GetTrackInfoAndGenre" the file is read once for both.
  void fillTrackInfo(TrackRecord& record, char* errorText = nullptr, std::string* genreName = nullptr);

 private:
  void load();
  // The genre alone, element by element, for a plug-in without "GetTrackInfoAndGenre".
  static std::string genreByElements(const CodecPlugin& plugin, const char* path);

  std::string folder_;
  // The Menu's sound threads may be the first users; the registry is built once.
  std::once_flag loaded_;
  std::vector<std::unique_ptr<CodecPlugin>> plugins_;
  std::vector<CodecFormat> formats_;
};

// The name rule for a track without tags: "Artist - Title" from the file name, else the title.
void trackNamesFromPath(std::string_view path, char (&artist)[kTagChars], char (&title)[kTagChars]);

}  // namespace orvane
