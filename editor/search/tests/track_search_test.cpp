#include "editor/search/portable/track_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/portable/text.h"

namespace orvane::search {
namespace {

TrackRecord record(const char* artist, const char* title, const char* album) {
  TrackRecord r;
  std::memset(&r, 0, sizeof(r));
  copyBounded(r.artist, artist);
  copyBounded(r.title, title);
  copyBounded(r.album, album);
  return r;
}

const std::vector<TrackRecord>& collection() {
  static const std::vector<TrackRecord> records = {
      record("Tallow Bay", "Lanterns", "Harbour Lights"),        // 0
      record("Marrow Fields", "Cold Harbour", "Slow Tide"),      // 1
      record("Tallow Bay", "Salt Road", "Harbour Lights"),       // 2
      record("The Quiet Ones", "Lanterns (Live)", "Night Sessions"),  // 3
      record("", "", ""),                                        // 4
  };
  return records;
}

constexpr SearchFields kAll{};
constexpr SearchFields kArtistOnly{true, false, false};
constexpr SearchFields kTitleOnly{false, true, false};
constexpr SearchFields kAlbumOnly{false, false, true};
constexpr SearchFields kNoArtist{false, true, true};
constexpr SearchFields kNone{false, false, false};
constexpr int kNoMatch = -1;

struct SearchCase {
  const char* text;
  SearchFields fields;
  std::size_t startRow;
  int expected;
  const char* shows;
};

const SearchCase kCases[] = {
    {"lanterns", kAll, 0, 0, "the first match from the top"},
    {"LaNtErNs", kAll, 0, 0, "letter case does not matter"},
    {"ow", kAll, 0, 0, "a word matches inside a name"},
    {"lanterns", kAll, 1, 3, "the search starts at the start row"},
    {"lanterns", kAll, 3, 3, "the start row itself is tested first"},
    {"lanterns", kAll, 4, 0, "after the last match the search wraps to the top"},
    {"lanterns", kAll, 99, 0, "a start row past the end searches from the top"},
    {"harbour salt", kAll, 0, 2, "two words may sit in different fields"},
    {"salt harbour", kAll, 0, 2, "the order of the words does not matter"},
    {"live lanterns", kAll, 0, 3, "both words in one field"},
    {"tallow  lanterns", kAll, 0, 0, "doubled blanks give an empty word, which matches everything"},
    {" lanterns ", kAll, 1, 3, "leading and trailing blanks too"},
    {"lanterns xyz", kAll, 0, kNoMatch, "every word must be found"},
    {"bl", kAll, 0, kNoMatch, "the letters of a word spread over the fields are no match"},
    {"ylan", kAll, 0, kNoMatch, "a word does not run from one field into the next"},
    {"(LIVE)", kAll, 0, 3, "punctuation is matched as it stands"},
    {"xyz", kAll, 2, kNoMatch, "no match anywhere"},
    {"harbour", kTitleOnly, 0, 1, "only the title is searched"},
    {"harbour", kAlbumOnly, 1, 2, "only the album is searched"},
    {"harbour", kArtistOnly, 0, kNoMatch, "only the artist is searched"},
    {"tallow", kNoArtist, 0, kNoMatch, "an excluded field is not searched"},
    {"tallow harbour", kNoArtist, 0, kNoMatch, "a word found only in an excluded field fails the record"},
    {"", kAll, 0, 0, "the empty text matches row 0 on typing"},
    {"", kAll, 3, 3, "and the start row on Find Next"},
    {"   ", kAll, 4, 4, "blanks alone match everything, even an empty record"},
    {"", kNone, 0, kNoMatch, "with no field searched nothing matches"},
    {"lanterns", kNone, 0, kNoMatch, "...not even a word that is there"},
};

// The rule read plainly: upper-case, split at single blanks, every word a substring of the
// upper-cased text of some searched field, the first match from the start row with wrap-around.
bool plainMatch(const TrackRecord& r, const std::string& text, SearchFields fields) {
  if (!fields.any()) return false;
  const std::string upper = upperCased(text);
  std::vector<std::string> texts;
  if (fields.artist) texts.push_back(upperCased(fieldText(r.artist)));
  if (fields.title) texts.push_back(upperCased(fieldText(r.title)));
  if (fields.album) texts.push_back(upperCased(fieldText(r.album)));
  std::size_t at = 0;
  for (;;) {
    const std::size_t blank = upper.find(' ', at);
    const std::string word = upper.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
    bool found = false;
    for (const std::string& t : texts) found = found || t.find(word) != std::string::npos;
    if (!found) return false;
    if (blank == std::string::npos) return true;
    at = blank + 1;
  }
}

std::optional<std::size_t> plainFind(const std::vector<TrackRecord>& records, const std::string& text,
                                     SearchFields fields, std::size_t startRow) {
  const std::size_t start = startRow > records.size() ? 0 : startRow;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::size_t row = (start + k) % records.size();
    if (plainMatch(records[row], text, fields)) return row;
  }
  return std::nullopt;
}

// A field filled to its full width with no terminator, so that it runs into the next field.
void fillWhole(char (&field)[kTagChars], const std::string& text) {
  for (std::size_t i = 0; i < kTagChars; ++i) field[i] = text[i % text.size()];
}

// Records that put words where a search that tests many places at once can go wrong: at the
// very start and end of a field, across the 16-byte steps, at the full width without a NUL, in
// letters next to the case-folded range ('@', '[', '`', '{') and in bytes of 0x80 and above,
// whose case is never folded.
std::vector<TrackRecord> awkwardRecords() {
  std::vector<TrackRecord> records = {
      record("Zed", "", ""),
      record("", "", "zed"),
      record("abcdefghijklmnopqrstuvwxyz", "0123456789abcdefghij", "pqrstuvwxyzabcdefgh"),
      record("@[`{", "[sq]", "`back`"),
      record("caf\xe9", "CAF\xc9", "na\xefve"),
      record("x", "y", "z"),
      record("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "", ""),
  };
  TrackRecord full = record("", "", "");
  fillWhole(full.artist, "0123456789abcdef");  // ends in "...def0123", then the title
  copyBounded(full.title, "cdTITLE");
  fillWhole(full.album, "Qz");  // runs into the path
  copyBounded(full.path, "PATHTEXT");
  records.push_back(full);
  TrackRecord allThree = record("", "", "");
  fillWhole(allThree.artist, "m");
  fillWhole(allThree.title, "n");
  fillWhole(allThree.album, "o");
  records.push_back(allThree);
  return records;
}

TEST(TrackSearch, AwkwardPlacesAgreeWithThePlainRule) {
  const std::vector<TrackRecord> records = awkwardRecords();
  const std::vector<std::string> texts = {
      "zed", "ZED", "z", "Z", "a", "ab", "abcdefghijklmnop", "abcdefghijklmnopq", "qrstuvwxyz", "yz", "hij",
      "pqrstuvwxyzabcdefgh", "pqrstuvwxyzabcdefghi", "ef", "def0123", "0123c", "3cd", "cdtitle", "qz", "zq",
      "zp", "qzpath", "@", "`", "[", "{", "@[`{", "`BACK`", "@b", "[SQ]", "{sq}", "caf\xe9", "CAF\xe9",
      "caf\xc9", "na\xcfve", "na\xefve", "x y z", "z y x", "x x x", "x  y", "  ", "", "xy", "aab",
      "aaaaaaaaaaaaaaaaaaab", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "mmmm nnnn oooo", "mn", "no", "on",
      std::string(kTagChars, 'm'), std::string(kTagChars + 1, 'm'), std::string(kTagChars, 'o')};
  const SearchFields fieldSets[] = {kAll, kArtistOnly, kTitleOnly, kAlbumOnly, kNoArtist, kNone};
  std::vector<const TrackRecord*> pointers;
  for (const TrackRecord& r : records) pointers.push_back(&r);
  for (const std::string& text : texts) {
    for (const SearchFields& fields : fieldSets) {
      for (std::size_t start : {std::size_t{0}, std::size_t{3}, records.size() - 1, records.size() + 5}) {
        const std::optional<std::size_t> expected = plainFind(records, text, fields, start);
        const SearchQuery query(text, fields);
        EXPECT_EQ(findMatchingRow(records, query, start), expected)
            << "\"" << text << "\" from " << start << " in fields " << fields.artist << fields.title << fields.album;
        EXPECT_EQ(findMatchingRow(std::span<const TrackRecord* const>(pointers), query, start), expected);
      }
    }
  }
}

// Many records of a few awkward bytes and every length up to the full width, searched for pieces
// of their own fields in mixed letter case: more rows than the scan asks memory for ahead.
TEST(TrackSearch, RandomRecordsAgreeWithThePlainRule) {
  std::mt19937 random(11);
  const char alphabet[] = {'a', 'A', 'b', 'B', 'z', 'Z', ' ', '@', '`', '[', '{', '\xe1', '\xc1', '1'};
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto randomText = [&](std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(sizeof(alphabet))];
    return text;
  };
  const auto fill = [&](char (&field)[kTagChars]) {
    const std::size_t length = pick(4) == 0 ? kTagChars : pick(40);
    const std::string text = randomText(length);
    std::memset(field, 0, kTagChars);
    std::memcpy(field, text.data(), text.size());
  };
  std::vector<TrackRecord> records(300);
  for (TrackRecord& r : records) {
    std::memset(&r, 0, sizeof(r));
    fill(r.artist);
    fill(r.title);
    fill(r.album);
    copyBounded(r.path, randomText(20));
  }
  for (int q = 0; q < 400; ++q) {
    std::string text;
    if (q % 3 == 0) {
      text = randomText(1 + pick(6));
    } else {
      // A piece of some record's field, its letters' case flipped at random.
      const TrackRecord& r = records[pick(records.size())];
      const std::string_view field = fieldText(q % 2 ? r.title : r.album);
      if (!field.empty()) {
        const std::size_t from = pick(field.size());
        text = std::string(field.substr(from, 1 + pick(field.size() - from)));
      }
      for (char& c : text) {
        if (pick(2) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c = static_cast<char>(c ^ 0x20);
      }
    }
    const SearchFields fields{pick(4) != 0, pick(4) != 0, pick(4) != 0};
    const std::size_t start = pick(records.size() + 2);
    const SearchQuery query(text, fields);
    const std::optional<std::size_t> expected = plainFind(records, text, fields, start);
    EXPECT_EQ(findMatchingRow(records, query, start), expected) << "\"" << text << "\" from " << start;
    // Split in two halves scanned at once, which must land on the same row.
    const auto recordAt = [&](std::size_t row) { return &records[row]; };
    for (std::size_t splitRows : {std::size_t{2}, std::size_t{7}, std::size_t{128}}) {
      EXPECT_EQ(findMatchingRowOf(records.size(), query, start, recordAt, splitRows), expected)
          << "\"" << text << "\" from " << start << " split at " << splitRows;
    }
  }
}

// Split scans from several threads at once: one has the kept workers, the others scan on their
// own threads, and every one lands on the row a plain scan finds.
TEST(TrackSearch, SplitScansFromSeveralThreadsAtOnceAgree) {
  std::vector<TrackRecord> records(3000);
  for (std::size_t i = 0; i < records.size(); ++i) copyBounded(records[i].title, "plain");
  const std::size_t wanted[] = {5, 1499, 2999};
  for (std::size_t row : wanted) copyBounded(records[row].title, "needle");
  const SearchQuery query("needle", kAll);
  const auto recordAt = [&](std::size_t row) { return &records[row]; };
  std::atomic<int> wrong{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 4; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        const std::size_t start = static_cast<std::size_t>(t * 700 + i * 13) % records.size();
        const std::size_t expected = start <= 5 ? 5 : start <= 1499 ? 1499 : 2999;
        if (findMatchingRowOf(records.size(), query, start, recordAt, 64) != expected) ++wrong;
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(TrackSearch, CasesOverACollection) {
  for (const SearchCase& c : kCases) {
    std::optional<std::size_t> row = findMatchingRow(collection(), SearchQuery(c.text, c.fields), c.startRow);
    EXPECT_EQ(row ? static_cast<int>(*row) : kNoMatch, c.expected) << c.shows << " (\"" << c.text << "\")";
  }
}

TEST(TrackSearch, FindNextStepsThroughEveryMatchAndWraps) {
  const SearchQuery query("harbour", kAll);
  std::optional<std::size_t> selected;
  std::vector<std::size_t> visited;
  for (int press = 0; press < 5; ++press) {
    selected = findMatchingRow(collection(), query, findNextStartRow(selected));
    ASSERT_TRUE(selected);
    visited.push_back(*selected);
  }
  EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 0, 1}));
}

TEST(TrackSearch, AnEmptyCollectionHasNoMatch) {
  EXPECT_FALSE(findMatchingRow(std::span<const TrackRecord>{}, SearchQuery("", kAll), 0));
}

TEST(TrackSearch, AFullWidthFieldIsSearchedToItsEndAndNoFurther) {
  // An artist without a terminator (a damaged file) runs straight into the title's bytes.
  TrackRecord r = record("", "Tune", "");
  std::memset(r.artist, 'x', sizeof(r.artist));
  const std::vector<TrackRecord> records = {r};
  EXPECT_TRUE(findMatchingRow(records, SearchQuery("xxx", kArtistOnly), 0));
  EXPECT_FALSE(findMatchingRow(records, SearchQuery("xT", kArtistOnly), 0));
}

TEST(TrackSearch, TheCollectionsArrayOfOwnedRecords) {
  const std::vector<TrackRecord>& c = collection();
  const std::vector<const TrackRecord*> rows = {&c[1], nullptr, &c[0], &c[3]};
  const SearchQuery query("lanterns", kAll);
  EXPECT_EQ(findMatchingRow(std::span<const TrackRecord* const>(rows), query, 0), 2u);
  EXPECT_EQ(findMatchingRow(std::span<const TrackRecord* const>(rows), query, 3), 3u);
  EXPECT_EQ(findMatchingRow(std::span<const TrackRecord* const>(rows), SearchQuery("", kAll), 1), 2u)
      << "an empty slot never matches";
}

}  // namespace
}  // namespace orvane::search
