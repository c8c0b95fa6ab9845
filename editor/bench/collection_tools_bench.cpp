// Speed of the collection tools under Wine, each beside a plain loop of the same file system
// calls on the same files:
//   Arrange Files: 20,000 files on one volume, the worker against MoveFileEx alone;
//   Locate Missing Files: 20,000 missing records over a tree of 5,000 folders, against a plain
//     recursive listing of that tree;
//   Highlight Missing Files: 200,000 records, against a plain loop of the same existence checks.
// Each run's figures are the best of three tries, the tool and its plain loop taking turns: other
// work on the machine only ever adds time, and turns give both sides the same weather.
// Run by scripts/collection-tools-bench.sh, never by CI:  collection_tools_bench [--runs N]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "editor/arrange/arrange_worker.h"
#include "editor/arrange/portable/arrangement_pattern.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/missing/missing_commands.h"
#include "editor/missing/portable/missing_tracks.h"
#include "foundation/portable/text.h"
#include "foundation/unique_handle.h"

namespace orvane {
namespace {

constexpr int kArrangeFiles = 20000;
constexpr int kSourceFolders = 200;
constexpr int kArtists = 500;
constexpr int kTopFolders = 50;
constexpr int kSubFoldersEach = 99;  // 50 + 50 x 99 = 5,000 folders
constexpr int kLocateRecords = 20000;
constexpr int kHighlightRecords = 200000;
constexpr int kGoneFolders = 2000;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool makeFile(const std::string& path) {
  UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file && WriteFile(file.get(), "0123456789abcdef", 16, &written, nullptr) && written == 16;
}

void removeTree(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  UniqueFindFile find(FindFirstFileA((folder + "*").c_str(), &entry));
  if (find) {
    do {
      const std::string name = entry.cFileName;
      if (name == "." || name == "..") continue;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        removeTree(folder + name + "\\");
      else
        DeleteFileA((folder + name).c_str());
    } while (FindNextFileA(find.get(), &entry));
  }
  find.reset();
  RemoveDirectoryA(folder.c_str());
}

// Every entry below folder, folders first, as the missing-file search lists them.
std::size_t listTree(const std::string& folder) {
  std::size_t entries = 0;
  std::vector<std::string> folders;
  WIN32_FIND_DATAA entry;
  UniqueFindFile find(FindFirstFileA((folder + "*").c_str(), &entry));
  if (!find) return 0;
  do {
    const std::string name = entry.cFileName;
    ++entries;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..") folders.push_back(name);
  } while (FindNextFileA(find.get(), &entry));
  find.reset();
  for (const std::string& name : folders) entries += listTree(folder + name + "\\");
  return entries;
}

constexpr int kTries = 3;

// Best of the tries of one run: try(tool, plain) measures both once.
template <typename Try>
bool bestOf(Try&& attempt, double& tool, double& plain) {
  tool = plain = 1e300;
  for (int i = 0; i < kTries; ++i) {
    double t = 0, p = 0;
    if (!attempt(t, p)) return false;
    tool = std::min(tool, t);
    plain = std::min(plain, p);
  }
  return true;
}

struct Row {
  const char* what;
  const char* plain;
  double tool;     // seconds
  double against;  // seconds
  double target;   // the tool may take this many times the plain loop
};

void print(const Row& row, int run, double perItems) {
  std::printf("%-24s run %d: %9.3f ms  %-28s %9.3f ms  ratio %5.2f (target <= %.1f)  [%.4f vs %.4f ms per item]\n",
              row.what, run, row.tool * 1000, row.plain, row.against * 1000, row.tool / row.against, row.target,
              row.tool * 1000 / perItems, row.against * 1000 / perItems);
  std::fflush(stdout);
}

// --- Arrange Files ----------------------------------------------------------------------------

std::string sourcePath(const std::string& base, int i) {
  char name[64];
  std::snprintf(name, sizeof name, "src\\f%03d\\t%05d.mp3", i % kSourceFolders, i);
  return base + name;
}

bool arrangeTry(const std::string& base, double& tool, double& against) {
  std::vector<arrange::ArrangeItem> items;
  items.reserve(kArrangeFiles);
  for (int i = 0; i < kArrangeFiles; ++i) {
    arrange::ArrangeItem item;
    item.row = static_cast<std::size_t>(i);
    copyBounded(item.record.path, sourcePath(base, i));
    char text[64];
    std::snprintf(text, sizeof text, "Artist %03d", i % kArtists);
    copyBounded(item.record.artist, text);
    std::snprintf(text, sizeof text, "Title %05d", i);
    copyBounded(item.record.title, text);
    items.push_back(std::move(item));
  }
  arrange::ArrangeSettings settings;
  settings.root = base + "arranged";
  settings.pattern = arrange::kDefaultArrangement;

  Clock::time_point start = Clock::now();
  arrange::ArrangeWorker worker(std::move(items), settings, nullptr, 0);
  worker.start();
  worker.join();
  tool = secondsSince(start);
  const std::vector<arrange::ArrangedMove> moves = worker.takeMoves();
  if (moves.size() != static_cast<std::size_t>(kArrangeFiles)) {
    std::fprintf(stderr, "arrange: %zu of %d files moved\n", moves.size(), kArrangeFiles);
    return false;
  }
  // Back to the sources, untimed; the target folders stay, so the plain loop needs no folders made.
  for (const auto& move : moves) MoveFileExA(move.to.c_str(), move.from.c_str(), 0);

  start = Clock::now();
  int failed = 0;
  // The worker's own call: on one volume each move is this and nothing else.
  for (const auto& move : moves)
    failed += MoveFileExA(move.from.c_str(), move.to.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : 1;
  against = secondsSince(start);
  for (const auto& move : moves) MoveFileExA(move.to.c_str(), move.from.c_str(), 0);
  removeTree(base + "arranged\\");
  if (failed != 0) {
    std::fprintf(stderr, "arrange: %d plain moves failed\n", failed);
    return false;
  }
  return true;
}

bool arrangeRun(const std::string& base, int run) {
  double tool = 0, against = 0;
  if (!bestOf([&](double& t, double& p) { return arrangeTry(base, t, p); }, tool, against)) return false;
  print({"Arrange Files", "MoveFileEx loop", tool, against, 1.5}, run, kArrangeFiles);
  return true;
}

bool prepareArrange(const std::string& base) {
  CreateDirectoryA((base + "src").c_str(), nullptr);
  for (int f = 0; f < kSourceFolders; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "src\\f%03d", f);
    if (!CreateDirectoryA((base + name).c_str(), nullptr)) return false;
  }
  for (int i = 0; i < kArrangeFiles; ++i)
    if (!makeFile(sourcePath(base, i))) return false;
  return true;
}

// --- Missing files ----------------------------------------------------------------------------

std::string leafFolder(const std::string& base, int leaf) {
  char name[48];
  std::snprintf(name, sizeof name, "tree\\a%02d\\b%02d\\", leaf / kSubFoldersEach, leaf % kSubFoldersEach);
  return base + name;
}

std::string treeFileName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "m%05d.mp3", i);
  return name;
}

constexpr int kLeaves = kTopFolders * kSubFoldersEach;

bool prepareTree(const std::string& base) {
  CreateDirectoryA((base + "tree").c_str(), nullptr);
  for (int top = 0; top < kTopFolders; ++top) {
    char name[32];
    std::snprintf(name, sizeof name, "tree\\a%02d", top);
    if (!CreateDirectoryA((base + name).c_str(), nullptr)) return false;
  }
  for (int leaf = 0; leaf < kLeaves; ++leaf) {
    std::string folder = leafFolder(base, leaf);
    folder.pop_back();
    if (!CreateDirectoryA(folder.c_str(), nullptr)) return false;
  }
  for (int i = 0; i < kLocateRecords; ++i)
    if (!makeFile(leafFolder(base, i % kLeaves) + treeFileName(i))) return false;
  return true;
}

void fillMissing(TrackCollection& collection, const std::string& base) {
  collection.clear();
  TrackRecord record{};
  // All but one are in the tree; the last is nowhere, so the search covers the whole tree. They
  // were in 2,000 folders that are gone, ten each, as albums are.
  for (int i = 0; i < kLocateRecords - 1; ++i) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "gone\\g%04d\\", i % kGoneFolders);
    copyBounded(record.path, base + folder + treeFileName(i));
    collection.addRecord(record);
  }
  copyBounded(record.path, base + "gone\\nowhere.mp3");
  collection.addRecord(record);
}

bool locateTry(const std::string& base, double& tool, double& against) {
  TrackCollection collection;
  fillMissing(collection, base);
  Clock::time_point start = Clock::now();
  missing::MissingIndex index(collection, missing::PresenceCheck());
  missing::searchForMissing(base + "tree", index);
  tool = secondsSince(start);
  if (index.missing() != static_cast<std::size_t>(kLocateRecords) ||
      index.found() != static_cast<std::size_t>(kLocateRecords - 1)) {
    std::fprintf(stderr, "locate: %zu of %zu found\n", index.found(), index.missing());
    return false;
  }
  start = Clock::now();
  const std::size_t entries = listTree(base + "tree\\");
  against = secondsSince(start);
  return entries >= static_cast<std::size_t>(kLocateRecords);
}

bool locateRun(const std::string& base, int run) {
  double tool = 0, against = 0;
  if (!bestOf([&](double& t, double& p) { return locateTry(base, t, p); }, tool, against)) return false;
  print({"Locate Missing Files", "recursive listing", tool, against, 2.0}, run, kLocateRecords);
  return true;
}

bool highlightTry(const std::string& base, double& tool, double& against) {
  TrackCollection collection;
  TrackRecord record{};
  for (int i = 0; i < kHighlightRecords; ++i) {
    // Half the records on files of the tree, half on names that are not there.
    const int file = (i / 2) % kLocateRecords;
    const std::string folder = leafFolder(base, file % kLeaves);
    char gone[32];
    std::snprintf(gone, sizeof gone, "x%06d.mp3", i);
    copyBounded(record.path, i % 2 == 0 ? folder + treeFileName(file) : folder + gone);
    collection.addRecord(record);
  }
  Clock::time_point start = Clock::now();
  const std::size_t marked = missing::markMissing(collection, missing::PresenceCheck());
  tool = secondsSince(start);
  start = Clock::now();
  std::size_t absent = 0;
  for (std::size_t i = 0; i < collection.size(); ++i) {
    const DWORD attributes = GetFileAttributesA(collection.record(i).path);
    absent += attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 1 : 0;
  }
  against = secondsSince(start);
  if (marked != absent || marked != static_cast<std::size_t>(kHighlightRecords / 2)) {
    std::fprintf(stderr, "highlight: %zu marked, %zu absent\n", marked, absent);
    return false;
  }
  return true;
}

bool highlightRun(const std::string& base, int run) {
  double tool = 0, against = 0;
  if (!bestOf([&](double& t, double& p) { return highlightTry(base, t, p); }, tool, against)) return false;
  print({"Highlight Missing Files", "GetFileAttributes loop", tool, against, 1.5}, run, kHighlightRecords);
  return true;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  using namespace orvane;
  int runs = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string base = std::string(temp) + "orvane-tools-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  if (!CreateDirectoryA(base.c_str(), nullptr)) {
    std::fprintf(stderr, "cannot make %s\n", base.c_str());
    return 1;
  }
  std::printf("collection tools under Wine, %d runs, in %s\n", runs, base.c_str());
  bool ok = prepareArrange(base) && prepareTree(base);
  if (!ok) std::fprintf(stderr, "the bench's files could not be made\n");
  for (int run = 1; ok && run <= runs; ++run) ok = arrangeRun(base, run);
  for (int run = 1; ok && run <= runs; ++run) ok = locateRun(base, run);
  for (int run = 1; ok && run <= runs; ++run) ok = highlightRun(base, run);
  removeTree(base);
  return ok ? 0 : 1;
}
