#include "editor/missing/portable/missing_tracks.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "foundation/portable/text.h"

namespace orvane::missing {
namespace {

TrackRecord at(const std::string& path) {
  TrackRecord record{};
  copyBounded(record.path, path);
  return record;
}

// A file system of folders (ending in "\") and the files in them, names compared without case.
struct FakeDisk {
  std::map<std::string, std::vector<std::string>> folders;
  bool present(const std::string& path) const {
    std::string_view name = fileNameOf(path);
    auto folder = folders.find(upperCased(path.substr(0, path.size() - name.size())));
    if (folder == folders.end()) return false;
    for (const std::string& f : folder->second)
      if (equalsNoCase(f, name)) return true;
    return false;
  }
  void add(const std::string& folder, const std::string& file) { folders[upperCased(folder)].push_back(file); }
  std::function<bool(const std::string&)> check() const {
    return [this](const std::string& p) { return present(p); };
  }
};

std::string pathOf(const TrackCollection& c, std::size_t row) { return std::string(fieldText(c.record(row).path)); }

TEST(MarkMissing, SetsAndClearsTheFlagAndCounts) {
  FakeDisk disk;
  disk.add("C:\\M\\", "here.mp3");
  TrackCollection c;
  c.addRecord(at("C:\\M\\here.mp3")).flags |= TRACK_MISSING;  // stale
  c.addRecord(at("C:\\M\\gone.mp3"));
  c.record(0).flags |= TRACK_MISSING | TRACK_SPECIAL2;
  EXPECT_EQ(markMissing(c, disk.check()), 1u);
  EXPECT_EQ(c.record(0).flags, TRACK_SPECIAL2) << "the stale mark is cleared, the rest kept";
  EXPECT_EQ(c.record(1).flags & TRACK_MISSING, TRACK_MISSING);
}

TEST(MissingIndex, TheFirstFolderInSearchOrderWinsAndSameNamesShareIt) {
  FakeDisk disk;
  TrackCollection c;
  c.addRecord(at("D:\\Old\\Lanterns.mp3"));
  c.addRecord(at("E:\\Other\\lanterns.MP3"));  // the same name in another case
  c.addRecord(at("D:\\Old\\Harbour.ogg"));
  c.addRecord(at("D:\\Old\\"));  // no file name: only marked
  MissingIndex index(c, disk.check());
  EXPECT_EQ(index.missing(), 4u);
  // The search hands the sub-folder before the chosen folder itself.
  index.folderListed("C:\\Music\\Sub\\", {"LANTERNS.mp3", "cover.jpg"});
  index.folderListed("C:\\Music\\", {"Lanterns.mp3", "Harbour.ogg"});
  EXPECT_EQ(pathOf(c, 0), "C:\\Music\\Sub\\Lanterns.mp3") << "deeper first; the record keeps its own name";
  EXPECT_EQ(pathOf(c, 1), "C:\\Music\\Sub\\lanterns.MP3");
  EXPECT_EQ(pathOf(c, 2), "C:\\Music\\Harbour.ogg");
  EXPECT_EQ(index.found(), 3u);
  EXPECT_EQ(c.record(0).flags & TRACK_MISSING, 0u);
  EXPECT_EQ(c.record(3).flags & TRACK_MISSING, TRACK_MISSING);
  EXPECT_TRUE(index.allFound()) << "a record without a file name is not waited for, so the search can stop";
}

TEST(MissingIndex, APathThatWouldNotFitWaitsForAShallowerFolder) {
  FakeDisk disk;
  TrackCollection c;
  c.addRecord(at("D:\\x.mp3"));
  MissingIndex index(c, disk.check());
  std::string deep = "C:\\" + std::string(255, 'd') + "\\";
  index.folderListed(deep, {"x.mp3"});
  EXPECT_EQ(index.found(), 0u);
  index.folderListed("C:\\", {"x.mp3"});
  EXPECT_EQ(pathOf(c, 0), "C:\\x.mp3");
  EXPECT_TRUE(index.allFound());
}

// The index gives what testing every missing record in every folder, in search order, gives.
TEST(MissingIndex, MatchesTheRecordByRecordSearchOnRandomTrees) {
  std::mt19937 random(14);
  for (int round = 0; round < 30; ++round) {
    FakeDisk disk;
    std::vector<std::string> order;  // folders in search order
    const int folderCount = 1 + static_cast<int>(random() % 12);
    for (int f = 0; f < folderCount; ++f) order.push_back("C:\\T\\" + std::to_string(round) + "\\f" + std::to_string(f) + "\\");
    for (const std::string& folder : order)
      for (int n = 0; n < 4; ++n) disk.add(folder, "s" + std::to_string(random() % 10) + (random() % 2 ? ".mp3" : ".MP3"));
    TrackCollection byIndex, byRecord;
    for (int r = 0; r < 25; ++r) {
      std::string path = (random() % 4 == 0 ? order[random() % order.size()] : std::string("Z:\\gone\\")) + "S" +
                         std::to_string(random() % 12) + ".mp3";
      byIndex.addRecord(at(path));
      byRecord.addRecord(at(path));
    }
    MissingIndex index(byIndex, disk.check());
    for (const std::string& folder : order) index.folderListed(folder, disk.folders[upperCased(folder)]);

    std::set<std::size_t> notPresent;
    for (std::size_t row = 0; row < byRecord.size(); ++row)
      if (!disk.present(pathOf(byRecord, row))) notPresent.insert(row);
    for (const std::string& folder : order) {
      for (std::size_t row = 0; row < byRecord.size(); ++row) {
        if (disk.present(pathOf(byRecord, row))) continue;
        std::string candidate = folder + std::string(fileNameOf(pathOf(byRecord, row)));
        if (disk.present(candidate)) copyBounded(byRecord.record(row).path, candidate);
      }
    }
    std::size_t found = 0;
    for (std::size_t row = 0; row < byRecord.size(); ++row) {
      ASSERT_EQ(pathOf(byIndex, row), pathOf(byRecord, row)) << "round " << round << " row " << row;
      if (notPresent.count(row) && disk.present(pathOf(byRecord, row))) ++found;
    }
    EXPECT_EQ(index.found(), found);
    EXPECT_EQ(index.missing(), notPresent.size());
  }
}

}  // namespace
}  // namespace orvane::missing
