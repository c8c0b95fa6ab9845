#!/usr/bin/env bash
# The collection tools' speed under Wine: Arrange Files over 20,000 files, Locate Missing Files
# with 20,000 missing records over 5,000 folders, Highlight Missing Files over 200,000 records,
# each beside a plain loop of the same file system calls.
#   scripts/collection-tools-bench.sh [--runs N]
# Not part of CI. ORVANE_BENCH_BUILD names another Windows build folder (default build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ORVANE_BENCH_BUILD:-build/windows}
[[ -f "$build/build.ninja" ]] || cmake --preset windows >/dev/null
cmake --build "$build" --target collection_tools_bench

source scripts/wine-session.sh
orvane_wine_start
trap orvane_wine_stop EXIT
wine "$build/editor/bench/collection_tools_bench.exe" "$@" | tr -d '\r'
