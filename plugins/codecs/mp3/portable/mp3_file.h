#pragma once
// An MPEG audio file as the plug-in sees it: the tags around the audio (ID3v2 at the start or
// appended with a footer, APE, ID3v1), the stream's technical data, and tag writing that never
// touches the audio bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/codecs/common/portable/byte_source.h"
#include "plugins/codecs/common/portable/technical_info.h"
#include "plugins/codecs/mp3/portable/id3v2.h"

namespace orvane::codec::mp3 {

struct Mp3Layout {
  std::uint64_t fileSize = 0;
  std::optional<Id3Header> front;  // the leading tag: at offset 0, or after junk
  std::uint64_t frontOffset = 0;
  std::uint64_t frontEnd = 0;      // where the bytes after all leading tags begin
  std::optional<Id3Header> back;   // a tag appended with a footer
  std::uint64_t backOffset = 0;
  std::optional<std::uint64_t> v1Offset;
  std::optional<std::uint64_t> apeOffset;
  std::uint64_t audioEnd = 0;      // where the trailing tags begin
  std::optional<std::uint64_t> firstFrame;
};

struct Mp3File {
  Mp3Layout layout;
  TechnicalInfo info;
  TagElements tags;
  std::optional<Id3Tag> id3;  // the front tag, or else the appended one
  std::string tagVersions;    // "ID3v2.3 + ID3v1.1" and the like
};

Mp3File readMp3(ByteSource& source);

// Sets one tag element of the file at path (see codec_plugin.h for the rules).
bool setMp3Element(const std::string& path, std::string_view name, std::string_view value, std::string* error);

}  // namespace orvane::codec::mp3
