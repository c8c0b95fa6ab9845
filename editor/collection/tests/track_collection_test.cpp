#include "editor/collection/portable/track_collection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::bytesOf;
using testing::makeTrack;

// A sink that accepts limit bytes and then fails, as a full disk would.
class FailingSink final : public ByteSink {
 public:
  explicit FailingSink(std::size_t limit) : limit_(limit) {}
  bool write(const void*, std::size_t count) override {
    if (written_ + count > limit_) return false;
    written_ += count;
    return true;
  }

 private:
  std::size_t limit_;
  std::size_t written_ = 0;
};

std::size_t loadBytes(TrackCollection& collection, const std::vector<std::uint8_t>& bytes) {
  MemoryReader source(bytes.data(), bytes.size());
  return collection.loadRecords(source);
}

TEST(CollectionFile, WholeRecordsLoadAndAShortTailIsIgnored) {
  std::vector<std::uint8_t> two = bytesOf({makeTrack({.title = "one"}), makeTrack({.title = "two"})});
  struct Case {
    std::size_t size;
    std::size_t tracks;
  } cases[] = {{0, 0}, {647, 0}, {648, 1}, {1296, 2}, {1300, 2}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes(two);
    bytes.resize(c.size, 0xAB);
    TrackCollection collection;
    EXPECT_EQ(loadBytes(collection, bytes), c.tracks) << c.size;
    EXPECT_EQ(collection.size(), c.tracks) << c.size;
  }
}

TEST(CollectionFile, RoundTripIsByteExactWithTheTypeSlotZero) {
  std::vector<TrackRecord> records = {makeTrack({.artist = "A", .title = "t", .path = "c:\\x\\a.mp3", .year = 1999}),
                                      makeTrack({.artist = "B", .path = "\\\\nas\\m\\b.ogg", .flags = TRACK_NEW})};
  records[0].dateAdded = 0x01D9000000000000ull;
  records[1].genreIds[0] = 12;
  std::vector<std::uint8_t> stored = bytesOf(records);
  std::memset(stored.data() + 640, 0x5A, 4);  // a stale pointer word from an old writer
  TrackCollection collection;
  loadBytes(collection, stored);
  VectorSink sink;
  ASSERT_TRUE(collection.writeRecords(sink));  // no genre table: ids are kept
  std::memset(stored.data() + 640, 0, 4);
  EXPECT_EQ(sink.bytes(), stored);
}

TEST(CollectionFile, LoadRepairsPathsAndFlags) {
  std::vector<TrackRecord> records = {
      makeTrack({.path = "c:\\music\\\\a.mp3", .flags = TRACK_MISSING | TRACK_SPECIAL1}),
      makeTrack({.path = "\\\\server\\share\\\\b.mp3", .flags = 0x80000000u | TRACK_NEW}),
  };
  TrackCollection collection;
  loadBytes(collection, bytesOf(records));
  EXPECT_STREQ(collection.record(0).path, "c:\\music\\a.mp3");
  EXPECT_EQ(collection.record(0).flags, std::uint32_t{TRACK_SPECIAL1});
  EXPECT_STREQ(collection.record(1).path, "\\\\server\\share\\b.mp3");
  EXPECT_EQ(collection.record(1).flags, 0u);
}

TEST(CollectionFile, SaveCleansGenreIdsWhenATableExists) {
  TrackCollection collection;
  std::uint16_t rock = collection.genres().findGenre("Rock", true);
  std::uint16_t acid = collection.genres().findGenre("Acid", true);
  TrackRecord r = makeTrack({.genres = {rock, 0, 60000, acid}});
  collection.addRecord(r);
  VectorSink sink;
  ASSERT_TRUE(collection.writeRecords(sink));
  TrackRecord saved;
  std::memcpy(&saved, sink.bytes().data(), sizeof saved);
  EXPECT_EQ(saved.genreIds[0], acid);
  EXPECT_EQ(saved.genreIds[1], rock);
  EXPECT_EQ(saved.genreIds[2], 0);
}

TEST(CollectionFile, AnEmptyLoadedGenreTableClearsEveryIdOnSave) {
  TrackCollection collection;
  collection.addRecord(makeTrack({.genres = {5, 6}}));
  VectorSink kept;
  ASSERT_TRUE(collection.writeRecords(kept));  // no table at all: ids are left alone
  EXPECT_EQ(reinterpret_cast<const TrackRecord*>(kept.bytes().data())->genreIds[0], 5);
  MemoryReader missing(nullptr, 0);
  collection.genres().load(missing);  // a missing ".mcg" loads as an empty table
  VectorSink cleaned;
  ASSERT_TRUE(collection.writeRecords(cleaned));
  EXPECT_EQ(reinterpret_cast<const TrackRecord*>(cleaned.bytes().data())->genreIds[0], 0);
  EXPECT_EQ(collection.record(0).genreIds[1], 0);
}

TEST(CollectionFile, AFailingWriteIsReported) {
  TrackCollection collection;
  for (int i = 0; i < 600; ++i) collection.addRecord(makeTrack({}));
  for (std::size_t limit : {std::size_t{0}, std::size_t{648}, std::size_t{600 * 648 - 1}}) {
    FailingSink sink(limit);
    EXPECT_FALSE(collection.writeRecords(sink)) << limit;
  }
  FailingSink enough(600 * 648);
  EXPECT_TRUE(collection.writeRecords(enough));
}

TEST(AddRecord, FeedsTheNameListsAndClearsMissing) {
  TrackCollection collection;
  collection.addRecord(makeTrack({.artist = "Amy", .album = "One", .flags = TRACK_MISSING | TRACK_NEW}));
  collection.addRecord(makeTrack({.artist = "amy", .album = "One"}));
  collection.addRecord(makeTrack({.artist = "", .album = ""}));
  EXPECT_EQ(collection.record(0).flags, std::uint32_t{TRACK_NEW});
  EXPECT_EQ(collection.artistNames().sorted(), (std::vector<std::string>{"Amy", "amy"}));  // exact, no empty name
  EXPECT_EQ(collection.albumNames().sorted(), (std::vector<std::string>{"", "One"}));
  // A name noted after the lists were read shows in the next reading, in its place.
  collection.noteNames(makeTrack({.artist = "Bea", .album = "One"}));
  EXPECT_EQ(collection.artistNames().sorted(), (std::vector<std::string>{"Amy", "Bea", "amy"}));
  EXPECT_TRUE(collection.artistNames().contains("Bea"));
  EXPECT_FALSE(collection.artistNames().contains("bea"));
  collection.clear();
  EXPECT_TRUE(collection.artistNames().empty());
  EXPECT_TRUE(collection.albumNames().empty());
  EXPECT_EQ(collection.size(), 0u);
}

TEST(NameList, ListsJoinedTogetherHoldEveryNameOnce) {
  // Lists as several threads gather them: overlapping, each with names the others lack.
  std::vector<NameList> parts(5);
  std::set<std::string> model{"Cy"};
  for (std::size_t p = 0; p < parts.size(); ++p) {
    for (int n = 0; n < 400; ++n) {
      const std::string name = "name " + std::to_string((n * 7 + p * 150) % 1000) + (n % 3 ? "" : "x");
      parts[p].add(name);
      model.insert(name);
    }
  }
  parts[2].add("");
  model.insert("");
  NameList joined;
  joined.add("Cy");
  joined.sorted();  // read once before the join: the join must make it read again
  std::vector<const NameList*> from;
  for (const NameList& part : parts) from.push_back(&part);
  joined.addAll(from);
  EXPECT_EQ(joined.sorted(), std::vector<std::string>(model.begin(), model.end()));
  EXPECT_EQ(joined.size(), model.size());
  for (const std::string& name : model) EXPECT_TRUE(joined.contains(name)) << name;
  EXPECT_FALSE(joined.contains("name 1000"));
  joined.add("name 5");
  joined.addAll(from);
  EXPECT_EQ(joined.size(), model.size()) << "a name already there is not added again";
}

TEST(TypeText, RegisteredDescriptionWinsAndEachTypeAsksOnce) {
  TrackCollection collection;
  std::vector<std::string> asked;
  collection.typeTexts().setLookup([&](std::string_view ext) {
    asked.emplace_back(ext);
    return ext == ".wma" ? std::string("Windows Media Audio") : std::string();
  });
  const char* paths[] = {"c:\\a.mp3", "c:\\b.mp3", "c:\\c.wma", "c:\\d.mp3", "c:\\e", "c:\\dir.x\\f", "c:\\g.Mp3"};
  for (const char* path : paths) collection.addRecord(makeTrack({.path = path}));
  EXPECT_EQ(collection.typeText(0), "MP3 File");
  EXPECT_EQ(&collection.typeText(0), &collection.typeText(1));  // one shared text per type
  EXPECT_EQ(collection.typeText(2), "Windows Media Audio");
  EXPECT_EQ(&collection.typeText(3), &collection.typeText(0));
  EXPECT_EQ(collection.typeText(4), "File");
  EXPECT_EQ(collection.typeText(5), "File");
  EXPECT_EQ(collection.typeText(6), "MP3 File");
  // ".mp3" after ".wma" is remembered, not asked again.
  EXPECT_EQ(asked, (std::vector<std::string>{".mp3", ".wma", ".Mp3"}));
}

TEST(TypeText, ManyTypesAndLongExtensionsAreEachAskedOnce) {
  // More types than the quick table holds, and extensions too long for it, in two passes.
  TypeTextCache cache;
  std::vector<std::string> asked;
  cache.setLookup([&](std::string_view ext) {
    asked.emplace_back(ext);
    return std::string();
  });
  std::vector<std::string> extensions;
  for (int i = 0; i < 20; ++i) extensions.push_back(".t" + std::to_string(i));
  extensions.push_back(".longerthan8");
  extensions.push_back(".12345678");  // eight bytes with the dot: the widest quick one
  extensions.push_back(".1234567");
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& ext : extensions) {
      const std::string* text = cache.typeTextFor("c:\\m\\a" + ext);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(*text, fallbackTypeText(ext)) << ext;
    }
  }
  EXPECT_EQ(asked, extensions);
  EXPECT_EQ(*cache.typeTextFor("c:\\m\\b.T1"), "T1 File");  // the case of an extension counts
}

TEST(ActiveList, IndexesMarkTheOthersInactive) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> indexes;
    std::vector<bool> inactive;
  } cases[] = {
      {"empty list: all active", {}, {false, false, false, false, false}},
      {"index beyond the collection: all inactive", {10}, {true, true, true, true, true}},
      {"listed ones active", {0, 3, 99}, {false, true, true, false, true}},
  };
  for (const Case& c : cases) {
    TrackCollection collection;
    for (int i = 0; i < 5; ++i) collection.addRecord(makeTrack({.flags = i == 1 ? std::uint32_t{TRACK_INACTIVE} : 0u}));
    std::vector<std::uint8_t> bytes(c.indexes.size() * 4);
    if (!bytes.empty()) std::memcpy(bytes.data(), c.indexes.data(), bytes.size());
    bytes.push_back(7);  // a partial index is ignored
    MemoryReader source(bytes.data(), bytes.size());
    collection.applyActiveList(source);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ((collection.record(i).flags & TRACK_INACTIVE) != 0, c.inactive[i]) << c.what << " row " << i;
    EXPECT_EQ(collection.activeCount(), c.indexes.size()) << c.what;
  }
}

TEST(SortCollection, KeepsTheFocusedRecordInView) {
  TrackCollection collection;
  for (const char* artist : {"c", "a", "b"}) collection.addRecord(makeTrack({.artist = artist, .path = artist}));
  std::vector<std::size_t> scrolled;
  int repaints = 0;
  collection.view().focusedRow = [] { return 0LL; };
  collection.view().scrollToRow = [&](std::size_t row) { scrolled.push_back(row); };
  collection.view().repaint = [&] { ++repaints; };
  collection.sortCollection(-1, -1, true, true);
  EXPECT_STREQ(collection.record(0).artist, "a");
  EXPECT_EQ(scrolled, std::vector<std::size_t>{2});  // "c" moved to the end
  EXPECT_EQ(repaints, 1);
  collection.sortState().sortDescending = true;
  collection.sortState().sortColumn = kColumnTrack;
  collection.sortForSave();  // by Artist, descending, sort column unchanged
  EXPECT_STREQ(collection.record(0).artist, "c");
  EXPECT_EQ(collection.sortState().sortColumn, kColumnTrack);
}

TEST(SortCollection, EmptyCollectionAndPartialRange) {
  TrackCollection collection;
  collection.sortCollection(-1, -1, true, true);
  for (const char* artist : {"d", "c", "b", "a"}) collection.addRecord(makeTrack({.artist = artist}));
  collection.sortCollection(1, 2, false, false);
  EXPECT_STREQ(collection.record(0).artist, "d");
  EXPECT_STREQ(collection.record(1).artist, "b");
  EXPECT_STREQ(collection.record(2).artist, "c");
  EXPECT_STREQ(collection.record(3).artist, "a");
  collection.sortCollection(2, 99, false, false);  // a range past the end is cut to the end
  EXPECT_STREQ(collection.record(2).artist, "a");
}

TEST(WindowTitle, NameAndSelectivePlay) {
  struct Case {
    const char* path;
    bool selective;
    const char* settings;
    const char* title;
  } cases[] = {
      {"c:\\Orvane\\amy.mcc", false, "", "Orvane - Music Collection 'amy'"},
      {"c:\\Orvane\\amy.mcc", true, "", "Orvane - Music Collection 'amy' [Selective Play]"},
      {"c:\\Orvane\\amy.mcc", true, "Calm", "Orvane - Music Collection 'amy' [Selective Play: Calm]"},
      {"c:\\dir.v2\\my.music.mcc", false, "Calm", "Orvane - Music Collection 'my.music'"},
  };
  for (const Case& c : cases) EXPECT_EQ(windowTitleText(c.path, c.selective, c.settings), c.title);
}

}  // namespace
}  // namespace orvane
