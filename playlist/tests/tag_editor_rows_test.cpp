#include "playlist/portable/tag_editor_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using Elements = std::vector<TagElementValue>;

TagEditorFile taggedFile(std::string path, Elements elements) {
  TagEditorFile file;
  file.path = std::move(path);
  file.hasCodec = true;
  file.readsTags = true;
  file.readElements = [elements] { return elements; };
  return file;
}

int rowNamed(const TagEditorRows& rows, const std::string& shown) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].shownName == shown) return static_cast<int>(i);
  return -1;
}

std::string valueOf(const TagEditorRows& rows, const std::string& shown) {
  const int i = rowNamed(rows, shown);
  return i < 0 ? "<no row>" : rows[static_cast<std::size_t>(i)].value;
}

TagEditorRows pair() {
  TagEditorRows rows;
  fillTagEditorRows(rows,
                    {taggedFile("C:\\M\\a.mp3", {{"ARTIST", "Tallow Bay"}, {"TITLE", "Lanterns"}, {"TRACK", "0"}}),
                     taggedFile("C:\\M\\b.mp3", {{"ARTIST", "Tallow Bay"}, {"TITLE", "Cove"}, {"TPUB", "Label"}})},
                    2026);
  return rows;
}

TEST(TagEditorRows, TwoFilesShowTheSharedArtistAndDifferentTitlesAndOkWithoutEditsWritesNothing) {
  const TagEditorRows rows = pair();
  EXPECT_EQ(rows[0].shownName, "ID Tag");
  EXPECT_EQ(rows[0].kind, TagEditorRowKind::kHeader);
  EXPECT_EQ(valueOf(rows, "Artist"), "Tallow Bay");
  EXPECT_EQ(valueOf(rows, "Title"), "[Different]");
  EXPECT_EQ(valueOf(rows, "Track"), "") << "a TRACK of 0 is skipped";
  EXPECT_EQ(valueOf(rows, "Tpub"), "Label") << "an element only the second file has: first letter upper case";
  EXPECT_EQ(rows[static_cast<std::size_t>(rowNamed(rows, "Tpub"))].elementName, "TPUB");
  EXPECT_FALSE(rows.changed());
  EXPECT_TRUE(rows.writes().empty());
}

TEST(TagEditorRows, AChangedRowIsWrittenAndARowStillDifferentIsNot) {
  TagEditorRows rows = pair();
  rows.setValue(static_cast<std::size_t>(rowNamed(rows, "Title")), "Harbour");
  EXPECT_TRUE(rows.changed());
  EXPECT_EQ(rows.writes(), (std::vector<TagWrite>{{"TITLE", "Harbour"}}));
  // Typed back to what it showed: no longer a change.
  rows.setValue(static_cast<std::size_t>(rowNamed(rows, "Title")), "[Different]");
  EXPECT_FALSE(rows.changed());
}

TEST(TagEditorRows, DeletedElementsAreWrittenEmptyFirstAndCreatedRowsUnderTheirShownName) {
  TagEditorRows rows;
  fillTagEditorRows(rows, {taggedFile("C:\\a.mp3", {{"ARTIST", "A"}, {"COMMENT", "first comment"}})}, 2026);
  rows.markRemoved(static_cast<std::size_t>(rowNamed(rows, "Comment")));
  EXPECT_TRUE(rows.changed()) << "deleting is a change";
  const int created = rows.addCreatedRow(3);
  EXPECT_EQ(rows[static_cast<std::size_t>(created)].shownName, "New Element 3");
  EXPECT_EQ(rows.writes(), (std::vector<TagWrite>{{"COMMENT", ""}})) << "an empty created row is no change";
  rows.setValue(static_cast<std::size_t>(created), "x");
  EXPECT_EQ(rows.writes(), (std::vector<TagWrite>{{"COMMENT", ""}, {"New Element 3", "x"}}));

  // A standard row no file held: deleting it writes nothing.
  TagEditorRows bare;
  fillTagEditorRows(bare, {taggedFile("C:\\a.mp3", {{"ARTIST", "A"}})}, 2026);
  bare.markRemoved(static_cast<std::size_t>(rowNamed(bare, "Album")));
  EXPECT_FALSE(bare.changed());
}

TEST(TagEditorRows, MergingFollowsEachFileInTurn) {
  struct Case {
    const char* what;
    Elements first, second;
    const char* shown;
    const char* expected;
  } cases[] = {
      {"names match without regard to case", {{"artist", "A"}}, {{"ARTIST", "A"}}, "Artist", "A"},
      {"an empty row takes the later file's value", {{"TITLE", "T"}}, {{"ARTIST", "B"}}, "Artist", "B"},
      {"values compare exactly", {{"ALBUM", "x"}}, {{"ALBUM", "X"}}, "Album", "[Different]"},
      {"a TRACK reading as 0 is skipped", {{"TRACK", "00/12"}}, {{"TRACK", " 0"}}, "Track", ""},
      {"a TRACK of 7 is kept", {{"TRACK", "0"}}, {{"TRACK", "7"}}, "Track", "7"},
      {"an unknown element gets its own row", {{"LABEL", "L"}}, {}, "Label", "L"},
  };
  for (const Case& c : cases) {
    TagEditorRows rows;
    fillTagEditorRows(rows, {taggedFile("C:\\a.mp3", c.first), taggedFile("C:\\b.mp3", c.second)}, 2026);
    EXPECT_EQ(valueOf(rows, c.shown), c.expected) << c.what;
    EXPECT_FALSE(rows.changed()) << c.what;
  }
}

TEST(TagEditorRows, StandardRowsComeBeforeTheFirstTaggedFileOnly) {
  TagEditorRows rows;
  TagEditorFile noCodec;
  noCodec.path = "C:\\a.xyz";
  fillTagEditorRows(rows, {noCodec}, 2026);
  EXPECT_EQ(rowNamed(rows, "Artist"), -1) << "a file no library lists gives no tag rows";
  EXPECT_EQ(rows[rows.size() - 1].shownName, "File Details") << "and no details";

  TagEditorRows standard;
  fillTagEditorRows(standard, {taggedFile("C:\\a.mp3", {})}, 2026);
  std::vector<std::string> names;
  for (std::size_t i = 1; i < 8; ++i) names.push_back(standard[i].shownName);
  EXPECT_EQ(names, (std::vector<std::string>{"Artist", "Title", "Album", "Track", "Year", "Genre", "Comment"}));
  const TagEditorRow& year = standard[5];
  EXPECT_EQ(year.kind, TagEditorRowKind::kChoice);
  EXPECT_EQ(year.choices.front(), "2026");
  EXPECT_EQ(year.choices.back(), "1975");
  const TagEditorRow& genre = standard[6];
  EXPECT_EQ(genre.choices.front(), "Blues");
  EXPECT_EQ(genre.choices.back(), "Undefined");
  EXPECT_NE(genre.choices[genre.choices.size() - 2], "Undefined") << "offered once";
}

TEST(TagEditorRows, ALibraryWhoseFilesCannotHoldTagsStopsTheTagReading) {
  TagEditorFile wav = taggedFile("C:\\a.wav", {{"ARTIST", "never read"}});
  wav.cannotHoldTags = true;
  bool secondRead = false;
  TagEditorFile mp3 = taggedFile("C:\\b.mp3", {{"ARTIST", "B"}});
  mp3.readElements = [&] {
    secondRead = true;
    return Elements{};
  };
  TagEditorRows rows;
  fillTagEditorRows(rows, {wav, mp3}, 2026);
  EXPECT_EQ(rows[1].shownName, "'.wav' files cannot contain ID tags");
  EXPECT_EQ(rowNamed(rows, "Artist"), -1);
  EXPECT_FALSE(secondRead);
}

TEST(TagEditorRows, OneFilesDetailsWithItsStringInformation) {
  TagEditorFile file = taggedFile("C:\\Music\\Tallow Bay - Lanterns.mp3", {});
  file.hasTrackInfo = true;
  file.lengthMs = 180000;
  file.fileSize = 2880000;
  file.sampleRate = 44100;
  file.channels = 2;
  file.typeText = "MPEG Layer 3";
  file.stringInfo = "Format: MPEG 1 Layer III\r\nChannel Mode:\t\tJoint Stereo\r\nno colon here\r\n";
  TagEditorRows rows;
  fillTagEditorRows(rows, {file}, 2026);
  EXPECT_EQ(valueOf(rows, "File"), "Tallow Bay - Lanterns");
  EXPECT_EQ(valueOf(rows, "Location"), "C:\\Music");
  EXPECT_EQ(valueOf(rows, "Type"), "MPEG Layer 3");
  EXPECT_EQ(valueOf(rows, "Extension"), ".mp3");
  EXPECT_EQ(valueOf(rows, "Length (m:ss)"), "3:00");
  EXPECT_EQ(valueOf(rows, "Size"), "2813 KB");
  EXPECT_EQ(valueOf(rows, "Uncompressed"), "31007 KB");
  EXPECT_EQ(valueOf(rows, "Comp. Ratio"), "11 to 1   (9 %)");
  EXPECT_EQ(valueOf(rows, "Format"), "MPEG 1 Layer III") << "the blank after the colon is skipped";
  EXPECT_EQ(valueOf(rows, "Channel Mode"), "Joint Stereo");
  EXPECT_EQ(valueOf(rows, "no colon here"), "");
}

TEST(TagEditorRows, SeveralFilesShowTheirCountAndSums) {
  TagEditorFile a = taggedFile("C:\\a.mp3", {}), b = taggedFile("C:\\b.mp3", {});
  a.lengthMs = 61000, a.fileSize = 1024, a.sampleRate = 0;
  b.lengthMs = 60000, b.fileSize = 2048, b.sampleRate = 44100, b.channels = 2;
  TagEditorFile none;
  none.path = "C:\\c.xyz";
  none.fileSize = 99999999;
  TagEditorRows rows;
  fillTagEditorRows(rows, {a, b, none}, 2026);
  EXPECT_NE(rowNamed(rows, "3 File(s) Selected"), -1);
  EXPECT_EQ(valueOf(rows, "Length (m:ss)"), "2:01");
  EXPECT_EQ(valueOf(rows, "Size"), "4 KB") << "summed bytes / 1024 + 1, without the file no library reads";
  EXPECT_EQ(rowNamed(rows, "Comp. Ratio"), -1) << "one file's uncompressed size is unknown";
  EXPECT_EQ(rowNamed(rows, "File"), -1);
}

TEST(TagEditorRows, SizesAndCompressionRatios) {
  EXPECT_EQ(sizeInKb(0), 0u);
  EXPECT_EQ(sizeInKb(1), 1u);
  EXPECT_EQ(sizeInKb(1024), 2u);
  EXPECT_EQ(uncompressedKb(44100, 2, 180000), 31007u);
  EXPECT_EQ(uncompressedKb(0, 2, 180000), 0u);
  struct Case {
    std::uint64_t c, u;
    const char* expected;
  } cases[] = {
      {1000, 1000, "1 to 1   (100 %)"},
      {1000, 2023, "1 to 1   (100 %)"},   // less than 1024 apart: taken as equal
      {1000, 2500, "2.5 to 1   (40 %)"},
      {1000, 3099, "3.0 to 1   (32 %)"},  // r = 30, still below 31
      {1000, 3100, "3 to 1   (32 %)"},
      {3000, 1500, "0.5 to 1   (200 %)"},
      {0, 1500, ""},                      // an empty file
      {1500, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(compressionRatioText(c.c, c.u), c.expected) << c.c << " " << c.u;
}

TEST(TagEditorRows, StringInformationLines) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(stringInfoRows("A: 1\r\nB:\t2\nC :  3\rD\r\n\r\nE:x:y"),
            (Rows{{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", ""}, {"E", "x:y"}}));
  EXPECT_TRUE(stringInfoRows("").empty());
  EXPECT_EQ(stringInfoRows("Only:"), (Rows{{"Only", ""}}));
}

TEST(TagEditorRows, Captions) {
  EXPECT_EQ(tagEditorCaption({"C:\\Music\\Tallow Bay - Lanterns.mp3"}), "Editing Tag for 'Tallow Bay - Lanterns'");
  EXPECT_EQ(tagEditorCaption({"C:\\a.mp3", "C:\\b.mp3"}), "Editing Tag of Multiple Files");
}

}  // namespace
}  // namespace orvane
