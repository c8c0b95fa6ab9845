// Shaping must keep far ahead of real time: one iteration is one second of CD-quality stereo.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "player/portable/sound_shaping.h"

namespace {

void shapeOneSecond(benchmark::State& state, bool withEqualizer) {
  using namespace orvane;
  const PcmFormat format{44100, 2, 16};
  std::vector<std::uint8_t> data(44100 * 4);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
  std::int32_t words[kEqWords] = {1, -10};
  for (std::size_t i = 2; i < 12; ++i) words[i] = static_cast<std::int32_t>(i * 30) - 150;
  Equalizer equalizer;
  equalizer.configure(words, format.sampleRate, format.channels);
  const ChannelGains gains = channelGains(OutputLevels{80, 40, false, 550});
  for (auto _ : state) {
    shapePcm(data.data(), data.size(), format, gains, withEqualizer ? &equalizer : nullptr);
    benchmark::DoNotOptimize(data.data());
  }
  state.SetItemsProcessed(state.iterations() * 44100);
}

void BM_ShapeLevelsOnly(benchmark::State& state) { shapeOneSecond(state, false); }
void BM_ShapeWithTenBands(benchmark::State& state) { shapeOneSecond(state, true); }

}  // namespace

BENCHMARK(BM_ShapeLevelsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeWithTenBands)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
