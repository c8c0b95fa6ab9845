// One search keystroke over a large collection: the Editor searches on every change of the box.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "editor/search/portable/track_search.h"
#include "foundation/portable/text.h"

namespace {

using orvane::TrackRecord;
using namespace orvane::search;

// Names of realistic lengths from a small syllable set, so that partial words hit often.
std::string name(std::mt19937& random, int minWords, int maxWords) {
  static const char* const kParts[] = {"tal", "low", "bay", "lan", "tern", "har", "bour", "mar", "row",
                                       "field", "salt", "road", "qui", "et", "night", "ses", "sion", "cold"};
  std::uniform_int_distribution<int> words(minWords, maxWords), parts(1, 3), part(0, 17);
  std::string out;
  for (int w = words(random); w > 0; --w) {
    if (!out.empty()) out += ' ';
    for (int p = parts(random); p > 0; --p) out += kParts[part(random)];
    out[out.size() - 1] = orvane::upperAscii(out.back());
  }
  return out;
}

const std::vector<TrackRecord>& collection(std::size_t count) {
  static std::vector<TrackRecord> records;
  if (records.size() != count) {
    std::mt19937 random(7);
    records.assign(count, TrackRecord{});
    for (TrackRecord& r : records) {
      orvane::copyBounded(r.artist, name(random, 1, 3));
      orvane::copyBounded(r.title, name(random, 1, 5));
      orvane::copyBounded(r.album, name(random, 1, 4));
    }
  }
  return records;
}

// The worst keystroke: no record matches, so every record is tested.
void BM_SearchWithoutMatch(benchmark::State& state) {
  const auto& records = collection(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    SearchQuery query("zebra", SearchFields{});
    benchmark::DoNotOptimize(findMatchingRow(records, query, 0));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchWithoutMatch)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Several words where the first is common and the whole rare: each record is tested deeply.
void BM_SearchManyWordsRareMatch(benchmark::State& state) {
  const auto& records = collection(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    SearchQuery query("low bay tern zzz", SearchFields{});
    benchmark::DoNotOptimize(findMatchingRow(records, query, 1));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchManyWordsRareMatch)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Common letters in a combination no name holds: the character sketch cannot rule records out,
// so every field is searched.
void BM_SearchCommonLettersNoMatch(benchmark::State& state) {
  const auto& records = collection(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    SearchQuery query("rowrowrowrow tal", SearchFields{});
    benchmark::DoNotOptimize(findMatchingRow(records, query, 0));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchCommonLettersNoMatch)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Full-width fields, the most text a record can hold.
void BM_SearchFullFields(benchmark::State& state) {
  std::vector<TrackRecord> records(static_cast<std::size_t>(state.range(0)));
  for (TrackRecord& r : records) {
    std::memset(r.artist, 'a', sizeof(r.artist) - 1);
    std::memset(r.title, 'b', sizeof(r.title) - 1);
    std::memset(r.album, 'c', sizeof(r.album) - 1);
  }
  for (auto _ : state) {
    SearchQuery query("abc", SearchFields{});
    benchmark::DoNotOptimize(findMatchingRow(records, query, 0));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchFullFields)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
