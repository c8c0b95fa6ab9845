#!/usr/bin/env bash
# The Menu's speed: under Wine, Menu.exe's start to its painted menu, each panel's opening and the
# credits game's worst tick while pages start four sounds at once (a sound card that plays
# nothing); natively, the equalizer's curve redraw. Each Wine figure is printed per run.
#   scripts/menu-bench.sh [runs]
# Not part of CI. Uses the "windows" and "bench" presets' build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
launch=()
command -v ccache >/dev/null && launch=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset windows "${launch[@]}" >/dev/null
cmake --build --preset windows --target installed_programs menu_speed_bench menu_sounds
cmake --install build/windows >/dev/null
cmake --preset bench "${launch[@]}" >/dev/null
cmake --build --preset bench --target menu_eq_curve_bench

source scripts/wine-session.sh
orvane_wine_start >/dev/null
trap orvane_wine_stop EXIT
export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$PWD/testing/null_sound.asoundrc
for run in $(seq 1 "$runs"); do
  echo "== run $run"
  wine build/windows/menu/menu_speed_bench.exe | tr -d '\r'
done
orvane_wine_stop
trap - EXIT

echo "== native"
build/bench/menu/menu_eq_curve_bench --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=false
