// The equalizer's response curve as the panel redraws it on every drag: the 221 smoothed points
// and their rows, natively. The goal is below 2 ms a redraw.
#include <benchmark/benchmark.h>

#include "menu/portable/eq_positions.h"

namespace {

void curveOf(benchmark::State& state, bool tenBands) {
  using namespace orvane;
  EqPositions eq;
  eq.bandMode = tenBands ? 1 : 0;
  for (int i = 0; i < kEqBands; ++i) eq.bands[i] = (i * 83) % 401 - 200;
  double points[kEqCurvePoints];
  int rows[kEqCurvePoints];
  for (auto _ : state) {
    eq.bands[3] = eq.bands[3] == 200 ? -200 : eq.bands[3] + 1;  // a knob on the move
    eqResponseCurve(eq, points);
    for (int i = 0; i < kEqCurvePoints; ++i) rows[i] = eqCurveY(points[i]);
    benchmark::DoNotOptimize(rows);
  }
}

void BM_EqCurveTenBands(benchmark::State& state) { curveOf(state, true); }
void BM_EqCurveTwentyBands(benchmark::State& state) { curveOf(state, false); }

}  // namespace

BENCHMARK(BM_EqCurveTenBands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EqCurveTwentyBands)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
