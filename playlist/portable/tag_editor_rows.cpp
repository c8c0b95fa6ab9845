#include "playlist/portable/tag_editor_rows.h"

#include <cstdio>

#include "foundation/portable/genre_names.h"
#include "foundation/portable/text.h"
#include "playlist/portable/playlist_paths.h"

namespace orvane {
namespace {

constexpr int kFirstYear = 1975;

// The number a text starts with, as the suite reads numbers: blanks, a sign, digits.
bool readsAsZero(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && text[i] == '0') ++i;
  return i >= text.size() || text[i] < '1' || text[i] > '9';
}

// "Tpub" of "TPUB".
std::string capitalised(std::string_view name) {
  std::string shown(name);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = i == 0 ? upperAscii(shown[i]) : lowerAscii(shown[i]);
  return shown;
}

std::string lengthText(std::uint64_t ms) {
  char text[48];
  std::snprintf(text, sizeof text, "%llu:%02u", static_cast<unsigned long long>(ms / 60000),
                static_cast<unsigned>(ms % 60000 / 1000));
  return text;
}

std::string kbText(std::uint64_t kb) { return std::to_string(kb) + " KB"; }

// The folder of a path without its last "\" ("C:\" keeps it, as a bare drive needs it).
std::string locationOf(std::string_view path) {
  std::string_view folder = playlistFolder(path);
  if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.remove_suffix(1);
  return std::string(folder);
}

void addSizes(TagEditorRows& rows, std::uint64_t bytes, std::uint64_t rawKb) {
  const std::uint64_t kb = sizeInKb(bytes);
  rows.addInfo("Size", kbText(kb));
  const std::string ratio = compressionRatioText(kb, rawKb);
  if (ratio.empty()) return;
  rows.addInfo("Uncompressed", kbText(rawKb));
  rows.addInfo("Comp. Ratio", ratio);
}

void addOneFileDetails(TagEditorRows& rows, const TagEditorFile& file) {
  rows.addInfo("File", std::string(titleFromPath(file.path)));
  rows.addInfo("Location", locationOf(file.path));
  rows.addInfo("Type", file.typeText);
  rows.addInfo("Extension", std::string(extensionOf(file.path)));
  rows.addInfo("Length (m:ss)", lengthText(file.lengthMs));
  addSizes(rows, file.fileSize, uncompressedKb(file.sampleRate, file.channels, file.lengthMs));
  rows.addSeparator();
  for (const auto& [name, value] : stringInfoRows(file.stringInfo)) rows.addInfo(name, value);
}

void addSeveralFilesDetails(TagEditorRows& rows, const std::vector<TagEditorFile>& files) {
  rows.addInfo(std::to_string(files.size()) + " File(s) Selected");
  std::uint64_t lengthMs = 0, bytes = 0, rawKb = 0;
  bool everyRaw = true, any = false;
  for (const TagEditorFile& file : files) {
    if (!file.hasCodec) continue;  // no library: no details
    any = true;
    lengthMs += file.lengthMs;
    bytes += file.fileSize;
    const std::uint64_t raw = uncompressedKb(file.sampleRate, file.channels, file.lengthMs);
    everyRaw = everyRaw && raw > 0;
    rawKb += raw;
  }
  if (!any) return;
  rows.addInfo("Length (m:ss)", lengthText(lengthMs));
  // A sum with some files' uncompressed sizes missing would give a false ratio.
  addSizes(rows, bytes, everyRaw ? rawKb : 0);
}

}  // namespace

int TagEditorRows::add(TagEditorRow row) {
  rows_.push_back(std::move(row));
  return static_cast<int>(rows_.size()) - 1;
}

int TagEditorRows::addHeader(std::string name) {
  return add({.kind = TagEditorRowKind::kHeader, .shownName = std::move(name)});
}

int TagEditorRows::addSeparator() { return add({.kind = TagEditorRowKind::kSeparator}); }

int TagEditorRows::addInfo(std::string name, std::string value) {
  return add({.kind = TagEditorRowKind::kInfo, .shownName = std::move(name), .value = std::move(value)});
}

void TagEditorRows::addStandardRows(int currentYear) {
  for (const char* name : {"Artist", "Title", "Album", "Track"})
    add({.kind = TagEditorRowKind::kText, .shownName = name, .elementName = upperCased(name)});
  TagEditorRow year{.kind = TagEditorRowKind::kChoice, .shownName = "Year", .elementName = "YEAR"};
  for (int y = currentYear; y >= kFirstYear; --y) year.choices.push_back(std::to_string(y));
  add(std::move(year));
  TagEditorRow genre{.kind = TagEditorRowKind::kChoice, .shownName = "Genre", .elementName = "GENRE"};
  for (std::size_t i = 0; i < kGenreNameCount; ++i) {
    // The table ends with "Undefined" twice; one choice is enough.
    if (i + 1 < kGenreNameCount || genre.choices.back() != kGenreNames[i]) genre.choices.emplace_back(kGenreNames[i]);
  }
  add(std::move(genre));
  add({.kind = TagEditorRowKind::kText, .shownName = "Comment", .elementName = "COMMENT"});
}

void TagEditorRows::mergeFile(const std::vector<TagElementValue>& elements) {
  for (const TagElementValue& element : elements) {
    if (element.name.empty()) break;
    if (equalsNoCase(element.name, "TRACK") && readsAsZero(element.value)) continue;
    bool known = false;
    for (const std::string& name : openingNames_) known = known || equalsNoCase(name, element.name);
    if (!known) openingNames_.push_back(element.name);

    TagEditorRow* match = nullptr;
    for (TagEditorRow& row : rows_) {
      if (row.isElement() && !row.elementName.empty() && equalsNoCase(row.elementName, element.name)) {
        match = &row;
        break;
      }
    }
    if (match == nullptr) {
      add({.kind = TagEditorRowKind::kText, .shownName = capitalised(element.name), .elementName = element.name,
           .value = element.value});
    } else if (match->value.empty()) {
      match->value = element.value;
    } else if (match->value != element.value) {
      match->value = kDifferentValue;
    }
  }
  for (TagEditorRow& row : rows_) row.openingValue = row.value;
}

int TagEditorRows::addCreatedRow(int number) {
  return add({.kind = TagEditorRowKind::kText, .shownName = "New Element " + std::to_string(number)});
}

bool TagEditorRows::nameHasRow(std::string_view elementName) const {
  for (const TagEditorRow& row : rows_)
    if (row.isElement() && !row.removed && equalsNoCase(row.elementName, elementName)) return true;
  return false;
}

bool TagEditorRows::changed() const {
  for (const TagEditorRow& row : rows_)
    if (row.isElement() && !row.removed && row.value != row.openingValue) return true;
  for (const std::string& name : openingNames_)
    if (!nameHasRow(name)) return true;
  return false;
}

std::vector<TagWrite> TagEditorRows::writes() const {
  std::vector<TagWrite> out;
  for (const std::string& name : openingNames_)
    if (!nameHasRow(name)) out.push_back({name, ""});
  for (const TagEditorRow& row : rows_) {
    if (!row.isElement() || row.removed || row.value == row.openingValue) continue;
    out.push_back({row.elementName.empty() ? row.shownName : row.elementName, row.value});
  }
  return out;
}

void fillTagEditorRows(TagEditorRows& rows, const std::vector<TagEditorFile>& files, int currentYear) {
  rows.addHeader("ID Tag");
  bool standardRows = false;
  for (const TagEditorFile& file : files) {
    if (!file.hasCodec) continue;
    if (file.cannotHoldTags) {
      rows.addInfo("'" + std::string(extensionOf(file.path)) + "' files cannot contain ID tags");
      break;  // no further file is read for tags
    }
    if (!file.readsTags) continue;
    if (!standardRows) rows.addStandardRows(currentYear), standardRows = true;
    rows.mergeFile(file.readElements ? file.readElements() : std::vector<TagElementValue>{});
  }
  rows.addSeparator();
  rows.addHeader("File Details");
  if (files.size() == 1) {
    if (files.front().hasCodec) addOneFileDetails(rows, files.front());
  } else if (files.size() > 1) {
    addSeveralFilesDetails(rows, files);
  }
}

std::string tagEditorCaption(const std::vector<std::string>& paths) {
  if (paths.size() == 1) return "Editing Tag for '" + std::string(titleFromPath(paths.front())) + "'";
  return "Editing Tag of Multiple Files";
}

std::uint64_t sizeInKb(std::uint64_t bytes) { return bytes == 0 ? 0 : bytes / 1024 + 1; }

std::uint64_t uncompressedKb(std::uint32_t sampleRate, std::uint32_t channels, std::uint32_t lengthMs) {
  return std::uint64_t{sampleRate} * channels * lengthMs * 2 / 1000 / 1024;
}

std::string compressionRatioText(std::uint64_t c, std::uint64_t u) {
  // A size of 0 has no ratio (and would divide by zero).
  if (c == 0 || u == 0) return {};
  if ((u > c ? u - c : c - u) < 1024) u = c;
  std::string ratio = "1";
  if (u != c) {
    const std::uint64_t r = u * 10 / c;
    ratio = r < 31 ? std::to_string(r / 10) + "." + std::to_string(r % 10) : std::to_string(r / 10);
  }
  return ratio + " to 1   (" + std::to_string(c * 100 / u) + " %)";
}

std::vector<std::pair<std::string, std::string>> stringInfoRows(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(i, end - i);
    i = end;
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      rows.emplace_back(std::string(line), std::string());
      continue;
    }
    std::string_view name = line.substr(0, colon), value = line.substr(colon + 1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    rows.emplace_back(std::string(name), std::string(value));
  }
  return rows;
}

}  // namespace orvane
