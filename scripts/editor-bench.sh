#!/usr/bin/env bash
# The Editor's speed over 200,000 tracks: builds the Windows run (the real dialog and Editor.exe
# under Wine) and the native run of the portable core, runs both and prints their table.
#   scripts/editor-bench.sh [--runs N]
# Not part of CI; takes a few minutes. ORVANE_BENCH_BUILD names another build folder prefix, so
# two checkouts or people can measure side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
prefix=${ORVANE_BENCH_BUILD:-$root/build/editor-bench}
win=$prefix-win
native=$prefix-native

cmake -S . -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$win/install" >/dev/null
cmake --build "$win" --target editor_speed_bench
cmake -S . -B "$native" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DORVANE_BENCHMARKS=ON >/dev/null
cmake --build "$native" --target editor_speed_native

out=$(mktemp -d /tmp/orvane-editor-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT

source scripts/wine-session.sh
orvane_wine_start
status=0
wine "$win/editor/bench/editor_speed_bench.exe" "$@" | tr -d '\r' | tee "$out/wine.txt" || status=$?
orvane_wine_stop
[[ $status == 0 ]] || { echo "editor-bench: the Windows run failed ($status)" >&2; exit "$status"; }

rows=$(awk '$1 == "rows_per_page" { print $2 }' "$out/wine.txt")
"$native/editor/bench/editor_speed_native" "${rows:-70}" | tee "$out/native.txt"
echo
"$native/editor/bench/editor_speed_native" --table "$out/wine.txt" "$out/native.txt"
