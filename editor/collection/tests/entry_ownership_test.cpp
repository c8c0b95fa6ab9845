// The collection owns its entries in blocks: these tests hold it to keeping every record once,
// in its row, at a stable address, through adds, removes, loads, sorts and clears. Run under
// AddressSanitizer, a record read after its removal or after a clear is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "editor/collection/portable/entry_pool.h"
#include "editor/collection/portable/track_collection.h"
#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

using testing::bytesOf;
using testing::makeTrack;

TrackRecord numbered(int n) {
  const std::string title = "t" + std::to_string(n);
  const std::string path = "c:\\m\\" + title + ".mp3";
  return makeTrack({.artist = n % 2 ? "odd" : "even", .title = title.c_str(), .path = path.c_str()});
}

std::vector<std::uint8_t> fileOf(int first, int count) {
  std::vector<TrackRecord> records;
  for (int i = 0; i < count; ++i) records.push_back(numbered(first + i));
  return bytesOf(records);
}

std::size_t loadBytes(TrackCollection& collection, const std::vector<std::uint8_t>& bytes) {
  MemoryReader source(bytes.data(), bytes.size());
  return collection.loadRecords(source);
}

// Every row holds its own entry, and the rows read as the model's titles in order.
void expectRows(const TrackCollection& collection, const std::vector<std::string>& titles, const char* step) {
  ASSERT_EQ(collection.size(), titles.size()) << step;
  std::set<const TrackEntry*> distinct(collection.entries().begin(), collection.entries().end());
  EXPECT_EQ(distinct.size(), titles.size()) << step << ": two rows share an entry";
  for (std::size_t i = 0; i < titles.size(); ++i) {
    ASSERT_EQ(fieldText(collection.record(i).title), titles[i]) << step << " row " << i;
    ASSERT_NE(collection.entries()[i]->typeText, nullptr) << step << " row " << i;
  }
}

TEST(EntryOwnership, RandomAddsRemovesLoadsSortsAndClearsKeepEveryRecordOnce) {
  std::mt19937 draw(20261231);
  TrackCollection collection;
  std::vector<std::string> model;
  int next = 0;
  for (int step = 0; step < 400; ++step) {
    const unsigned what = draw() % 10;
    if (what < 4) {
      const TrackRecord record = numbered(next++);
      collection.addRecord(record);
      model.emplace_back(fieldText(record.title));
    } else if (what < 7 && !model.empty()) {
      const std::size_t row = draw() % model.size();
      collection.removeRecord(row);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(row));
    } else if (what == 7) {
      // Loading appends after what is there, into room reserved for the whole file.
      const int count = static_cast<int>(draw() % 300);
      loadBytes(collection, fileOf(next, count));
      for (int i = 0; i < count; ++i) model.push_back("t" + std::to_string(next + i));
      next += count;
    } else if (what == 8) {
      collection.sortState().sortColumn = kColumnTrack;
      collection.sortState().sortDescending = draw() % 2 != 0;
      collection.sortCollection(-1, -1, false, false);
      // Both passes end on Track, and every title differs: the order is the titles' own.
      std::sort(model.begin(), model.end(), [&](const std::string& a, const std::string& b) {
        const int order = compareNoCase(a, b);
        return collection.sortState().sortDescending ? order > 0 : order < 0;
      });
    } else if (draw() % 8 == 0) {
      collection.clear();
      model.clear();
    }
    expectRows(collection, model, ("step " + std::to_string(step)).c_str());
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(EntryOwnership, RecordsStayWhereTheyAreWhileTheCollectionGrows) {
  // The adding code keeps each file's record by address while it adds and moves rows.
  TrackCollection collection;
  loadBytes(collection, fileOf(0, 3));
  const TrackRecord* first = &collection.record(0);
  const TrackRecord* last = &collection.record(2);
  for (int i = 0; i < 2000; ++i) collection.addRecord(numbered(100 + i));
  loadBytes(collection, fileOf(5000, 5000));
  EXPECT_EQ(&collection.record(0), first);
  EXPECT_EQ(&collection.record(2), last);
  EXPECT_STREQ(first->title, "t0");
  EXPECT_STREQ(last->title, "t2");
  EXPECT_STREQ(collection.record(collection.size() - 1).title, "t9999");
}

TEST(EntryOwnership, AReloadAfterAClearHoldsOnlyTheNewFile) {
  TrackCollection collection;
  loadBytes(collection, fileOf(0, 700));
  for (int i = 0; i < 300; ++i) collection.removeRecord(static_cast<std::size_t>(i));
  collection.clear();
  EXPECT_EQ(loadBytes(collection, fileOf(1000, 20)), 20u);
  std::vector<std::string> titles;
  for (int i = 0; i < 20; ++i) titles.push_back("t" + std::to_string(1000 + i));
  expectRows(collection, titles, "reloaded");
  EXPECT_EQ(collection.artistNames().sorted(), (std::vector<std::string>{"even", "odd"}));
}

// A reader whose idea of its size is wrong or missing: loading takes what it gives.
class MisjudgingReader final : public ByteReader {
 public:
  MisjudgingReader(const std::vector<std::uint8_t>& bytes, std::size_t claimed) : bytes_(bytes.data(), bytes.size()), claimed_(claimed) {}
  std::size_t read(void* buffer, std::size_t count) override { return bytes_.read(buffer, count); }
  std::size_t expectedSize() override { return claimed_; }

 private:
  MemoryReader bytes_;
  std::size_t claimed_;
};

TEST(EntryOwnership, LoadingTakesWhatTheSourceGivesWhateverItsExpectedSize) {
  const std::vector<std::uint8_t> bytes = fileOf(0, 1000);
  struct Case {
    const char* what;
    std::size_t claimed;
  } cases[] = {
      {"size not known", 0},
      {"less than it holds", 10 * kTrackRecordSize},
      {"more than it holds", 5000 * kTrackRecordSize},
      {"not a whole record", 3},
  };
  for (const Case& c : cases) {
    TrackCollection collection;
    collection.addRecord(numbered(-1));
    MisjudgingReader source(bytes, c.claimed);
    EXPECT_EQ(collection.loadRecords(source), 1000u) << c.what;
    ASSERT_EQ(collection.size(), 1001u) << c.what;
    EXPECT_STREQ(collection.record(0).title, "t-1") << c.what;
    EXPECT_STREQ(collection.record(1).title, "t0") << c.what;
    EXPECT_STREQ(collection.record(1000).title, "t999") << c.what;
  }
}

// A source read at offsets, as a file is, that may claim another size than it holds and may fail
// from a given byte on: every read that reaches it comes up short there.
class PositionalReader final : public ByteReader {
 public:
  PositionalReader(const std::vector<std::uint8_t>& bytes, std::size_t claimed, std::size_t failsAt)
      : bytes_(bytes), claimed_(claimed), end_(std::min(bytes.size(), failsAt)) {}
  std::size_t read(void* buffer, std::size_t count) override {
    const std::size_t got = readAt(offset_, buffer, count);
    offset_ += got;
    return got;
  }
  std::size_t expectedSize() override { return claimed_; }
  bool positional() const override { return true; }
  std::size_t readAt(std::uint64_t offset, void* buffer, std::size_t count) override {
    if (offset >= end_) return 0;
    const std::size_t n = std::min<std::size_t>(count, end_ - static_cast<std::size_t>(offset));
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t claimed_;
  std::size_t end_;
  std::size_t offset_ = 0;
};

// Records of every kind a load treats apart: repeated and new names, the types, records to repair
// (no terminator, no path, a negative flag word), doubled backslashes, missing flags.
std::vector<std::uint8_t> variedFile(int count) {
  const char* types[] = {".mp3", ".ogg", ".flac", ".wav", ".wma", ".averylongtype", ""};
  std::vector<TrackRecord> records;
  for (int i = 0; i < count; ++i) {
    const std::string artist = "artist " + std::to_string(i / 7);
    const std::string album = "album " + std::to_string((i * 37) % 501);
    const std::string path = "c:\\m\\" + std::to_string(i) + types[i % 7];
    TrackRecord r = makeTrack({.artist = i % 11 ? artist.c_str() : "", .title = "t", .album = album.c_str(),
                               .path = path.c_str(), .flags = i % 13 ? 0u : std::uint32_t{TRACK_MISSING}});
    if (i % 97 == 0) std::memset(r.artist, 'x', sizeof r.artist);
    if (i % 101 == 0) r.path[0] = '\0';
    if (i % 103 == 0) r.flags = 0x80000001u;
    records.push_back(r);
  }
  return bytesOf(records);
}

TEST(EntryOwnership, ALoadInPartsGivesWhatALoadInOrderGives) {
  constexpr std::size_t kWhole = 3000, kRecord = kTrackRecordSize;
  const std::vector<std::uint8_t> bytes = variedFile(kWhole);
  struct Case {
    const char* what;
    std::size_t records;  // of bytes, the file holds this many records' worth
    std::size_t extraBytes;
    std::size_t claimed;
    std::size_t failsAt;
  } cases[] = {
      {"as claimed", kWhole, 0, kWhole * kRecord, SIZE_MAX},
      {"the fewest records read in parts", 512, 0, 512 * kRecord, SIZE_MAX},
      {"one short of that", 511, 0, 511 * kRecord, SIZE_MAX},
      {"a part of a record at the end", 2000, 300, 2000 * kRecord + 300, SIZE_MAX},
      {"claims less than it holds", kWhole, 0, 1000 * kRecord, SIZE_MAX},
      {"claims more than it holds", kWhole, 0, 5000 * kRecord, SIZE_MAX},
      {"fails inside a record", kWhole, 0, kWhole * kRecord, 1500 * kRecord + 100},
      {"fails where a read begins", kWhole, 0, kWhole * kRecord, 1024 * kRecord},
      {"fails at once", kWhole, 0, kWhole * kRecord, 0},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.begin() + c.records * kRecord + c.extraBytes);
    // The same bytes as a plain source gives them, read in order, is what the load must match.
    const std::vector<std::uint8_t> given(file.begin(), file.begin() + std::min(file.size(), c.failsAt));
    TrackCollection inParts, inOrder;
    for (TrackCollection* collection : {&inParts, &inOrder}) {
      collection->typeTexts().setLookup([](std::string_view extension) { return extension == ".ogg" ? "Ogg" : ""; });
      collection->addRecord(numbered(-1));
    }
    PositionalReader positional(file, c.claimed, c.failsAt);
    MisjudgingReader ordered(given, 0);
    std::size_t repairedInParts = 0, repairedInOrder = 0;
    const std::size_t loaded = inParts.loadRecords(positional, &repairedInParts);
    EXPECT_EQ(loaded, inOrder.loadRecords(ordered, &repairedInOrder)) << c.what;
    EXPECT_EQ(loaded, given.size() / kRecord) << c.what;
    EXPECT_EQ(repairedInParts, repairedInOrder) << c.what;
    ASSERT_EQ(inParts.size(), inOrder.size()) << c.what;
    for (std::size_t i = 0; i < inParts.size(); ++i) {
      ASSERT_EQ(std::memcmp(&inParts.record(i), &inOrder.record(i), kRecord), 0) << c.what << " row " << i;
      ASSERT_EQ(inParts.typeText(i), inOrder.typeText(i)) << c.what << " row " << i;
    }
    EXPECT_EQ(inParts.artistNames().sorted(), inOrder.artistNames().sorted()) << c.what;
    EXPECT_EQ(inParts.albumNames().sorted(), inOrder.albumNames().sorted()) << c.what;
    EXPECT_EQ(inParts.typeTexts().lookups(), inOrder.typeTexts().lookups()) << c.what;
    std::set<const TrackEntry*> distinct(inParts.entries().begin(), inParts.entries().end());
    EXPECT_EQ(distinct.size(), inParts.size()) << c.what << ": two rows share an entry";
  }
}

TEST(EntryOwnership, AStdioFileLoadsFromWhereItStands) {
  // Asking a file its size must not move the reading position, and a file large enough to be read
  // in parts is read at offsets from there too.
  for (const int count : {5, 602}) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::vector<std::uint8_t> bytes = fileOf(0, count);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fseek(file, static_cast<long>(2 * kTrackRecordSize), SEEK_SET);
    StdioReader source(file);
    EXPECT_EQ(source.expectedSize(), (count - 2) * kTrackRecordSize);
    TrackCollection collection;
    EXPECT_EQ(collection.loadRecords(source), static_cast<std::size_t>(count - 2));
    std::fclose(file);
    std::vector<std::string> titles;
    for (int n = 2; n < count; ++n) titles.push_back("t" + std::to_string(n));
    expectRows(collection, titles, "from the third record");
  }
}

TEST(EntryPool, GivenBackEntriesAreTakenBeforeThePoolGrows) {
  EntryPool pool;
  pool.reserve(10);
  EXPECT_EQ(pool.capacity(), 10u);
  std::vector<TrackEntry*> taken;
  for (int i = 0; i < 10; ++i) taken.push_back(pool.take());
  // A reserved block hands its entries out in order, as a file's records lie.
  for (int i = 1; i < 10; ++i) EXPECT_EQ(taken[i], taken[i - 1] + 1);
  pool.giveBack(taken[3]);
  pool.giveBack(taken[7]);
  std::set<TrackEntry*> again = {pool.take(), pool.take()};
  EXPECT_EQ(again, (std::set<TrackEntry*>{taken[3], taken[7]}));
  EXPECT_EQ(pool.capacity(), 10u);
  pool.take();  // the pool is full: a new block
  EXPECT_GT(pool.capacity(), 10u);
}

TEST(EntryPool, AReserveUsesWhatIsLeftAndAddsOnlyTheRest) {
  EntryPool pool;
  pool.reserve(4);
  TrackEntry* first = pool.take();
  pool.giveBack(first);
  pool.reserve(10);  // 4 left (one given back, three never taken): 6 more
  EXPECT_EQ(pool.capacity(), 10u);
  std::set<TrackEntry*> taken;
  for (int i = 0; i < 10; ++i) taken.insert(pool.take());
  EXPECT_EQ(taken.size(), 10u);
  EXPECT_TRUE(taken.count(first));
  EXPECT_EQ(pool.capacity(), 10u);
  pool.giveBack(first);
  pool.clear();
  EXPECT_EQ(pool.capacity(), 0u);
  // Nothing from before the clear is handed out again: the next entry comes from a new block.
  pool.take();
  EXPECT_GT(pool.capacity(), 0u);
}

#if ORVANE_ENTRY_POOL_POISONS
TEST(EntryOwnershipDeathTest, ARecordReadAfterItsRemovalIsReported) {
  TrackCollection collection;
  loadBytes(collection, fileOf(0, 3));
  const TrackRecord* removed = &collection.record(1);
  collection.removeRecord(1);
  EXPECT_DEATH({ std::printf("%d\n", removed->title[0]); }, "use-after-poison");
}
#endif

}  // namespace
}  // namespace orvane
