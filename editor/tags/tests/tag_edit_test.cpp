// The properties dialog's opening values, genre marks and OK, over records in memory.
#include "editor/tags/portable/tag_edit.h"

#include <gtest/gtest.h>

#include "editor/collection/portable/track_collection.h"
#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::makeTrack;

class TagEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint16_t next = 100;
    collection_.genres().setIdSource([next]() mutable { return next++; });
    rock_ = collection_.genres().findGenre("Rock", true);
    jazz_ = collection_.genres().findGenre("Jazz", true);
    folk_ = collection_.genres().findGenre("Folk", true);
  }
  TrackRecord& add(const testing::TrackSpec& wanted) { return collection_.addRecord(makeTrack(wanted)); }
  std::vector<const TrackRecord*> all() const {
    std::vector<const TrackRecord*> records;
    for (const auto& entry : collection_.entries()) records.push_back(&entry->record);
    return records;
  }
  std::vector<std::vector<TagElement>> applyAll(const TagEditFields& fields, const std::vector<GenreChoice>& genres) {
    std::vector<std::vector<TagElement>> writes;
    for (std::size_t i = 0; i < collection_.size(); ++i) {
      writes.push_back(applyTagEdit(collection_, collection_.record(i), fields, genres));
    }
    return writes;
  }
  GenreMark markOf(const std::vector<GenreChoice>& choices, const std::string& name) {
    for (const GenreChoice& c : choices)
      if (c.name == name) return c.mark;
    ADD_FAILURE() << name;
    return GenreMark::kNone;
  }
  static std::vector<std::uint16_t> ids(const TrackRecord& r) {
    std::vector<std::uint16_t> held;
    for (std::uint16_t id : r.genreIds)
      if (id) held.push_back(id);
    return held;
  }

  TrackCollection collection_;
  std::uint16_t rock_ = 0, jazz_ = 0, folk_ = 0;
};

TEST_F(TagEditTest, OpeningShowsOnlyWhatTheTracksAgreeOn) {
  add({.artist = "Tallow Bay", .title = "Lanterns", .album = "Harbour", .preference = 4, .year = 2004, .trackNumber = 3});
  const TagEditFields one = openingFields(all());
  EXPECT_EQ(one.artist, "Tallow Bay");
  EXPECT_EQ(one.title, "Lanterns");
  EXPECT_EQ(one.album, "Harbour");
  EXPECT_EQ(one.year, "2004");
  EXPECT_EQ(one.trackNumber, "3");
  EXPECT_EQ(one.preference, 4);
  EXPECT_EQ(one.volumeBoost, 500);
  EXPECT_FALSE(one.several);

  add({.artist = "Marrow Sound", .title = "Other", .album = "Harbour", .preference = 6, .year = 2004, .trackNumber = 4});
  const TagEditFields two = openingFields(all());
  EXPECT_EQ(two.artist, "") << "the artists differ";
  EXPECT_EQ(two.title, "") << "never a title for several tracks";
  EXPECT_TRUE(two.several);
  EXPECT_EQ(two.album, "Harbour");
  EXPECT_EQ(two.year, "2004");
  EXPECT_EQ(two.trackNumber, "");
  EXPECT_EQ(two.preference, kMixed);
  EXPECT_EQ(two.volumeBoost, 500);

  collection_.clear();
  add({.artist = "A", .year = 0});
  add({.artist = "A", .year = 0});
  EXPECT_EQ(openingFields(all()).year, "") << "a common year of 0 is no year";
}

TEST_F(TagEditTest, EmptyFieldsKeepEachTracksValueAndTypedOnesSetAll) {
  add({.artist = "Tallow Bay", .title = "One", .path = "c:\\m\\1.mp3", .year = 1999, .flags = TRACK_NEW});
  add({.artist = "Marrow Sound", .title = "Two", .path = "c:\\m\\2.mp3", .year = 2001});
  add({.artist = "Quiet Hands", .title = "Three", .path = "c:\\m\\3.mp3", .year = 2003});
  TagEditFields fields = openingFields(all());
  fields.album = "Shared Album";
  const auto unchanged = applyAll(fields, openingGenres(collection_.genres(), all()));
  EXPECT_EQ(fieldText(collection_.record(0).artist), "Tallow Bay");
  EXPECT_EQ(fieldText(collection_.record(2).artist), "Quiet Hands");
  EXPECT_EQ(collection_.record(1).year, 2001);
  EXPECT_EQ(collection_.record(0).flags & TRACK_NEW, 0u) << "OK clears the new mark";
  for (const auto& writes : unchanged) EXPECT_EQ(writes, (std::vector<TagElement>{{"ALBUM", "Shared Album"}}));
  EXPECT_TRUE(collection_.albumNames().contains("Shared Album"));

  fields.artist = "Lantern Choir";
  const auto typed = applyAll(fields, openingGenres(collection_.genres(), all()));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fieldText(collection_.record(i).artist), "Lantern Choir");
    EXPECT_EQ(typed[i].front(), (TagElement{"ARTIST", "Lantern Choir"}));
  }
  EXPECT_TRUE(collection_.artistNames().contains("Lantern Choir"));
}

TEST_F(TagEditTest, ElementsAreWrittenInTheirOrderAndAsStored) {
  add({.artist = "x"});
  TagEditFields fields;
  fields.artist = std::string(150, 'a');
  fields.title = "Lanterns";
  fields.album = "Harbour";
  fields.year = " 2004 remaster";
  fields.trackNumber = "300";
  fields.preference = 7;
  fields.volumeBoost = 650;
  std::vector<GenreChoice> genres = openingGenres(collection_.genres(), all());
  genres[1].mark = GenreMark::kAll;  // Jazz
  const auto writes = applyAll(fields, genres)[0];
  const TrackRecord& r = collection_.record(0);
  EXPECT_EQ(fieldText(r.artist), std::string(99, 'a')) << "cut to the field";
  EXPECT_EQ(r.year, 2004);
  EXPECT_EQ(r.trackNumber, 255) << "a number the field cannot hold is limited, not wrapped";
  EXPECT_EQ(r.preference, 7);
  EXPECT_EQ(r.volumeBoost, 650);
  EXPECT_EQ(ids(r), (std::vector<std::uint16_t>{jazz_}));
  EXPECT_EQ(writes, (std::vector<TagElement>{{"ARTIST", std::string(99, 'a')},
                                             {"TITLE", "Lanterns"},
                                             {"ALBUM", "Harbour"},
                                             {"YEAR", "2004"},
                                             {"TRACK", "255"},
                                             {"GENRE", "Jazz"}}));
}

TEST_F(TagEditTest, GenreMarksAndWhatOkMakesOfThem) {
  add({.artist = "1", .genres = {rock_, jazz_}});
  add({.artist = "2", .genres = {rock_}});
  add({.artist = "3", .genres = {rock_, folk_}});
  std::vector<GenreChoice> genres = openingGenres(collection_.genres(), all());
  EXPECT_EQ(markOf(genres, "Rock"), GenreMark::kAll);
  EXPECT_EQ(markOf(genres, "Jazz"), GenreMark::kSome);
  EXPECT_EQ(markOf(genres, "Folk"), GenreMark::kSome);

  struct Click {
    GenreMark from, to;
  } clicks[] = {{GenreMark::kAll, GenreMark::kNone}, {GenreMark::kNone, GenreMark::kAll}, {GenreMark::kSome, GenreMark::kAll}};
  for (const Click& c : clicks) EXPECT_EQ(toggledMark(c.from), c.to);

  // Jazz left alone stays on exactly its track; Folk clicked to all lands on every track;
  // Rock clicked to none leaves them all.
  genres[0].mark = toggledMark(genres[0].mark);
  genres[2].mark = toggledMark(genres[2].mark);
  const auto writes = applyAll(openingFields(all()), genres);
  EXPECT_EQ(ids(collection_.record(0)), (std::vector<std::uint16_t>{jazz_, folk_}));
  EXPECT_EQ(ids(collection_.record(1)), (std::vector<std::uint16_t>{folk_}));
  EXPECT_EQ(ids(collection_.record(2)), (std::vector<std::uint16_t>{folk_}));
  EXPECT_EQ(writes[0], (std::vector<TagElement>{{"GENRE", "Jazz"}})) << "the first slot's genre is written";
  EXPECT_EQ(writes[1], (std::vector<TagElement>{{"GENRE", "Folk"}}));
}

TEST_F(TagEditTest, AtMostTwentyGenresPerTrack) {
  add({.artist = "x"});
  std::vector<GenreChoice> genres;
  for (int i = 0; i < 25; ++i) {
    const std::string name = "G" + std::to_string(i);
    collection_.genres().findGenre(name, true);
    genres.push_back({name, GenreMark::kAll});
  }
  applyAll(openingFields(all()), genres);
  EXPECT_EQ(ids(collection_.record(0)).size(), kMaxGenresPerTrack);
}

TEST_F(TagEditTest, NumbersFromTexts) {
  struct Case {
    const char* text;
    int year, track;
  } cases[] = {{"2004", 2004, 255}, {"  7", 7, 7}, {"abc", 0, 0}, {"-5", 0, 0}, {"99999999999999", 32767, 255},
               {"12/14", 12, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(yearFromText(c.text), c.year) << c.text;
    EXPECT_EQ(trackNumberFromText(c.text), c.track) << c.text;
  }
}

TEST_F(TagEditTest, RewriteElementsMirrorTheRecord) {
  TrackRecord& r = add({.artist = "Tallow Bay", .title = "Lanterns", .album = "", .year = 0, .genres = {jazz_, rock_}, .trackNumber = 0});
  EXPECT_EQ(recordTagElements(r, collection_.genres()),
            (std::vector<TagElement>{{"ARTIST", "Tallow Bay"},
                                     {"TITLE", "Lanterns"},
                                     {"ALBUM", ""},
                                     {"YEAR", ""},
                                     {"TRACK", ""},
                                     {"GENRE", "Jazz"}}));
}

TEST(FileTagTest, ElementsFillTheFieldsInAnyCaseAndTheFirstOfANameCounts) {
  const FileTag tag = fileTagFromElements({{"artist", "Tallow Bay"},
                                           {"TITLE", "Lanterns"},
                                           {"TPUB", "Kept Aside"},
                                           {"ARTIST", "Second"},
                                           {"Genre", "Folk"},
                                           {"COMMENT", "attic"},
                                           {"TRACK", "3"}});
  EXPECT_EQ(tag.fields.artist, "Tallow Bay");
  EXPECT_EQ(tag.fields.title, "Lanterns");
  EXPECT_EQ(tag.fields.album, "");
  EXPECT_EQ(tag.fields.trackNumber, "3");
  EXPECT_EQ(tag.genre, "Folk");
  EXPECT_EQ(tag.comment, "attic");
  EXPECT_FALSE(tag.fields.several);
}

TEST(FileTagTest, OkWritesOnlyTheChangedElements) {
  FileTag opened;
  opened.fields.artist = "Tallow Bay";
  opened.fields.year = "2004";
  opened.genre = "Folk";
  struct Case {
    const char* what;
    void (*edit)(FileTag&);
    std::vector<TagElement> writes;
  } cases[] = {
      {"nothing changed: nothing written", [](FileTag&) {}, {}},
      {"a new artist", [](FileTag& t) { t.fields.artist = "Lantern Choir"; }, {{"ARTIST", "Lantern Choir"}}},
      {"an emptied year removes it", [](FileTag& t) { t.fields.year.clear(); }, {{"YEAR", ""}}},
      {"a comment added", [](FileTag& t) { t.comment = "attic"; }, {{"COMMENT", "attic"}}},
      {"the genre unmarked", [](FileTag& t) { t.genre.clear(); }, {{"GENRE", ""}}},
  };
  for (const Case& c : cases) {
    FileTag edited = opened;
    c.edit(edited);
    EXPECT_EQ(fileTagEdits(opened, edited), c.writes) << c.what;
  }
}

TEST(FileTagTest, TheFirstMarkedGenreInListOrder) {
  EXPECT_EQ(firstMarkedGenre({{"Rock", GenreMark::kNone}, {"Jazz", GenreMark::kSome}, {"Folk", GenreMark::kAll}}), "Jazz");
  EXPECT_EQ(firstMarkedGenre({{"Rock", GenreMark::kNone}}), "");
}

}  // namespace
}  // namespace orvane
