// Reads technical data and tags from 10,000 files of mixed formats, with our readers and with
// TagLib, over the same files in the same run, and prints how many times faster ours are.
#include <benchmark/benchmark.h>

#include <fileref.h>
#include <tag.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/portable/text.h"
#include "plugins/codecs/bench/bench_readers.h"
#include "plugins/codecs/tests/codec_oracle.h"

namespace fs = std::filesystem;
using namespace orvane::codec;

namespace {

constexpr std::size_t kFileCount = 10000;

struct BenchFile {
  std::string path;
  bench::BenchReader read;
};

std::vector<BenchFile>& files() {
  static std::vector<BenchFile> list;
  return list;
}

bool prepare() {
  std::string folder = testing::fixtureFolder(bench::benchFamilies());
  if (folder.empty()) return false;
  std::vector<BenchFile> originals;
  for (const auto& format : bench::benchFormats()) {
    for (const auto& path : testing::filesIn(folder, {format.extension})) originals.push_back({path, format.read});
  }
  if (originals.empty()) return false;
  fs::path copies = fs::path(folder) / "bench";
  fs::create_directories(copies);
  for (std::size_t i = 0; i < kFileCount; ++i) {
    const auto& original = originals[i % originals.size()];
    fs::path to = copies / (std::to_string(i) + "_" + fs::path(original.path).filename().string());
    if (!fs::exists(to)) fs::copy_file(original.path, to);
    files().push_back({to.string(), original.read});
  }
  return true;
}

std::size_t readAllOurs() {
  std::size_t sum = 0;
  for (const auto& file : files()) sum += file.read(file.path);
  return sum;
}

std::size_t readAllTagLib() {
  std::size_t sum = 0;
  for (const auto& file : files()) {
    TagLib::FileRef ref(file.path.c_str(), true, TagLib::AudioProperties::Average);
    if (ref.isNull()) continue;
    if (auto* tag = ref.tag()) {
      sum += tag->title().size() + tag->artist().size() + tag->album().size() + tag->comment().size() +
             tag->genre().size() + tag->year() + tag->track();
    }
    if (auto* props = ref.audioProperties()) {
      sum += props->lengthInMilliseconds() + props->bitrate() + props->sampleRate() + props->channels();
    }
  }
  return sum;
}

void BM_OrvaneReaders(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readAllOurs());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files().size()));
}
BENCHMARK(BM_OrvaneReaders)->Unit(benchmark::kMillisecond);

void BM_TagLib(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(readAllTagLib());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files().size()));
}
BENCHMARK(BM_TagLib)->Unit(benchmark::kMillisecond);

template <typename Pass>
double bestOf(int rounds, Pass pass) {
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(pass());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (!prepare()) {
    std::fprintf(stderr, "codec_read_bench: the fixture tools are missing\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  double ours = bestOf(3, readAllOurs);
  double theirs = bestOf(3, readAllTagLib);
  std::map<std::string, int> mix;
  for (const auto& file : files()) ++mix[fs::path(file.path).extension().string()];
  for (const auto& [extension, count] : mix) std::printf("%s: %d files, ", extension.c_str(), count);
  std::printf("\n%zu files: ours %.1f ms, TagLib %.1f ms, ours is %.2fx as fast (goal 2x, at least 1x)\n",
              files().size(), ours * 1000, theirs * 1000, theirs / ours);
  benchmark::Shutdown();
  return 0;
}
