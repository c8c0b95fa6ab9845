#include "editor/arrange/portable/pattern_expansion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/arrange/portable/file_name_cleaning.h"
#include "foundation/portable/text.h"

namespace orvane::arrange {
namespace {

const char* const kRoot = "C:\\OvMusic";

TrackRecord makeRecord(const char* artist, const char* title, const char* path = "D:\\Incoming\\track01.mp3") {
  TrackRecord r;
  std::memset(&r, 0, sizeof(r));
  copyBounded(r.artist, artist);
  copyBounded(r.title, title);
  copyBounded(r.path, path);
  return r;
}

TrackRecord fullRecord() {
  TrackRecord r = makeRecord("Tallow Bay", "Lanterns");
  copyBounded(r.album, "Harbour Lights");
  r.year = 1998;
  r.trackNumber = 4;
  r.lengthMs = 245'999;  // 4 minutes 5 seconds and a bit
  return r;
}

std::string target(std::string_view pattern, const TrackRecord& record, std::string_view genre = {},
                   const ExpansionContext& context = {}, std::string_view root = kRoot) {
  std::string out = "unchanged";
  EXPECT_TRUE(arrangedTarget(root, pattern, record, genre, context, out)) << pattern;
  return out;
}

// Every name below the root must be one that Windows creates exactly as given.
void expectSafeTarget(const std::string& root, const std::string& path) {
  std::string base = root;
  if (base.back() != '\\') base += '\\';
  ASSERT_EQ(path.compare(0, base.size(), base), 0) << path << " is not under " << base;
  EXPECT_LT(path.size(), kPathChars) << path;
  std::string_view rest = std::string_view(path).substr(base.size());
  ASSERT_FALSE(rest.empty());
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view name = rest.substr(start, end - start);
    EXPECT_FALSE(name.empty()) << path;
    EXPECT_NE(name, ".") << path;
    EXPECT_NE(name, "..") << path;
    EXPECT_LE(name.size(), kMaxNameChars) << path;
    if (!name.empty()) {
      EXPECT_NE(name.back(), '.') << path;
      EXPECT_NE(name.back(), ' ') << path;
      EXPECT_NE(name.front(), ' ') << path;
    }
    EXPECT_FALSE(isReservedDeviceName(name)) << path;
    EXPECT_EQ(name.find_first_of("/:*?\"<>|"), std::string_view::npos) << path;
    start = end + 1;
  }
}

TEST(PatternExpansion, DefaultRootAndPatternPlaceTheTrackUnderItsArtist) {
  TrackRecord r = makeRecord("Tallow Bay", "Lanterns", "D:\\Incoming\\lanterns.mp3");
  EXPECT_EQ(target(kDefaultArrangement, r, {}, {}, kDefaultArrangeRoot), "C:\\OvMusic\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
  // The root may already end in its separator.
  EXPECT_EQ(target(kDefaultArrangement, r, {}, {}, "C:\\OvMusic\\"), "C:\\OvMusic\\Tallow Bay\\Tallow Bay - Lanterns.mp3");
}

TEST(PatternExpansion, ATrackAtItsTargetAlreadyGetsTheSamePathBack) {
  // The arrangement compares without regard to case, so such a record is not moved.
  TrackRecord r = makeRecord("Tallow Bay", "Lanterns", "c:\\ovmusic\\TALLOW BAY\\tallow bay - lanterns.MP3");
  EXPECT_TRUE(equalsNoCase(target(kDefaultArrangement, r), fieldText(r.path)));
}

struct PatternCase {
  const char* pattern;
  const char* name;  // below the root
  const char* shows;
};

const PatternCase kPlaceholders[] = {
    {"%a", "Tallow Bay.mp3", "artist"},
    {"%t", "Lanterns.mp3", "title"},
    {"%l", "Harbour Lights.mp3", "album"},
    {"%g", "Folk; Sea Shanty.mp3", "genre text"},
    {"%y", "1998.mp3", "year"},
    {"%r", "4.mp3", "track number"},
    {"%rr", "04.mp3", "two-digit track number"},
    {"%RR", "04.mp3", "codes in either case"},
    {"%h", "4.05.mp3", "length; its dot is no extension, so the file keeps .mp3"},
    {"%t %h", "Lanterns 4.05.mp3", "length inside a name"},
    {"%a^s", "Tallow Bays.mp3", "a ^ after a code is consumed"},
    {"%q%t%Z", "Lanterns.mp3", "other letters give nothing"},
    {"100%!", "100%!.mp3", "a % before a non-letter is ordinary text"},
    {"%t.mp3", "Lanterns.mp3", "a name that already ends in the extension gets no second one"},
    {"%t.MP3", "Lanterns.mp3", "...compared without regard to case"},
    {"%g\\%y\\%rr. %t", "Folk; Sea Shanty\\1998\\04. Lanterns.mp3", "folders from codes"},
    {"%a/%t", "Tallow Bay-Lanterns.mp3", "a slash in the pattern starts no folder"},
    {"Music: %a\\", "Music; Tallow Bay\\_.mp3", "pattern text is cleaned too; an empty file name becomes _"},
    {"..\\..\\%a", "Tallow Bay.mp3", "pattern folders cannot climb out of the root"},
};

TEST(PatternExpansion, EveryPlaceholder) {
  const TrackRecord r = fullRecord();
  for (const PatternCase& c : kPlaceholders) {
    std::string t = target(c.pattern, r, "Folk; Sea Shanty");
    EXPECT_EQ(t, std::string("C:\\OvMusic\\") + c.name) << c.shows;
    expectSafeTarget(kRoot, t);
  }
}

TEST(PatternExpansion, TheDisplayFormExpandsAsItsCodeForm) {
  const TrackRecord r = fullRecord();
  std::string code = codeFormOf("[artist]\\[year] - [album]\\[track number xx] [track] ([length])");
  EXPECT_EQ(target(code, r), "C:\\OvMusic\\Tallow Bay\\1998 - Harbour Lights\\04 Lanterns (4.05).mp3");
}

const PatternCase kMissingTags[] = {
    {"%a\\%a - %t", "- .mp3", "no artist folder; the name keeps what is left"},
    {"%l\\%t", "_.mp3", "nothing at all gives _"},
    {"%y-%rr", "0-00.mp3", "numbers read as 0"},
    {"%g\\%a", "_.mp3", "no genre text"},
};

TEST(PatternExpansion, MissingTags) {
  const TrackRecord r = makeRecord("", "");
  for (const PatternCase& c : kMissingTags) EXPECT_EQ(target(c.pattern, r), std::string("C:\\OvMusic\\") + c.name) << c.shows;

  const TrackRecord noExtension = makeRecord("Tallow Bay", "Lanterns", "D:\\Incoming\\lanterns");
  EXPECT_EQ(target("%t", noExtension), "C:\\OvMusic\\Lanterns");
  const TrackRecord dotFolder = makeRecord("Tallow Bay", "Lanterns", "D:\\in.box\\lanterns");
  EXPECT_EQ(target("%t", dotFolder), "C:\\OvMusic\\Lanterns") << "a dot in a folder is no extension";
}

TEST(PatternExpansion, CharacterReplacementsComeBeforeTheFileNameCleaning) {
  const CharReplacements replacements = {{"&", "and"}, {"?", "!"}, {"\xE9", "e"}, {"", "never"}};
  ExpansionContext context;
  context.replacements = &replacements;
  TrackRecord r = makeRecord("Salt & Pepper", "Caf\xE9 Noir?");
  copyBounded(r.album, "Live & Loud");
  EXPECT_EQ(target("%a\\%l\\%t (%g)", r, "R&B", context), "C:\\OvMusic\\Salt and Pepper\\Live and Loud\\Cafe Noir! (RandB).mp3");
  // Without the key the suite's own substitutes apply.
  EXPECT_EQ(target("%t", r), "C:\\OvMusic\\Caf\xE9 Noir\xBF.mp3");
}

TEST(PatternExpansion, ReplacementsCannotInjectFoldersOrClimbOut) {
  const CharReplacements replacements = {{"x", "..\\..\\Windows"}, {"y", ".."}};
  ExpansionContext context;
  context.replacements = &replacements;
  std::string t = target("%a\\%t", makeRecord("x", "y"), {}, context);
  EXPECT_EQ(t, "C:\\OvMusic\\..-..-Windows\\...mp3");
  expectSafeTarget(kRoot, t);
}

TEST(PatternExpansion, ReplacementsAreAppliedInOrderAndCutToTheTagWidth) {
  EXPECT_EQ(applyReplacements("a-b-c", {{"-", "+"}, {"+", "="}}, 99), "a=b=c");
  EXPECT_EQ(applyReplacements("aaa", {{"a", "aa"}}, 99), "aaaaaa") << "inserted text is not rescanned";
  const CharReplacements growing(20, CharReplacement{"a", "aaaaaaaaaa"});
  EXPECT_EQ(applyReplacements(std::string(99, 'a'), growing, 99), std::string(99, 'a'));
  EXPECT_EQ(applyReplacements("abcabc", {{"abc", "x"}}, 3), "x") << "the text is cut to its width first";
  EXPECT_EQ(applyReplacements("abc", {{"b", "bbbbbb"}}, 4), "abbb");
}

const PatternCase kHostileArtists[] = {
    {"..", "Lanterns.mp3", "an artist named .. cannot leave the music folder"},
    {".", "Lanterns.mp3", "this folder"},
    {"CON", "CON_\\Lanterns.mp3", "device name"},
    {"nul.txt", "nul_.txt\\Lanterns.mp3", "device name with an extension"},
    {"Trailing. . ", "Trailing\\Lanterns.mp3", "trailing dots and blanks"},
    {"AC\\DC", "AC-DC\\Lanterns.mp3", "a backslash inside a tag"},
    {"AC/DC", "AC-DC\\Lanterns.mp3", "a slash inside a tag"},
    {"C:\\Windows", "C;-Windows\\Lanterns.mp3", "a drive inside a tag"},
    {"\\\\server\\share", "--server-share\\Lanterns.mp3", "a network path inside a tag"},
};

TEST(PatternExpansion, HostileArtists) {
  for (const PatternCase& c : kHostileArtists) {
    std::string t = target("%a\\%t", makeRecord(c.pattern, "Lanterns"));
    EXPECT_EQ(t, std::string("C:\\OvMusic\\") + c.name) << c.shows;
    expectSafeTarget(kRoot, t);
  }
}

const PatternCase kHostileTitles[] = {
    {"CON", "CON_.mp3", "device name before the extension"},
    {"aux.mp3", "aux_.mp3", "device name with the extension in the tag"},
    {"..", "...mp3", "dots before the extension make a legal name"},
    {" ", "_.mp3", "a blank"},
};

TEST(PatternExpansion, HostileTitles) {
  for (const PatternCase& c : kHostileTitles) {
    std::string t = target("%t", makeRecord("Tallow Bay", c.pattern));
    EXPECT_EQ(t, std::string("C:\\OvMusic\\") + c.name) << c.shows;
    expectSafeTarget(kRoot, t);
  }
  // The record's own path is outside input too: its extension cannot end a name badly.
  std::string t = target("%t", makeRecord("Tallow Bay", "Lanterns", "D:\\in\\x.mp3. "));
  EXPECT_EQ(t, "C:\\OvMusic\\Lanterns.mp3");
  t = target("%t", makeRecord("Tallow Bay", "nul", "D:\\in\\x."));
  EXPECT_EQ(t, "C:\\OvMusic\\nul_");
}

TEST(PatternExpansion, FullWidthTagsAreCutToTheirBuffer) {
  TrackRecord r = makeRecord("", "Lanterns");
  std::memset(r.artist, 'A', sizeof(r.artist));  // no terminator, as in a damaged file
  std::string t = target("%a\\%t", r);
  EXPECT_EQ(t, "C:\\OvMusic\\" + std::string(99, 'A') + "\\Lanterns.mp3");
}

TEST(PatternExpansion, LongNamesAreCutLongestFirstToFitThePath) {
  TrackRecord r = makeRecord(std::string(99, 'A').c_str(), std::string(99, 'T').c_str());
  copyBounded(r.album, std::string(99, 'L'));
  std::string genre(300, 'G');

  // A 300-character genre alone fills the path to its last character, keeping the extension.
  std::string t = target("%g", r, genre);
  EXPECT_EQ(t, "C:\\OvMusic\\" + std::string(259 - 11 - 4, 'G') + ".mp3");

  // 11 characters of root leave 248 for the rest: three names of 80 and their separators and
  // extension (80 + 1 + 80 + 1 + 80 + 4 = 246; 81 each would need 249).
  t = target("%a\\%l\\%t - %g", r, genre);
  EXPECT_EQ(t, "C:\\OvMusic\\" + std::string(80, 'A') + "\\" + std::string(80, 'L') + "\\" + std::string(80, 'T') + ".mp3");
  expectSafeTarget(kRoot, t);

  // Short names are left whole; only the long ones give way.
  t = target("%y\\%a\\%t - %g", r, genre);
  EXPECT_EQ(t.size(), kPathChars - 1);
  EXPECT_EQ(t.substr(0, 16), "C:\\OvMusic\\0\\AAA");
  expectSafeTarget(kRoot, t);
}

TEST(PatternExpansion, ACutNeverLeavesABadNameBehind) {
  // Cut at 80 this album ends in a blank and a dot; both must go from the folder name.
  TrackRecord r = makeRecord(std::string(99, 'A').c_str(), std::string(99, 'T').c_str());
  copyBounded(r.album, std::string(78, 'L') + " ." + std::string(19, 'x'));
  std::string t = target("%a\\%l\\%t", r);
  expectSafeTarget(kRoot, t);
  EXPECT_NE(t.find("\\" + std::string(78, 'L') + "\\"), std::string::npos) << t;
}

TEST(PatternExpansion, NoTargetWhenNothingSafeFits) {
  const TrackRecord r = fullRecord();
  std::string out = "unchanged";
  EXPECT_FALSE(arrangedTarget("", "%a", r, {}, {}, out)) << "no root";
  EXPECT_FALSE(arrangedTarget("C:\\" + std::string(254, 'r'), "%a", r, {}, {}, out)) << "the root leaves no room";
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "%a\\";
  EXPECT_FALSE(arrangedTarget(kRoot, deep + "%t", r, {}, {}, out)) << "too many folders";
  EXPECT_EQ(out, "unchanged");
  // Just enough room: one character and the extension.
  std::string root = "C:\\" + std::string(250, 'r');
  EXPECT_TRUE(arrangedTarget(root, "%t", r, {}, {}, out));
  EXPECT_EQ(out, root + "\\L.mp3");
}

TEST(PatternExpansion, EachUniqueCodeHandsOutTheNextNumber) {
  std::uint32_t stored = 41;
  ExpansionContext context;
  context.nextUnique = [&] { return ++stored; };
  EXPECT_EQ(target("%u", fullRecord(), {}, context), "C:\\OvMusic\\00000042.mp3");
  EXPECT_EQ(stored, 42u);
  EXPECT_EQ(target("%u\\%U^x", fullRecord(), {}, context), "C:\\OvMusic\\00000043\\00000044x.mp3");
  EXPECT_EQ(stored, 44u);
  // Without a counter the code gives nothing.
  EXPECT_EQ(target("%t%u", fullRecord()), "C:\\OvMusic\\Lanterns.mp3");
}

TEST(PatternExpansion, TheUniqueCodeStepsPastTakenTargets) {
  std::set<std::string> taken = {"C:\\OvMusic\\Lanterns 00000001.mp3", "C:\\OvMusic\\Lanterns 00000002.mp3"};
  std::uint32_t stored = 0;
  ExpansionContext context;
  context.nextUnique = [&] { return ++stored; };
  context.pathExists = [&](const std::string& p) { return taken.count(p) != 0; };
  EXPECT_EQ(target("%t %u", fullRecord(), {}, context), "C:\\OvMusic\\Lanterns 00000003.mp3");
  EXPECT_EQ(stored, 3u);

  // The record's own file is no collision.
  stored = 0;
  TrackRecord own = makeRecord("Tallow Bay", "Lanterns", "c:\\ovmusic\\lanterns 00000001.MP3");
  taken = {"C:\\OvMusic\\Lanterns 00000001.MP3"};
  EXPECT_EQ(target("%t %u", own, {}, context), "C:\\OvMusic\\Lanterns 00000001.MP3");

  // A pattern without the code asks nothing: a taken target is for the move to refuse.
  bool asked = false;
  context.pathExists = [&](const std::string&) { return asked = true; };
  EXPECT_EQ(target("%t", fullRecord(), {}, context), "C:\\OvMusic\\Lanterns.mp3");
  EXPECT_FALSE(asked);

  // When every number is taken the search ends and hands back the last one.
  stored = 0;
  EXPECT_EQ(target("%u", fullRecord(), {}, context), "C:\\OvMusic\\00001000.mp3");
}

}  // namespace
}  // namespace orvane::arrange
