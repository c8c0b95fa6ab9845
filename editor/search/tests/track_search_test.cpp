#include "editor/search/portable/track_search.h"

#include <gtest/gtest.h>

#include <cstring>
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
