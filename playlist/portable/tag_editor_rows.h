#pragma once
// The rows of the Playlist program's tag editor: the elements of one or more music files merged
// into one row per element name, the details of the files, and what OK writes back.
//
//   TagEditorRows rows;
//   fillTagEditorRows(rows, files, 2026);     // "ID Tag", the elements, "File Details", ...
//   rows.setValue(i, "New title");            // the user's edit
//   for (const TagWrite& w : rows.writes())   // deleted elements empty, changed rows new
//     ... SetIDTagElement(path, w.name, w.value) for every file ...

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

inline constexpr const char* kDifferentValue = "[Different]";

enum class TagEditorRowKind { kText, kChoice, kHeader, kSeparator, kInfo };

struct TagEditorRow {
  TagEditorRowKind kind = TagEditorRowKind::kText;
  std::string shownName;
  std::string elementName;  // as the plug-in spells it; empty for rows the user created
  std::string value;
  std::string openingValue;
  std::vector<std::string> choices;  // of a choice row
  bool removed = false;              // deleted by the user

  bool isElement() const { return kind == TagEditorRowKind::kText || kind == TagEditorRowKind::kChoice; }
};

// One element of a file as "GetIDTagElement" reports it.
struct TagElementValue {
  std::string name;
  std::string value;
};

// What OK hands to "SetIDTagElement" for every file.
struct TagWrite {
  std::string name;
  std::string value;
  bool operator==(const TagWrite&) const = default;
};

class TagEditorRows {
 public:
  int addHeader(std::string name);
  int addSeparator();
  int addInfo(std::string name, std::string value = {});
  // "Artist", "Title", "Album", "Track", "Year" (currentYear down to 1975), "Genre" (the genre
  // table's names), "Comment".
  void addStandardRows(int currentYear);
  // Merges one file's elements into the rows (a new row, a value taken, or "[Different]"); then
  // every row's opening value is its current value.
  void mergeFile(const std::vector<TagElementValue>& elements);
  // A text row "New Element %d" made by the user.
  int addCreatedRow(int number);

  void setValue(std::size_t index, std::string value) { rows_[index].value = std::move(value); }
  void markRemoved(std::size_t index) { rows_[index].removed = true; }

  // Any element row's value differs from its opening value, or an element read at opening lost
  // its row.
  bool changed() const;
  // An empty value for each deleted element, then the new value of each changed row.
  std::vector<TagWrite> writes() const;

  std::size_t size() const { return rows_.size(); }
  const TagEditorRow& operator[](std::size_t index) const { return rows_[index]; }

 private:
  int add(TagEditorRow row);
  bool nameHasRow(std::string_view elementName) const;

  std::vector<TagEditorRow> rows_;
  std::vector<std::string> openingNames_;  // every element name read from the files
};

// What the dialog learns about one file through its codec library.
struct TagEditorFile {
  std::string path;
  bool hasCodec = false;       // a codec library lists its extension
  bool cannotHoldTags = false; // the library answers "NO" to the tags query
  bool readsTags = false;      // the library has "GetIDTagElement"
  // Reads the elements; called only while tags are still being read.
  std::function<std::vector<TagElementValue>()> readElements;
  bool hasTrackInfo = false;   // "GetTrackInfo" recognised the file
  std::uint32_t lengthMs = 0;
  std::uint64_t fileSize = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t channels = 0;
  std::string typeText;        // the format's description
  std::string stringInfo;      // "GetStringInfo", CR LF separated lines
};

// The rows for the files, in the dialog's order: "ID Tag" and the elements, then the details.
void fillTagEditorRows(TagEditorRows& rows, const std::vector<TagEditorFile>& files, int currentYear);

// The caption: "Editing Tag for 'name'" for one file, "Editing Tag of Multiple Files" for several.
std::string tagEditorCaption(const std::vector<std::string>& paths);

// "%d KB" sizes: bytes / 1024 + 1, and 0 for an empty file.
std::uint64_t sizeInKb(std::uint64_t bytes);
// The size of the track as 16-bit samples, in KB; 0 when its format or length is unknown.
std::uint64_t uncompressedKb(std::uint32_t sampleRate, std::uint32_t channels, std::uint32_t lengthMs);
// "%s to 1   (%d %%)" of the compressed and uncompressed sizes in KB; "" when either is 0.
std::string compressionRatioText(std::uint64_t compressedKb, std::uint64_t uncompressedKb);
// "Name: value" lines as name and value (blanks and tabs after the colon skipped); a line without
// a colon is a name alone. Empty lines give nothing.
std::vector<std::pair<std::string, std::string>> stringInfoRows(std::string_view text);

}  // namespace orvane
