#pragma once
// Test support shared by the codec plug-ins' native tests: fixtures made by independent tools
// (make_fixtures.sh) and what an independent reader (mutagen, mutagen_dump.py) sees in them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/codecs/tests/fixture_support.h"

namespace orvane::codec::testing {

// Makes the fixtures of the families once per test binary and returns their folder ("" when
// the tools are missing; tests then skip).
std::string fixtureFolder(const std::vector<std::string>& families);

// field -> value for one file ("length_ms", "bitrate", "sample_rate", "channels",
// "id3_version", "id3:<frame id>" ...); texts converted to Windows-1252.
using OracleFacts = std::map<std::string, std::string>;
std::map<std::string, OracleFacts> oracleFacts(const std::vector<std::string>& paths);
OracleFacts oracleFacts(const std::string& path);

// What mutagen reads from one file with the names and values as it keeps them: stream facts
// ("length" in seconds, "bitrate", "sample_rate" ...) and every tag value, repeated names kept,
// names upper-cased, values UTF-8.
struct MutagenView {
  bool recognised = false;
  std::map<std::string, std::string> info;
  std::multimap<std::string, std::string> tags;
  std::vector<std::string> values(const std::string& name) const;
};
MutagenView mutagenRead(const std::string& path);

// Every regular file in folder whose name ends with one of the suffixes (any case), sorted.
std::vector<std::string> filesIn(const std::string& folder, const std::vector<std::string>& suffixes);

// The outside sample corpus (audio/ under the ORVANE_OUTSIDE_DATA cache variable), or "" when absent.
std::string conformanceFolder();

void copyFile(const std::string& from, const std::string& to);

}  // namespace orvane::codec::testing
