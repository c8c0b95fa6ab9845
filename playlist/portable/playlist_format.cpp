#include "playlist/portable/playlist_format.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "playlist/portable/line_reader.h"

namespace orvane {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Editors that save UTF-8 put its mark before the first line, which would else read as a path.
std::string_view withoutByteOrderMark(std::string_view content) {
  return startsWith(content, "\xEF\xBB\xBF") ? content.substr(3) : content;
}

std::string numberedKey(const char* key, std::uint64_t n) { return key + std::to_string(n) + "="; }

// The full form of an entry cut to the path field.
std::string entryFullPath(std::string_view entry, std::string_view folder) {
  std::string path = fullForm(entry, folder);
  if (path.size() > kEntryPathChars - 1) path.resize(kEntryPathChars - 1);
  return path;
}

void appendEntry(std::vector<PlaylistEntry>& entries, std::string_view entry, std::string_view folder,
                 std::string_view title, std::int64_t seconds) {
  const std::string path = entryFullPath(entry, folder);
  entries.push_back(makePlaylistEntry(path, title.empty() ? titleFromPath(path) : title, secondsToEntryLength(seconds)));
}

void appendLine(std::string& out, std::string_view a, std::string_view b = {}) {
  out.append(a);
  out.append(b);
  out.append("\r\n");
}

// "File<n>=" with n in decimal without leading zeros: the entry number, or 0 when the line is no
// such key.
std::uint64_t fileKeyNumber(std::string_view line, std::size_t& valueStart) {
  if (!startsWith(line, "File")) return 0;
  std::size_t i = 4;
  if (i >= line.size() || line[i] < '1' || line[i] > '9') return 0;
  std::uint64_t n = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    if (n > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return 0;
    n = n * 10 + static_cast<std::uint64_t>(line[i] - '0');
  }
  if (i >= line.size() || line[i] != '=') return 0;
  valueStart = i + 1;
  return n;
}

}  // namespace

std::int64_t leadingDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < kLimit) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

std::uint32_t secondsToEntryLength(std::int64_t seconds) {
  if (seconds <= 0) return 0;
  constexpr std::int64_t kMaxSeconds = std::numeric_limits<std::uint32_t>::max() / 1000;
  return static_cast<std::uint32_t>((seconds > kMaxSeconds ? kMaxSeconds : seconds) * 1000);
}

std::vector<PlaylistEntry> readPlaylist(std::string_view content, std::string_view playlistPath) {
  const std::string_view folder = playlistFolder(playlistPath);
  return formatForLoadAndSave(playlistPath) == PlaylistFormat::kM3u ? readM3u(content, folder)
                                                                    : readPls(content, folder);
}

std::vector<PlaylistEntry> readM3u(std::string_view content, std::string_view folder) {
  std::vector<PlaylistEntry> entries;
  std::string pendingTitle;
  std::int64_t pendingLength = 0;
  LineReader reader(withoutByteOrderMark(content));
  std::string_view line;
  while (reader.next(line)) {
    if (startsWith(line, "#EXTINF:")) {
      pendingLength = leadingDecimal(line.substr(8));
      std::size_t comma = line.find(',');
      if (comma != std::string_view::npos) pendingTitle = line.substr(comma + 1);
    } else if (line.empty() || line.front() == '#') {
      continue;
    } else {
      appendEntry(entries, line, folder, pendingTitle, pendingLength);
      // They belong to this path only.
      pendingTitle.clear();
      pendingLength = 0;
    }
  }
  return entries;
}

std::vector<PlaylistEntry> readPls(std::string_view content, std::string_view folder) {
  std::vector<PlaylistEntry> entries;
  std::uint64_t n = 1;
  std::string pendingPath;
  std::string pendingTitle;
  std::int64_t pendingLength = 0;
  std::string fileKey = numberedKey("File", n);
  std::string lengthKey = numberedKey("Length", n);
  std::string titleKey = numberedKey("Title", n);
  std::string nextKey = std::to_string(n + 1) + "=";

  LineReader reader(withoutByteOrderMark(content));
  std::string_view line;
  bool ended = false;
  while (!ended) {
    ended = !reader.next(line);
    for (;;) {
      if (startsWith(line, fileKey))
        pendingPath = line.substr(fileKey.size());
      else if (startsWith(line, lengthKey))
        pendingLength = leadingDecimal(line.substr(lengthKey.size()));
      else if (startsWith(line, titleKey))
        pendingTitle = line.substr(titleKey.size());

      if (!ended && line.find(nextKey) == std::string_view::npos) break;

      if (!pendingPath.empty()) appendEntry(entries, pendingPath, folder, pendingTitle, pendingLength);
      pendingPath.clear();
      pendingTitle.clear();
      pendingLength = 0;
      ++n;
      fileKey = numberedKey("File", n);
      lengthKey = numberedKey("Length", n);
      titleKey = numberedKey("Title", n);
      nextKey = std::to_string(n + 1) + "=";
      if (ended) break;
    }
  }
  return entries;
}

namespace {

void appendNumber(std::string& out, std::uint64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// A line is at most a key, a number, a 519-character title and the line end.
constexpr std::size_t kLongestLine = 600;

// The writers over any list of entries: entryAt(i) for i below count.
template <typename EntryAt>
std::string writeM3uOf(std::size_t count, EntryAt entryAt, std::string_view folder) {
  std::string out;
  out.reserve(16 + count * kLongestLine / 2);
  appendLine(out, "#EXTM3U");
  for (std::size_t i = 0; i < count; ++i) {
    const PlaylistEntry& entry = entryAt(i);
    out.append("#EXTINF:");
    appendNumber(out, entry.lengthMs / 1000);
    out.push_back(',');
    appendLine(out, entry.titleText());
    appendLine(out, storedForm(entry.pathText(), folder));
  }
  return out;
}

template <typename EntryAt>
std::string writePlsOf(std::size_t count, EntryAt entryAt, std::string_view folder) {
  std::string out;
  out.reserve(64 + count * kLongestLine / 2);
  appendLine(out, "[playlist]");
  for (std::size_t i = 0; i < count; ++i) {
    const PlaylistEntry& entry = entryAt(i);
    out.append("File");
    appendNumber(out, i + 1);
    out.push_back('=');
    appendLine(out, storedForm(entry.pathText(), folder));
    out.append("Title");
    appendNumber(out, i + 1);
    out.push_back('=');
    appendLine(out, entry.titleText());
    out.append("Length");
    appendNumber(out, i + 1);
    out.push_back('=');
    appendNumber(out, entry.lengthMs / 1000);
    appendLine(out, "");
  }
  out.append("NumberOfEntries=");
  appendNumber(out, count);
  appendLine(out, "");
  appendLine(out, "Version=2");
  return out;
}

template <typename EntryAt>
std::string writePlaylistOf(std::size_t count, EntryAt entryAt, std::string_view playlistPath) {
  const std::string_view folder = playlistFolder(playlistPath);
  return formatForLoadAndSave(playlistPath) == PlaylistFormat::kM3u ? writeM3uOf(count, entryAt, folder)
                                                                    : writePlsOf(count, entryAt, folder);
}

}  // namespace

std::string writePlaylist(const std::vector<PlaylistEntry>& entries, std::string_view playlistPath) {
  return writePlaylistOf(entries.size(), [&](std::size_t i) -> const PlaylistEntry& { return entries[i]; }, playlistPath);
}

std::string writeModelPlaylist(const PlaylistModel& playlist, std::string_view playlistPath) {
  return writePlaylistOf(playlist.size(), [&](std::size_t i) -> const PlaylistEntry& { return playlist.at(i); },
                         playlistPath);
}

std::string writeM3u(const std::vector<PlaylistEntry>& entries, std::string_view folder) {
  return writeM3uOf(entries.size(), [&](std::size_t i) -> const PlaylistEntry& { return entries[i]; }, folder);
}

std::string writePls(const std::vector<PlaylistEntry>& entries, std::string_view folder) {
  return writePlsOf(entries.size(), [&](std::size_t i) -> const PlaylistEntry& { return entries[i]; }, folder);
}

std::string playlistEntryPath(std::string_view content, std::string_view playlistPath, std::uint64_t n) {
  if (n == 0) return {};
  std::vector<std::string> paths = playlistEntryPathsFrom(content, playlistPath, n, 1);
  return paths.empty() ? std::string() : std::move(paths.front());
}

std::vector<std::string> playlistEntryPathsFrom(std::string_view content, std::string_view playlistPath,
                                                std::uint64_t first, std::size_t maxCount) {
  std::vector<std::string> paths;
  if (first == 0 || maxCount == 0) return paths;
  const std::string_view folder = playlistFolder(playlistPath);
  LineReader reader(withoutByteOrderMark(content));
  std::string_view line;

  if (formatForEntryLookup(playlistPath) == PlaylistFormat::kM3u) {
    std::uint64_t index = 0;
    while (reader.next(line) && paths.size() < maxCount) {
      if (line.empty() || line.front() == '#') continue;
      if (++index >= first) paths.push_back(entryFullPath(line, folder));
    }
    return paths;
  }

  // The first "File<n>=" line of each number counts; an empty value is no entry, as in a load.
  std::unordered_map<std::uint64_t, std::string_view> values;
  while (reader.next(line)) {
    std::size_t valueStart = 0;
    std::uint64_t n = fileKeyNumber(line, valueStart);
    if (n >= first && n - first < maxCount) values.try_emplace(n, line.substr(valueStart));
  }
  for (std::uint64_t n = first; paths.size() < maxCount; ++n) {
    auto found = values.find(n);
    if (found == values.end() || found->second.empty()) break;
    paths.push_back(entryFullPath(found->second, folder));
  }
  return paths;
}

}  // namespace orvane
