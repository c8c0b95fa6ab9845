#pragma once
// Test fixtures made at test time with the Debian encoders, and python3-mutagen as a reader
// nobody here wrote. Also the sample files of the shared oracle folder, when it is present.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::codec::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Runs a shell command (output discarded); true when it exited with 0.
bool run(const std::string& command);
// The command's standard output.
std::string output(const std::string& command);
// Quotes an argument for the shell.
std::string shellQuoted(const std::string& text);
bool haveTool(const std::string& name);

// A WAV of sine samples made by sox ("-b 16 -c 2 -r 44100" style arguments), seconds long.
bool makeSineWav(const std::string& path, const std::string& soxFormat, double seconds);

struct MutagenView {
  bool recognised = false;
  std::map<std::string, std::string> info;                // length, bitrate, sample_rate, ...
  std::multimap<std::string, std::string> tags;           // upper-cased names
  std::vector<std::string> values(const std::string& name) const;
};
MutagenView mutagenRead(const std::string& path);

std::vector<std::uint8_t> readBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The shared sample folder, or "" when it is not there.
std::string oracleDir();

}  // namespace orvane::codec::testing
