#pragma once
// Comparing what the MPEG reader found with what mutagen found in the same file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "plugins/codecs/mp3/portable/id3v2.h"
#include "plugins/codecs/mp3/portable/mp3_file.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace orvane::codec::mp3 {

// The element name under which the reader reports an ID3 frame as mutagen names it.
inline std::string elementForFrame(const std::string& frame) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"TPE1", "ARTIST"}, {"TP1", "ARTIST"}, {"TIT2", "TITLE"}, {"TT2", "TITLE"}, {"TALB", "ALBUM"},
      {"TAL", "ALBUM"},   {"TYER", "YEAR"},  {"TDRC", "YEAR"},  {"TYE", "YEAR"},  {"TCON", "GENRE"},
      {"TCO", "GENRE"},   {"TRCK", "TRACK"}, {"TRK", "TRACK"},  {"COMM:", "COMMENT"}, {"COM:", "COMMENT"}};
  for (auto [id, name] : kNames) {
    if (frame == id) return name;
  }
  if (frame.rfind("COMM:", 0) == 0) return "COMMENT:" + frame.substr(5);
  return frame;
}

inline std::string normalised(const std::string& element, const std::string& value) {
  if (element == "YEAR") return std::to_string(yearOf(value));
  if (element == "TRACK") return std::to_string(trackNumberOf(value));
  if (element == "GENRE") return genreText(value);
  return value;
}

inline void expectSameTags(const TagElements& ours, const codec::testing::OracleFacts& theirs) {
  for (const auto& [field, value] : theirs) {
    if (field.rfind("id3:", 0) != 0 || value.empty()) continue;
    // mutagen adds the ID3v1 comment under its own description; the reader merges ID3v1 into
    // the elements the ID3v2 tag lacks, so it is the COMMENT element or nothing.
    if (field == "id3:COMM:ID3v1 Comment") continue;
    std::string element = elementForFrame(field.substr(4));
    if (element == "TYER" || element == "TDAT" || element == "TIME") continue;  // merged into YEAR
    // The common elements come once; a repeated one (a second COMM) is reported by name.
    EXPECT_TRUE(ours.has(element)) << "missing " << element;
    if (ours.has(element)) EXPECT_EQ(normalised(element, std::string(ours.value(element))), normalised(element, value)) << element;
  }
}

inline void expectSameStream(const Mp3File& file, const codec::testing::OracleFacts& theirs) {
  if (!theirs.count("sample_rate")) {
    EXPECT_FALSE(file.info.recognised && file.info.lengthMs > 0) << "mutagen finds no stream";
    return;
  }
  ASSERT_TRUE(file.info.recognised);
  EXPECT_EQ(std::to_string(file.info.sampleRate), theirs.at("sample_rate"));
  EXPECT_EQ(std::to_string(file.info.channels), theirs.at("channels"));
  // mutagen subtracts the encoder's delay and padding that the LAME header records; the frame
  // count includes them: up to about 2 frames and 1 ms of rounding per side.
  long theirLength = std::atol(theirs.at("length_ms").c_str());
  long tolerance = std::max(80L, theirLength / 50);
  EXPECT_NEAR(static_cast<long>(file.info.lengthMs), theirLength, tolerance);
  long theirKbps = std::atol(theirs.at("bitrate").c_str()) / 1000;
  EXPECT_NEAR(static_cast<long>(file.info.bitrateKbps), theirKbps, std::max(2L, theirKbps / 10));
}

}  // namespace orvane::codec::mp3
