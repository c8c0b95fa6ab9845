// How long the FLAC, Ogg Vorbis and WAV plug-ins take to read a file's technical data and tags
// (what "GetTrackInfo" and every "GetIDTagElement" call cost), and to write one element.
// The files are made once by the Debian encoders: 10 s of stereo tone, tagged.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "plugins/codecs/flac/portable/flac_tags.h"
#include "plugins/codecs/ogg/portable/ogg_vorbis_tags.h"
#include "plugins/codecs/wav/portable/wav_tags.h"

namespace {

using namespace orvane::codec;

struct Files {
  std::string dir, wav, flac, ogg;
  bool ok = false;
  Files() {
    dir = (std::filesystem::temp_directory_path() / ("orvane-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    wav = dir + "/t.wav";
    flac = dir + "/t.flac";
    ogg = dir + "/t.ogg";
    std::string tags = " -T ARTIST=piman -T TITLE=Silence -T ALBUM=Album -T DATE=2004 -T TRACKNUMBER=3";
    ok = std::system(("sox -n -b 16 -c 2 -r 44100 " + wav + " synth 10 sine 440 vol 0.5").c_str()) == 0 &&
         std::system(("flac -s -f" + tags + " -o " + flac + " " + wav).c_str()) == 0 &&
         std::system(("oggenc -Q -a piman -t Silence -l Album -d 2004 -N 3 -o " + ogg + " " + wav).c_str()) == 0 &&
         wav::setWavElement(wav, "ARTIST", "piman", nullptr) && wav::setWavElement(wav, "TITLE", "Silence", nullptr);
  }
  ~Files() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Files& files() {
  static Files instance;
  return instance;
}

template <bool (*Read)(const std::string&, TechnicalInfo&, TagElements&)>
void readBenchmark(benchmark::State& state, const std::string& path) {
  if (!files().ok) return state.SkipWithError("encoders missing");
  for (auto _ : state) {
    TechnicalInfo info;
    TagElements tags;
    benchmark::DoNotOptimize(Read(path, info, tags));
  }
}

void BM_ReadFlac(benchmark::State& state) { readBenchmark<flac::readFlacTags>(state, files().flac); }
void BM_ReadOggVorbis(benchmark::State& state) { readBenchmark<ogg::readOggVorbisTags>(state, files().ogg); }
void BM_ReadWav(benchmark::State& state) { readBenchmark<wav::readWavTags>(state, files().wav); }

template <bool (*Write)(const std::string&, std::string_view, std::string_view, std::string*)>
void writeBenchmark(benchmark::State& state, const std::string& path) {
  if (!files().ok) return state.SkipWithError("encoders missing");
  int n = 0;
  for (auto _ : state) {
    // Alternating lengths, so that every write really changes the file.
    benchmark::DoNotOptimize(Write(path, "COMMENT", (n++ & 1) ? "short" : "a somewhat longer comment", nullptr));
  }
}

// Within the padding: a patch of the comment block.
void BM_WriteFlac(benchmark::State& state) { writeBenchmark<flac::setFlacElement>(state, files().flac); }
// Header pages laid out anew, the file rewritten beside itself.
void BM_WriteOggVorbis(benchmark::State& state) { writeBenchmark<ogg::setOggVorbisElement>(state, files().ogg); }
// The file rewritten beside itself with the new LIST chunk.
void BM_WriteWav(benchmark::State& state) { writeBenchmark<wav::setWavElement>(state, files().wav); }

BENCHMARK(BM_ReadFlac);
BENCHMARK(BM_ReadOggVorbis);
BENCHMARK(BM_ReadWav);
BENCHMARK(BM_WriteFlac);
BENCHMARK(BM_WriteOggVorbis);
BENCHMARK(BM_WriteWav);

}  // namespace

BENCHMARK_MAIN();
