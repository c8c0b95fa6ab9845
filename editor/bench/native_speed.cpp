// The portable core's share of each Editor action, natively: loading the records, the two-pass
// sort of a header click, one search keystroke and the cell texts of a page of rows. Prints the
// median of each as a figure line for the Windows run's table.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/app/portable/list_cells.h"
#include "editor/bench/portable/speed_collection.h"
#include "editor/bench/portable/speed_table.h"
#include "editor/collection/portable/track_collection.h"
#include "editor/search/portable/track_search.h"

namespace orvane::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;
// Searches come this far apart, as a user's keystrokes do: the search's worker threads, which look
// for the next scan for a moment after one, have gone to sleep.
constexpr auto kBetweenKeystrokes = std::chrono::milliseconds(20);

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

std::string collectionPath() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane_editor_speed.mcc";
}

// What the list draws for one row's text cells: the text, cut to the column with a
// fixed-pitch stand-in for the font's measure.
// Counts the measures too: under Windows each is a call into the font engine.
std::size_t measures = 0;

std::size_t formatPage(const TrackCollection& collection, std::size_t firstRow, int rows, const ColumnLayout& layout) {
  std::size_t characters = 0;
  const auto measure = [](std::string_view s) {
    ++measures;
    return static_cast<int>(s.size()) * 6;
  };
  for (int i = 0; i < rows && firstRow + i < collection.size(); ++i) {
    const TrackEntry& entry = *collection.entries()[firstRow + i];
    for (int position = 0; position < kColumnCount; ++position) {
      const int column = layout.order[position];
      if (column < 0) continue;
      const std::string value = cellText(column, entry, &collection.genres());
      if (value.empty()) continue;
      characters += fitText(value, layout.width[column] - 4, measure).size();
    }
  }
  return characters;
}

std::unique_ptr<TrackCollection> loadFile(const std::string& path,
                                          TrackCollection::LoadThreads threads = TrackCollection::LoadThreads::kAtOnce) {
  auto collection = std::make_unique<TrackCollection>();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return collection;
  StdioReader source(file);
  collection->loadRecords(source, nullptr, threads);
  std::fclose(file);
  return collection;
}

std::size_t searchFromTop(const TrackCollection& collection, const std::string& text) {
  const search::SearchQuery query(text, search::SearchFields{});
  const std::optional<std::size_t> row = search::findMatchingRowOf(
      collection.size(), query, 0, [&](std::size_t r) { return &collection.record(r); });
  return row ? *row : collection.size();
}

// The whole file into one new buffer: the floor that loading is held to.
std::size_t plainRead(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[static_cast<std::size_t>(size)]);
  const std::size_t got = std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file);
  std::fclose(file);
  volatile std::uint8_t touched = got ? buffer[got - 1] : 0;
  (void)touched;
  return got;
}

// Loading beside a plain read of the same file at each size, alternated run by run so that both
// meet the same machine. Loading is held to 1.5 times the read at every size.
bool compareLoadWithPlainRead(const std::string& path) {
  constexpr double kLimit = 1.5;
  constexpr auto kStill = std::chrono::milliseconds(20);
  std::printf("  %-9s %12s %12s %8s %12s\n", "tracks", "read (ms)", "load (ms)", "ratio", "ns / track");
  bool ok = true;
  for (const std::size_t count : {std::size_t{20000}, kSpeedTracks, std::size_t{1000000}}) {
    {
      const std::vector<TrackRecord> records = makeSpeedCollection(count);
      std::FILE* out = std::fopen(path.c_str(), "wb");
      const bool written = out && std::fwrite(records.data(), sizeof(TrackRecord), count, out) == count;
      if (out) std::fclose(out);
      if (!written) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
      }
    }
    std::vector<double> reads, loads;
    for (int i = 0; i < kRuns; ++i) {
      // Each starts with the machine still: the load's worker threads, which look for work for a
      // moment after each load, have gone to sleep, and wake for the load.
      std::this_thread::sleep_for(kStill);
      auto start = Clock::now();
      const std::size_t bytes = plainRead(path);
      reads.push_back(msSince(start));
      std::this_thread::sleep_for(kStill);
      start = Clock::now();
      std::unique_ptr<TrackCollection> collection = loadFile(path);
      loads.push_back(msSince(start));
      if (bytes != count * sizeof(TrackRecord) || collection->size() != count) {
        std::fprintf(stderr, "read %zu bytes and loaded %zu of %zu records\n", bytes, collection->size(), count);
        return false;
      }
    }
    const double read = median(reads), load = median(loads), ratio = load / read;
    std::printf("  %-9zu %12.2f %12.2f %7.2fx %12.1f%s\n", count, read, load, ratio, load * 1e6 / double(count),
                ratio <= kLimit ? "" : "  OVER 1.5x");
    ok = ok && ratio <= kLimit;
  }
  std::remove(path.c_str());
  return ok;
}

int run(int rowsPerPage) {
  const std::string loadPath = collectionPath() + ".sizes";
  std::printf("Loading beside a plain read of the same file\n");
  const bool loadWithinLimit = compareLoadWithPlainRead(loadPath);
  std::printf("  loading %s within 1.5x a plain read at every size\n\n", loadWithinLimit ? "stays" : "is NOT");

  const std::vector<TrackRecord> records = makeSpeedCollection();
  const std::string path = collectionPath();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out || std::fwrite(records.data(), sizeof(TrackRecord), records.size(), out) != records.size()) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    if (out) std::fclose(out);
    return 1;
  }
  std::fclose(out);
  std::printf("Portable core over %zu tracks, %d rows a page\n", records.size(), rowsPerPage);
  const ColumnLayout layout = defaultColumnLayout();
  std::vector<SpeedFigure> figures;

  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    // As the Editor starts: the file read on one thread beside its window.
    std::unique_ptr<TrackCollection> collection = loadFile(path, TrackCollection::LoadThreads::kOne);
    volatile std::size_t shown = formatPage(*collection, 0, rowsPerPage, layout);
    (void)shown;
    times.push_back(msSince(start));
    if (collection->size() != records.size()) {
      std::fprintf(stderr, "loaded %zu of %zu records\n", collection->size(), records.size());
      return 1;
    }
  }
  figures.push_back({"start", median(times)});

  // The Editor's header clicks: ascending on a new column, both passes, the focused row kept.
  std::unique_ptr<TrackCollection> collection = loadFile(path);
  collection->view().focusedRow = [] { return 0LL; };
  std::vector<double> artist, album;
  for (int i = 0; i < kRuns; ++i) {
    for (int column : {kColumnArtist, kColumnAlbum}) {
      SortState& state = collection->sortState();
      state.sortColumn = column;
      state.sortDescending = false;
      const auto start = Clock::now();
      collection->sortCollection(-1, -1, true, true);
      (column == kColumnArtist ? artist : album).push_back(msSince(start));
    }
  }
  figures.push_back({"sort_artist", median(artist)});
  figures.push_back({"sort_album", median(album)});

  // Searching runs over the order the Windows side searches in: Artist, as loaded.
  collection = loadFile(path);
  const SearchTexts texts = speedSearchTexts(records);
  for (const auto& [key, text] : {std::pair<const char*, std::string>{"search_late", texts.late},
                                  std::pair<const char*, std::string>{"search_none", texts.none}}) {
    times.clear();
    std::size_t row = 0;
    for (int i = 0; i < kRuns * 3; ++i) {
      std::this_thread::sleep_for(kBetweenKeystrokes);
      const auto start = Clock::now();
      row = searchFromTop(*collection, text);
      times.push_back(msSince(start));
    }
    std::printf("  \"%s\" lands on row %zu\n", text.c_str(), row);
    figures.push_back({key, median(times)});
  }

  // After a sort by title the rows' records lie scattered in memory.
  collection->sortState().sortColumn = kColumnTrack;
  collection->sortState().sortDescending = false;
  collection->sortCollection(-1, -1, true, true);
  times.clear();
  for (int i = 0; i < kRuns * 3; ++i) {
    std::this_thread::sleep_for(kBetweenKeystrokes);
    const auto start = Clock::now();
    const std::size_t row = searchFromTop(*collection, texts.none);
    times.push_back(msSince(start));
    if (row != collection->size()) {
      std::fprintf(stderr, "\"%s\" matched row %zu after the sort by title\n", texts.none.c_str(), row);
      return 1;
    }
  }
  figures.push_back({"search_none_scattered", median(times)});
  collection = loadFile(path);

  measures = 0;
  formatPage(*collection, 100000, rowsPerPage, layout);
  std::printf("  a page of %d rows measures text %zu times\n", rowsPerPage, measures);
  times.clear();
  for (int i = 0; i < kRuns * 10; ++i) {
    const auto start = Clock::now();
    volatile std::size_t shown = formatPage(*collection, 100000, rowsPerPage, layout);
    (void)shown;
    times.push_back(msSince(start));
  }
  figures.push_back({"paint_page", median(times)});

  for (const SpeedFigure& f : figures) std::fputs(figureLine(f).c_str(), stdout);
  std::remove(path.c_str());
  return 0;
}

}  // namespace
}  // namespace orvane::bench

std::string readText(const char* path) {
  std::string text;
  if (std::FILE* file = std::fopen(path, "rb")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--table") {
    using namespace orvane::bench;
    std::fputs(speedTable(parseFigures(readText(argv[2])), parseFigures(readText(argv[3]))).c_str(), stdout);
    return 0;
  }
  // Loading alone, for comparing two builds run after run.
  if (argc == 2 && std::string(argv[1]) == "--loading") {
    using namespace orvane::bench;
    return compareLoadWithPlainRead(collectionPath() + ".sizes") ? 0 : 1;
  }
  // The Windows run prints how many rows its maximised list shows; 1600x1200 gives about 70.
  int rows = argc > 1 ? std::atoi(argv[1]) : 70;
  if (rows <= 0 || rows > 1000) rows = 70;
  return orvane::bench::run(rows);
}
