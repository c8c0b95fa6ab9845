#include "plugins/codecs/tests/codec_oracle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <set>
#include <algorithm>
#include <unistd.h>

#include "foundation/portable/text.h"
#include "plugins/codecs/common/portable/text_convert.h"

namespace orvane::codec::testing {

namespace fs = std::filesystem;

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

const char* const kMutagenScript = ORVANE_SOURCE_ROOT "/plugins/codecs/tests/mutagen_dump.py";

}  // namespace

std::string fixtureFolder(const std::vector<std::string>& families) {
  // The folders live as long as the test binary and go with it.
  static struct Made : std::map<std::string, std::string> {
    ~Made() {
      std::error_code ec;
      for (const auto& entry : *this) {
        if (!entry.second.empty()) fs::remove_all(entry.second, ec);
      }
    }
  } made;
  std::string key;
  for (const auto& f : families) key += f + " ";
  if (auto it = made.find(key); it != made.end()) return it->second;
  fs::path folder = fs::temp_directory_path() /
                    ("orvane_codec_fixtures_" + std::to_string(getpid()) + "_" + std::to_string(made.size()));
  fs::create_directories(folder);
  std::string command = std::string("sh ") + shellQuoted(ORVANE_SOURCE_ROOT "/plugins/codecs/tests/make_fixtures.sh") + " " +
                        shellQuoted(folder.string());
  for (const auto& f : families) command += " " + shellQuoted(f);
  command += " >/dev/null 2>&1";
  std::string result = std::system(command.c_str()) == 0 ? folder.string() : std::string();
  made[key] = result;
  return result;
}

std::map<std::string, OracleFacts> oracleFacts(const std::vector<std::string>& paths) {
  std::string command = "/usr/bin/python3 " + shellQuoted(kMutagenScript) + " --tsv";
  for (const auto& p : paths) command += " " + shellQuoted(p);
  std::string text = output(command + " 2>/dev/null");
  std::map<std::string, OracleFacts> facts;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    std::size_t tab1 = line.find('\t');
    std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    std::string value = line.substr(tab2 + 1);
    facts[line.substr(0, tab1)][line.substr(tab1 + 1, tab2 - tab1 - 1)] =
        utf8ToAnsi({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
  }
  return facts;
}

OracleFacts oracleFacts(const std::string& path) { return oracleFacts(std::vector<std::string>{path})[path]; }

std::vector<std::string> MutagenView::values(const std::string& name) const {
  std::vector<std::string> result;
  auto [from, to] = tags.equal_range(name);
  for (auto it = from; it != to; ++it) result.push_back(it->second);
  return result;
}

MutagenView mutagenRead(const std::string& path) {
  MutagenView view;
  std::istringstream lines(output("/usr/bin/python3 " + shellQuoted(kMutagenScript) + " --view " + shellQuoted(path) +
                                  " 2>/dev/null"));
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

std::vector<std::string> filesIn(const std::string& folder, const std::vector<std::string>& suffixes) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    for (const auto& suffix : suffixes) {
      if (name.size() >= suffix.size() && equalsNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix)) {
        files.push_back(entry.path().string());
        break;
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string conformanceFolder() {
  fs::path folder = fs::path(ORVANE_OUTSIDE_DATA) / "audio";
  std::error_code ec;
  return fs::is_directory(folder, ec) ? fs::canonical(folder, ec).string() : std::string();
}

void copyFile(const std::string& from, const std::string& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace orvane::codec::testing
