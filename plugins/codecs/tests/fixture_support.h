#pragma once
// Tools for making codec fixtures at test time with the Debian encoders and taggers: a scratch
// folder, shell commands, a sine WAV, whole-file bytes.

#include <cstdint>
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

std::vector<std::uint8_t> readBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace orvane::codec::testing
