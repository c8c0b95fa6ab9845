#pragma once
// The readers the benchmark measures, one per extension. A codec adds its reader in
// bench_readers.cpp and its fixture family to kBenchFamilies.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::codec::bench {

// Reads a file's technical data and tags as the plug-in does; returns a checksum of what it
// found so that the work cannot be optimised away.
using BenchReader = std::size_t (*)(const std::string& path);

struct BenchFormat {
  const char* extension;  // ".mp3"
  BenchReader read;
};

const std::vector<BenchFormat>& benchFormats();
// Fixture families of make_fixtures.sh that make files for the formats above.
const std::vector<std::string>& benchFamilies();

}  // namespace orvane::codec::bench
