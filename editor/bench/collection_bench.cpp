// Speed and memory of the collection on 200,000 generated tracks, each measured beside its plain
// counterpart in the same run; the ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/collection/portable/track_collection.h"
#include "editor/selective_play/portable/selective_rule.h"
#include "foundation/portable/text.h"

namespace orvane {
namespace {

constexpr std::size_t kTracks = 200000;

std::string benchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/";
}
const std::string kCollectionPath = benchFolder() + "orvane_bench_collection.mcc";
const std::string kSavePath = benchFolder() + "orvane_bench_saved.mcc";
const std::string kPlainPath = benchFolder() + "orvane_bench_plain.bin";

class StdioSink final : public ByteSink {
 public:
  explicit StdioSink(std::FILE* file) : file_(file) {}
  bool write(const void* data, std::size_t count) override { return std::fwrite(data, 1, count, file_) == count; }

 private:
  std::FILE* file_;
};

std::vector<TrackRecord> generateTracks() {
  std::mt19937 random(2024);
  const char* extensions[] = {".mp3", ".mp3", ".mp3", ".ogg", ".flac", ".wma"};
  std::vector<TrackRecord> records(kTracks);
  for (std::size_t i = 0; i < kTracks; ++i) {
    TrackRecord& r = records[i];
    r = TrackRecord{};
    unsigned artist = random() % 4000;
    unsigned album = random() % 8;
    std::string artistName = "Artist " + std::to_string(artist);
    std::string albumName = artistName + " Album " + std::to_string(album);
    std::string title = "Track title " + std::to_string(random() % 100000);
    copyBounded(r.artist, artistName);
    copyBounded(r.album, albumName);
    copyBounded(r.title, title);
    copyBounded(r.path, "C:\\Music\\" + artistName + "\\" + albumName + "\\" + title + extensions[random() % 6]);
    r.preference = static_cast<std::uint8_t>(random() % 10);
    r.year = static_cast<std::int16_t>(1960 + random() % 65);
    r.genreIds[0] = static_cast<std::uint16_t>(1 + random() % 40);
    r.trackNumber = static_cast<std::uint8_t>(random() % 20);
    r.lengthMs = random() % 600000;
    r.volumeBoost = 500;
    r.flags = TRACK_NEW;
  }
  // A saved collection is in Artist order, as saving sorts it.
  std::sort(records.begin(), records.end(),
            [](const TrackRecord& a, const TrackRecord& b) { return compareNoCase(a.artist, b.artist) < 0; });
  return records;
}

GenreTable genreTable() {
  GenreTable table;
  table.setIdSource([next = std::uint16_t{1}]() mutable { return next++; });
  for (int i = 1; i <= 40; ++i) table.findGenre("Genre " + std::to_string(i), true);
  return table;
}

void writeFile(const std::string& path, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

std::size_t fileSize() {
  static const std::size_t size = [] {
    std::vector<TrackRecord> records = generateTracks();
    writeFile(kCollectionPath, records.data(), records.size() * sizeof(TrackRecord));
    return records.size() * sizeof(TrackRecord);
  }();
  return size;
}

void BM_PlainRead(benchmark::State& state) {
  std::size_t size = fileSize();
  for (auto _ : state) {
    std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
    std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
    std::size_t got = std::fread(buffer.get(), 1, size, f);
    std::fclose(f);
    benchmark::DoNotOptimize(buffer.get());
    if (got != size) state.SkipWithError("short read");
  }
}

// The same file read front to back in pieces into one reused buffer, as buildActiveList reads it.
void BM_PlainStreamingRead(benchmark::State& state) {
  fileSize();
  std::vector<std::uint8_t> buffer(1u << 18);
  for (auto _ : state) {
    std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
    while (std::fread(buffer.data(), 1, buffer.size(), f) == buffer.size()) benchmark::DoNotOptimize(buffer.data());
    std::fclose(f);
  }
}

void BM_LoadCollection(benchmark::State& state) {
  fileSize();
  for (auto _ : state) {
    auto collection = std::make_unique<TrackCollection>();
    std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
    StdioReader source(f);
    collection->loadRecords(source);
    std::fclose(f);
    benchmark::DoNotOptimize(collection->size());
    state.PauseTiming();
    collection.reset();
    state.ResumeTiming();
  }
}

void BM_PlainWrite(benchmark::State& state) {
  std::size_t size = fileSize();
  std::vector<std::uint8_t> bytes(size, 1);
  for (auto _ : state) {
    writeFile(kPlainPath, bytes.data(), bytes.size());
  }
}

std::unique_ptr<TrackCollection> loadedCollection() {
  auto collection = std::make_unique<TrackCollection>();
  collection->genres() = genreTable();
  std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
  StdioReader source(f);
  collection->loadRecords(source);
  std::fclose(f);
  return collection;
}

// As saving does: the records, their genre ids cleaned, streamed to a temporary file beside the
// target, which then replaces it.
void BM_SaveCollection(benchmark::State& state) {
  fileSize();
  auto collection = loadedCollection();
  for (auto _ : state) {
    std::string temp = kSavePath + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    StdioSink sink(f);
    collection->writeRecords(sink);
    std::fflush(f);
    std::fclose(f);
    std::rename(temp.c_str(), kSavePath.c_str());
  }
}

struct SortFixture {
  std::unique_ptr<TrackCollection> collection = loadedCollection();
  std::vector<TrackEntry*> unsorted;
  SortFixture() {
    for (const auto& e : collection->entries()) unsorted.push_back(e.get());
    std::shuffle(unsorted.begin(), unsorted.end(), std::mt19937(99));
  }
};

SortFixture& sortFixture() {
  static SortFixture fixture;
  return fixture;
}

void BM_SortByArtistQuicksort(benchmark::State& state) {
  fileSize();
  SortFixture& fixture = sortFixture();
  std::vector<TrackEntry*> items;
  SortState byArtist{kColumnArtist, false, -1};
  for (auto _ : state) {
    state.PauseTiming();
    items = fixture.unsorted;
    state.ResumeTiming();
    sortTracks(items.data(), 0, static_cast<std::ptrdiff_t>(items.size()) - 1, byArtist, &fixture.collection->genres());
    benchmark::DoNotOptimize(items.data());
  }
}

void BM_SortByArtistStdSort(benchmark::State& state) {
  fileSize();
  SortFixture& fixture = sortFixture();
  std::vector<TrackEntry*> items;
  const GenreTable* genres = &fixture.collection->genres();
  TrackLess pass1(kColumnArtist, false, -1, genres);
  TrackLess pass2(kColumnArtist, false, -1, genres);
  auto less1 = [&](const TrackEntry* a, const TrackEntry* b) { return pass1(*a, *b); };
  auto less2 = [&](const TrackEntry* a, const TrackEntry* b) { return pass2(*a, *b); };
  for (auto _ : state) {
    state.PauseTiming();
    items = fixture.unsorted;
    state.ResumeTiming();
    std::sort(items.begin(), items.end(), less1);
    std::sort(items.begin(), items.end(), less2);
    benchmark::DoNotOptimize(items.data());
  }
}

void BM_BuildActiveList(benchmark::State& state) {
  fileSize();
  GenreTable genres = genreTable();
  std::vector<SelectiveRule> ruleList;
  for (int a = 0; a < 4000; a += 3) ruleList.push_back(makeTextRule(RULE_ARTIST_OFF, "Artist " + std::to_string(a)));
  for (int g = 1; g <= 40; g += 4) ruleList.push_back(makeTextRule(RULE_GENRE_INDETERMINATE, "Genre " + std::to_string(g)));
  ruleList.push_back(makeTextRule(RULE_GENRE_EXCLUDE, "Genre 7"));
  ruleList.push_back(makePreferenceRule(2));
  ruleList.push_back(makeYearRule(1970, 0));
  SelectiveRules rules(ruleList);
  rules.useGenres(&genres);
  for (auto _ : state) {
    std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
    StdioReader source(f);
    std::size_t read = 0;
    std::vector<std::uint32_t> passing = decideActiveTracks(source, rules, read);
    std::fclose(f);
    writeFile(kPlainPath, passing.data(), passing.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(passing.data());
  }
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainStreamingRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadCollection)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SaveCollection)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SortByArtistStdSort)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SortByArtistQuicksort)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BuildActiveList)->Unit(benchmark::kMillisecond)->MinTime(1.0);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

double loadedMemoryRatio() {
  std::size_t size = fileSize();
  std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
  auto collection = std::make_unique<TrackCollection>();
  std::FILE* f = std::fopen(kCollectionPath.c_str(), "rb");
  StdioReader source(f);
  collection->loadRecords(source);
  std::fclose(f);
  std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
  return double(after - before) / double(size);
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  orvane::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.times;
  auto ratio = [&](const char* what, const char* a, const char* b, double limit) {
    if (!t.count(a) || !t.count(b)) return;
    double r = t[a] / t[b];
    std::printf("%-48s %.2fx (limit %.1fx)\n", what, r, limit);
  };
  std::printf("\nRatios, %zu tracks:\n", orvane::kTracks);
  ratio("load / plain read into memory", "BM_LoadCollection/min_time:1.000", "BM_PlainRead/min_time:1.000", 2.0);
  ratio("save / plain write", "BM_SaveCollection/min_time:1.000", "BM_PlainWrite/min_time:1.000", 2.0);
  ratio("sort by Artist: quicksort / std::sort", "BM_SortByArtistQuicksort/min_time:1.000",
        "BM_SortByArtistStdSort/min_time:1.000", 1.5);
  ratio("buildActiveList / plain read into memory", "BM_BuildActiveList/min_time:1.000", "BM_PlainRead/min_time:1.000", 2.0);
  ratio("buildActiveList / plain streaming read", "BM_BuildActiveList/min_time:1.000",
        "BM_PlainStreamingRead/min_time:1.000", 2.0);
  ratio("load / plain streaming read (no memory kept)", "BM_LoadCollection/min_time:1.000",
        "BM_PlainStreamingRead/min_time:1.000", 2.0);
  std::printf("%-48s %.2fx (limit 1.3x)\n", "memory of the loaded collection / file size", orvane::loadedMemoryRatio());
  std::remove(orvane::kCollectionPath.c_str());
  std::remove(orvane::kSavePath.c_str());
  std::remove(orvane::kPlainPath.c_str());
  return 0;
}
