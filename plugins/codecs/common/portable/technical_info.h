#pragma once
// What a plug-in learns about a stream, and the outputs of "GetTrackInfo" and "GetStringInfo"
// made from it, shared by every codec plug-in so that all of them fill the entries alike.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugins/codecs/common/portable/tag_elements.h"

namespace orvane::codec {

struct TechnicalInfo {
  bool recognised = false;  // the file is of the plug-in's format
  std::uint32_t bitrateKbps = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t channels = 0;
  std::uint32_t bitsPerSample = 0;  // 0 for compressed formats
  std::uint64_t lengthMs = 0;
  std::uint64_t fileSize = 0;
  // "Name: value" lines of "GetStringInfo", in order.
  std::vector<std::pair<std::string, std::string>> facts;

  void addFact(std::string name, std::string value) { facts.emplace_back(std::move(name), std::move(value)); }
};

// The facts as "Name: value" lines joined by CR LF.
std::string stringInfoText(const TechnicalInfo& info);

// The outputs of "GetTrackInfo" (see codec_plugin.h); any pointer may be null.
struct TrackInfoOutputs {
  std::int16_t* bitrateKbps = nullptr;
  std::uint32_t* sampleRate = nullptr;
  std::uint8_t* channels = nullptr;
  std::uint32_t* lengthMs = nullptr;
  std::uint32_t* fileSize = nullptr;
  char* artist = nullptr;  // kCodecTagChars each
  char* title = nullptr;
  char* album = nullptr;
  std::uint32_t* yearAndTrack = nullptr;
  std::uint8_t* preference = nullptr;
  char* errorText = nullptr;  // kCodecErrorChars
};

// Sets every output to zero or empty.
void clearTrackInfo(const TrackInfoOutputs& out);
// Fills the outputs from what was read, cutting texts and numbers to their widths.
void writeTrackInfo(const TrackInfoOutputs& out, const TechnicalInfo& info, const TagElements& tags);
// Bounded copy of text into a C buffer of chars characters (NUL included).
void copyText(char* dest, std::size_t chars, std::string_view text);

}  // namespace orvane::codec
