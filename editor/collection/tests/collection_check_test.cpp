#include "editor/collection/portable/collection_check.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/portable/track_record_ops.h"
#include "testing/portable/track_fixture.h"

namespace orvane {
namespace {

TEST(RecordNeedsRepair, OnlyRecordsTheEditorNeverWrites) {
  struct Case {
    void (*damage)(TrackRecord&);
    bool needsRepair;
    const char* shows;
  } cases[] = {
      {[](TrackRecord&) {}, false, "as the Editor writes it"},
      {[](TrackRecord& r) { r.path[1] = '\\'; r.path[2] = '\\'; }, false, "doubled backslashes are an old writer's habit"},
      {[](TrackRecord& r) { std::memset(r.artist, 'a', sizeof r.artist); }, true, "artist runs into the title"},
      {[](TrackRecord& r) { std::memset(r.album, 'a', sizeof r.album); }, true, "album runs into the path"},
      {[](TrackRecord& r) { std::memset(r.path, 'p', sizeof r.path); }, true, "path without its end"},
      {[](TrackRecord& r) { r.path[0] = '\0'; }, true, "no path at all"},
      {[](TrackRecord& r) { r.flags = 0x80000000u; }, true, "flags with the top bit set"},
  };
  for (const Case& c : cases) {
    TrackRecord record = testing::makeTrack({.artist = "Amy", .title = "One", .path = "c:\\m\\a.mp3"});
    c.damage(record);
    EXPECT_EQ(recordNeedsRepair(record), c.needsRepair) << c.shows;
  }
}

TEST(CollectionFileCheck, TellsADamagedFileFromAMendedOne) {
  struct Case {
    std::uint64_t fileSize;
    std::size_t records, repaired;
    bool damaged;
    const char* reasonPart;
  } cases[] = {
      {0, 0, 0, false, ""},
      {648 * 3, 3, 1, false, ""},
      {648 * 4, 4, 2, false, ""},                                    // half is not most
      {648 * 4, 4, 3, true, "3 of its 4 tracks"},
      {648 * 2 + 100, 2, 0, true, "1396 bytes is not a whole number of 648-byte"},
      {100, 0, 0, true, "100 bytes"},
  };
  for (const Case& c : cases) {
    CollectionFileCheck check{c.fileSize, c.records, c.repaired};
    EXPECT_EQ(check.looksDamaged(), c.damaged) << c.fileSize << " " << c.repaired;
    EXPECT_NE(check.reason().find(c.reasonPart), std::string::npos) << check.reason();
    if (!c.damaged) {
      EXPECT_TRUE(check.reason().empty());
    }
  }
}

TEST(SetAsideName, KeepsTheFolderAndTheExtension) {
  EXPECT_EQ(setAsideName("C:\\Music\\Music.mcc", 2026, 12, 31, 10, 5, 42),
            "C:\\Music\\Music (kept 2026-12-31 10.05.42).mcc");
  EXPECT_EQ(setAsideName("C:\\My.Music\\collection", 2027, 1, 2, 3, 4, 5),
            "C:\\My.Music\\collection (kept 2027-01-02 03.04.05)")
      << "a dot in a folder name is no extension";
}

}  // namespace
}  // namespace orvane
