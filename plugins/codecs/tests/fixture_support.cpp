#include "plugins/codecs/wav/tests/fixture_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace orvane::codec::testing {

namespace {
std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char c = text[++i];
      out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

TempDir::TempDir() {
  char pattern[] = "/tmp/orvane-codec-XXXXXX";
  char* made = mkdtemp(pattern);
  path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
  std::error_code ec;
  if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

std::string output(const std::string& command) {
  std::string text;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

bool haveTool(const std::string& name) { return run("command -v " + shellQuoted(name)); }

bool makeSineWav(const std::string& path, const std::string& soxFormat, double seconds) {
  return run("sox -n " + soxFormat + " " + shellQuoted(path) + " synth " + std::to_string(seconds) +
             " sine 440 vol 0.5");
}

std::vector<std::string> MutagenView::values(const std::string& name) const {
  std::vector<std::string> result;
  auto [from, to] = tags.equal_range(name);
  for (auto it = from; it != to; ++it) result.push_back(it->second);
  return result;
}

MutagenView mutagenRead(const std::string& path) {
  MutagenView view;
  std::istringstream lines(output("/usr/bin/python3 " + shellQuoted(std::string(ORVANE_CODEC_SCRIPTS_DIR) + "/mutagen_read.py") +
                                  " " + shellQuoted(path) + " 2>/dev/null"));
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t a = line.find('\t');
    std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    view.recognised = true;
    std::string kind = line.substr(0, a), name = line.substr(a + 1, b - a - 1), value = unescape(line.substr(b + 1));
    if (kind == "info") view.info[name] = value;
    if (kind == "tag") view.tags.emplace(name, value);
  }
  return view;
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string oracleDir() {
  std::error_code ec;
  std::string dir = ORVANE_ORACLE_DIR;
  return std::filesystem::is_directory(dir, ec) ? dir : std::string();
}

}  // namespace orvane::codec::testing
